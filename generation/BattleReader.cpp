#include "BattleReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>

namespace torivane::generation {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(BattleReader)
};

// The most maps that have one battle file. The notice of a battle file that does not say which
// of its maps it is for names them in one sentence, which is written for two.
constexpr std::size_t mostMapsOfOneBattleFile() {
    std::size_t most = 0;
    for (const setup::MapType& map : setup::BattleMap) {
        std::size_t same = 0;
        for (const setup::MapType& other : setup::BattleMap) {
            if (other.BattleScript == map.BattleScript && other.MapDefinition == map.MapDefinition)
                ++same;
        }
        most = std::max(most, same);
    }
    return most;
}
static_assert(mostMapsOfOneBattleFile() <= 2);

// One army as the file has it.
struct ArmyText {
    bool seen = false;
    QString faction;
    bool hasGeneral = false;
    int generalSoldiers = 0;
    std::vector<std::pair<const setup::UnitType*, int>> units; // with their soldier numbers
};

class Reading {
public:
    Reading(const QByteArray& document, const QString& fileName)
        : m_xml(document)
        , m_file(QDir::toNativeSeparators(fileName)) {}

    ReadBattle read(const std::optional<InstalledArchives>& installed);

private:
    static ReadBattle failure(const QString& error) { return {std::nullopt, error, {}}; }
    void unknown(const QString& error) {
        if (m_unknown.isEmpty())
            m_unknown = error;
    }
    void readDocument();
    void readUnit(ArmyText& army);
    QString childText(QStringView child);

    QXmlStreamReader m_xml;
    QString m_file;
    QString m_unknown; // the error of the first name this tool does not know, in reading order
    bool m_battleRoot = false;
    std::array<ArmyText, 2> m_armies;
    QString m_battleScript;
    QString m_mapDefinition;
};

// The text of the current element's child of that name; the other children are skipped.
QString Reading::childText(QStringView child) {
    QString text;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == child)
            text = m_xml.readElementText();
        else
            m_xml.skipCurrentElement();
    }
    return text;
}

void Reading::readUnit(ArmyText& army) {
    bool ok = false;
    const int soldiers = m_xml.attributes().value(QStringLiteral("num_soldiers")).toInt(&ok);
    QString type;
    bool general = false;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QStringLiteral("unit_type"))
            type = m_xml.attributes().value(QStringLiteral("type")).toString();
        else if (m_xml.name() == QStringLiteral("general"))
            general = true;
        m_xml.skipCurrentElement();
    }
    if (general) {
        army.hasGeneral = true;
        army.generalSoldiers = ok ? soldiers : -1;
        return;
    }
    const setup::UnitType* unit = setup::findUnitByKey(type);
    if (!unit) {
        //: %1 is the path of a battle file; %2 is the game's name of a unit, as the file has it.
        unknown(Text::tr("The battle file \"%1\" names the unit \"%2\", which Torivane does not "
                         "know.")
                    .arg(m_file, type));
        return;
    }
    army.units.emplace_back(unit, ok ? soldiers : -1);
}

void Reading::readDocument() {
    if (!m_xml.readNextStartElement())
        return;
    m_battleRoot = m_xml.name() == QStringLiteral("battle");
    if (!m_battleRoot)
        return;
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == QStringLiteral("alliance")) {
            const QStringView id = m_xml.attributes().value(QStringLiteral("id"));
            if (id != QStringLiteral("0") && id != QStringLiteral("1")) {
                m_xml.skipCurrentElement();
                continue;
            }
            ArmyText& army = m_armies[id == QStringLiteral("0") ? 0 : 1];
            army.seen = true;
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() != QStringLiteral("army")) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() == QStringLiteral("faction")) {
                        army.faction = m_xml.readElementText();
                        if (!setup::findFaction(army.faction)) {
                            //: %1 is the path of a battle file; %2 is the game's name of a
                            //: clan, as the file has it.
                            unknown(Text::tr("The battle file \"%1\" names the faction \"%2\", "
                                             "which Torivane does not know.")
                                        .arg(m_file, army.faction));
                        }
                    } else if (m_xml.name() == QStringLiteral("unit")) {
                        readUnit(army);
                    } else {
                        m_xml.skipCurrentElement();
                    }
                }
            }
        } else if (name == QStringLiteral("battle_description")) {
            m_battleScript = childText(QStringLiteral("battle_script"));
        } else if (name == QStringLiteral("battle_map_definition")) {
            m_mapDefinition = childText(QStringLiteral("name"));
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // The rest of the document must be well-formed too.
    while (!m_xml.atEnd())
        m_xml.readNext();
}

ReadBattle Reading::read(const std::optional<InstalledArchives>& installed) {
    readDocument();
    if (m_xml.hasError()) {
        //: %1 is the path of a battle file (the XML file that the game reads); %2 is a line
        //: number in it, and %3 what the XML reader found wrong there.
        return failure(Text::tr("The battle file \"%1\" is not well-formed: line %2: %3.")
                           .arg(m_file, QString::number(m_xml.lineNumber()), m_xml.errorString()));
    }
    if (!m_battleRoot)
        return failure(Text::tr("The battle file \"%1\" is not a battle file.").arg(m_file));
    if (!m_unknown.isEmpty())
        return failure(m_unknown);

    // The first map with the file's identifiers, or the one whose terrain archive the last
    // generation installed.
    const setup::MapType* map = nullptr;
    QStringList candidates; // every map this battle file may be for
    for (const setup::MapType& candidate : setup::BattleMap) {
        if (setup::toQString(candidate.BattleScript) != m_battleScript ||
            setup::toQString(candidate.MapDefinition) != m_mapDefinition)
            continue;
        candidates << setup::caption(candidate);
        if (!map || (installed && installed->terrainMap == &candidate))
            map = &candidate;
    }
    if (!map) {
        //: %1 is the path of a battle file; %2 is the game's name of a terrain, as the file
        //: has it.
        return failure(Text::tr("The battle file \"%1\" names the map \"%2\", which Torivane does "
                                "not know.")
                           .arg(m_file, m_mapDefinition));
    }

    const ArmyText& player = m_armies[0];
    const ArmyText& enemy = m_armies[1];
    if (!player.seen || !enemy.seen)
        return failure(Text::tr("The battle file \"%1\" does not hold both armies.").arg(m_file));
    if (player.faction.isEmpty() || enemy.faction.isEmpty()) {
        return failure(Text::tr("The battle file \"%1\" does not name the faction of both armies.")
                           .arg(m_file));
    }
    if (player.hasGeneral != enemy.hasGeneral) {
        return failure(
            Text::tr("The battle file \"%1\" has a general on one side only.").arg(m_file));
    }
    const bool removeGenerals = !player.hasGeneral;
    const auto limit = static_cast<std::size_t>(setup::armySizeLimit(removeGenerals));
    if (player.units.size() > limit || enemy.units.size() > limit) {
        return failure(
            Text::tr("The battle file \"%1\" has more units in an army than it may have.")
                .arg(m_file));
    }

    // The unit size is the one that gives every soldier number in the file.
    const auto fits = [&](float scale) {
        const auto soldiers = [scale](int catalogue) {
            return static_cast<int>(setup::scaledSoldiers(static_cast<float>(catalogue), scale));
        };
        for (const ArmyText* army : {&player, &enemy}) {
            if (army->hasGeneral && army->generalSoldiers != soldiers(setup::GeneralSoldiers))
                return false;
            for (const auto& [unit, number] : army->units) {
                if (number != soldiers(unit->UnitSoldiers))
                    return false;
            }
        }
        return true;
    };
    const auto scale =
        std::find_if(setup::UnitSizeScales.begin(), setup::UnitSizeScales.end(), fits);
    if (scale == setup::UnitSizeScales.end()) {
        return failure(
            Text::tr("The battle file \"%1\" has soldier numbers that match no unit size.")
                .arg(m_file));
    }

    setup::Battle battle;
    battle.map = map;
    battle.player.faction = setup::findFaction(player.faction);
    battle.enemy.faction = setup::findFaction(enemy.faction);
    for (const auto& entry : player.units)
        battle.player.units.push_back(entry.first);
    for (const auto& entry : enemy.units)
        battle.enemy.units.push_back(entry.first);
    battle.unitSizeScale = *scale;
    battle.removeGenerals = removeGenerals;
    battle.night = installed && installed->night;

    QString notice;
    if (!installed) {
        //: %1 is the path of a battle file; %2 and %3 are two maps of the map list that have
        //: the same battle file, by their names there.
        notice = candidates.size() > 1
                     ? Text::tr("The battle file \"%1\" was opened as a day battle on \"%2\": a "
                                "battle file does not say the time of day, nor whether it is "
                                "fought on \"%2\" or on \"%3\".")
                           .arg(m_file, candidates.at(0), candidates.at(1))
                     : Text::tr("The battle file \"%1\" was opened as a day battle: a battle "
                                "file does not say the time of day.")
                           .arg(m_file);
    }
    return {battle, {}, notice};
}

} // namespace

ReadBattle readBattleDocument(const QByteArray& document, const QString& fileName,
                              const std::optional<InstalledArchives>& installed) {
    return Reading(document, fileName).read(installed);
}

} // namespace torivane::generation
