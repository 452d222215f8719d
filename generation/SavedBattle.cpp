#include "SavedBattle.h"

#include "FileSystem.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace torivane::generation {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(SavedBattle)
};

const QString Day = QStringLiteral("day");
const QString Night = QStringLiteral("night");
constexpr int Sha256Digits = 64;
constexpr std::array<QByteArrayView, 3> Literals{"true", "false", "null"};

// A JSON string. The battle's names are plain ASCII; anything else is escaped all the same.
QString jsonString(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else if (c.unicode() < 0x20) {
            quoted += QStringLiteral("\\u%1").arg(int{c.unicode()}, 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    return quoted + u'"';
}

QString armyText(const setup::Army& army) {
    const std::vector<const setup::UnitType*>& units = army.units;
    const QString faction = army.faction ? setup::toQString(army.faction->Key) : QString();
    QString text = QStringLiteral("{\n        \"faction\": ") + jsonString(faction) +
                   QStringLiteral(",\n        \"units\": ");
    if (units.empty()) {
        text += QStringLiteral("[]");
    } else {
        text += QStringLiteral("[\n");
        for (std::size_t i = 0; i < units.size(); ++i) {
            text += QStringLiteral("            ") +
                    jsonString(setup::toQString(units[i]->UnitKey)) +
                    (i + 1 < units.size() ? QStringLiteral(",\n") : QStringLiteral("\n"));
        }
        text += QStringLiteral("        ]");
    }
    return text + QStringLiteral("\n    }");
}

// At most this many characters of a name from the file go into a message.
constexpr qsizetype ShownLength = 40;

QString shown(const QString& name) {
    if (name.size() <= ShownLength)
        return name;
    return name.left(ShownLength) + QChar(0x2026);
}

// What a field holds, for the messages that say it holds what does not belong there.
QString typeName(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        //: What a field of a saved battle holds: JSON's null, a word that stays as it is.
        return Text::tr("null");
    case QJsonValue::Bool:
        //: What a field of a saved battle holds: JSON's true or false, words that stay as they
        //: are.
        return Text::tr("true or false");
    case QJsonValue::Double:
        //: What a field of a saved battle holds.
        return Text::tr("a number");
    case QJsonValue::String:
        //: What a field of a saved battle holds.
        return Text::tr("a string");
    case QJsonValue::Array:
        //: What a field of a saved battle holds: a list of values in [ ].
        return Text::tr("an array");
    case QJsonValue::Object:
        //: What a field of a saved battle holds: fields in { }.
        return Text::tr("an object");
    case QJsonValue::Undefined:
        break;
    }
    //: What a field of a saved battle holds.
    return Text::tr("nothing");
}

// A parser that runs out of text before the document is complete tells a cut-off file from
// one that is not JSON at all.
bool endsEarly(const QJsonParseError& error, const QByteArray& document) {
    // Only an object can be a battle, cut off or not.
    if (!document.trimmed().startsWith('{'))
        return false;
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
        return true;
    default:
        break;
    }
    qsizetype end = document.size();
    while (end > 0 && QChar::isSpace(static_cast<unsigned char>(document.at(end - 1))))
        --end;
    if (error.offset >= end)
        return true;
    // The parser stops at the start of a "true", "false" or "null" that the text ends in, cut
    // off or not: inside a document it would be followed by more.
    qsizetype start = end;
    while (start > 0 && std::islower(static_cast<unsigned char>(document.at(start - 1))))
        --start;
    const QByteArrayView word(document.constData() + start, end - start);
    return error.error == QJsonParseError::IllegalValue && start > 0 && !word.empty() &&
           std::any_of(Literals.begin(), Literals.end(),
                       [word](QByteArrayView literal) { return literal.startsWith(word); });
}

class SavedReading {
public:
    explicit SavedReading(const QString& fileName)
        : m_file(QDir::toNativeSeparators(fileName)) {}

    // The battle, with the recorded checksum of its battle file put into `sha256`.
    ReadBattle read(QByteArray document, QByteArray& sha256);

private:
    static ReadBattle failure(const QString& error) { return {std::nullopt, error, {}}; }

    // Each of these reads one field, at its dotted `path` below `parent`, of the JSON type the
    // format gives it. On failure they keep the first fault and return nothing. `misplaced` is
    // the fault of a field of another type: the file is its %1, the path %2, what the field
    // holds %3.
    std::optional<QJsonValue> field(const QJsonObject& parent, const QString& path,
                                    QJsonValue::Type type, const QString& misplaced);
    std::optional<QString> text(const QJsonObject& parent, const QString& path);
    std::optional<int> wholeNumber(const QJsonObject& parent, const QString& path);
    std::optional<bool> flag(const QJsonObject& parent, const QString& path);
    std::optional<QJsonObject> object(const QJsonObject& parent, const QString& path);

    bool readArmy(const QJsonObject& root, setup::Side side, bool removeGenerals,
                  setup::Army& army);
    bool fault(const QString& error) {
        if (m_fault.isEmpty())
            m_fault = error;
        return false;
    }

    QString m_file;
    QString m_fault; // the error of the first fault
};

std::optional<QJsonValue> SavedReading::field(const QJsonObject& parent, const QString& path,
                                              QJsonValue::Type type, const QString& misplaced) {
    const QJsonValue value = parent.value(path.section(u'.', -1));
    if (value.isUndefined()) {
        //: %1 is the path of a saved battle's file; %2 is a field of its JSON document, such as
        //: player.units, which stays as it is.
        fault(Text::tr("The battle \"%1\" has no \"%2\".").arg(m_file, path));
        return std::nullopt;
    }
    if (value.type() != type) {
        fault(misplaced.arg(m_file, path, typeName(value)));
        return std::nullopt;
    }
    return value;
}

std::optional<QString> SavedReading::text(const QJsonObject& parent, const QString& path) {
    //: %1 is the path of a saved battle's file; %2 is a field of its JSON document, such as
    //: player.faction, which stays as it is; %3 is what the field holds, such as "a number".
    const auto value = field(parent, path, QJsonValue::String,
                             Text::tr("The battle \"%1\" gives \"%2\" as %3, where a string "
                                      "belongs."));
    return value ? std::optional(value->toString()) : std::nullopt;
}

std::optional<int> SavedReading::wholeNumber(const QJsonObject& parent, const QString& path) {
    //: %1 is the path of a saved battle's file; %2 is a field of its JSON document, such as
    //: unitSize, which stays as it is; %3 is what the field holds, such as "a string", or the
    //: number it holds, such as 2.5.
    const QString misplaced =
        Text::tr("The battle \"%1\" gives \"%2\" as %3, where a whole number belongs.");
    const auto value = field(parent, path, QJsonValue::Double, misplaced);
    if (!value)
        return std::nullopt;
    // Every whole number the format uses is small; a larger one is no valid value either.
    const double number = value->toDouble();
    if (!(std::abs(number) <= 1e9) || number != std::trunc(number)) {
        fault(misplaced.arg(m_file, path, QString::number(number)));
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<bool> SavedReading::flag(const QJsonObject& parent, const QString& path) {
    //: %1 is the path of a saved battle's file; %2 is a field of its JSON document, such as
    //: removeGenerals, which stays as it is; %3 is what the field holds, such as "a number".
    //: true and false are JSON's words, which stay as they are.
    const auto value = field(parent, path, QJsonValue::Bool,
                             Text::tr("The battle \"%1\" gives \"%2\" as %3, where true or "
                                      "false belongs."));
    return value ? std::optional(value->toBool()) : std::nullopt;
}

std::optional<QJsonObject> SavedReading::object(const QJsonObject& parent, const QString& path) {
    //: %1 is the path of a saved battle's file; %2 is a field of its JSON document, such as
    //: player, which stays as it is; %3 is what the field holds, such as "a number". An object
    //: is JSON's fields in { }.
    const auto value = field(parent, path, QJsonValue::Object,
                             Text::tr("The battle \"%1\" gives \"%2\" as %3, where an object "
                                      "belongs."));
    return value ? std::optional(value->toObject()) : std::nullopt;
}

bool SavedReading::readArmy(const QJsonObject& root, setup::Side side, bool removeGenerals,
                            setup::Army& read) {
    const bool player = side == setup::Side::Player;
    const QString name = player ? QStringLiteral("player") : QStringLiteral("enemy");
    const auto army = object(root, name);
    if (!army)
        return false;
    const auto factionKey = text(*army, name + QStringLiteral(".faction"));
    if (!factionKey)
        return false;
    // An empty faction is one not chosen yet.
    if (!factionKey->isEmpty() && !setup::findFaction(*factionKey)) {
        //: %1 is the path of a saved battle's file; %2 is the game's name of a clan, as the
        //: file has it.
        return fault(Text::tr("The battle \"%1\" names the faction \"%2\", which Torivane does "
                              "not know.")
                         .arg(m_file, shown(*factionKey)));
    }
    read.faction = factionKey->isEmpty() ? nullptr : setup::findFaction(*factionKey);

    const QString unitsPath = name + QStringLiteral(".units");
    //: %1 is the path of a saved battle's file; %2 is a field of its JSON document, such as
    //: player.units, which stays as it is; %3 is what the field holds, such as "a string". An
    //: array is JSON's list of values in [ ]; a unit key is the game's name of a unit.
    const auto list = field(*army, unitsPath, QJsonValue::Array,
                            Text::tr("The battle \"%1\" gives \"%2\" as %3, where an array of "
                                     "unit keys belongs."));
    if (!list)
        return false;
    const QJsonArray keys = list->toArray();
    const qsizetype limit = setup::armySizeLimit(removeGenerals);
    if (keys.size() > limit) {
        const int count = static_cast<int>(keys.size());
        QString error;
        if (player && removeGenerals) {
            //: %1 is the path of a saved battle's file; %2 is the most units an army holds.
            error = Text::tr("The battle \"%1\" has %n units in the player's army; without "
                             "generals an army holds at most %2.",
                             nullptr, count);
        } else if (player) {
            //: %1 is the path of a saved battle's file; %2 is the most units an army holds.
            error = Text::tr("The battle \"%1\" has %n units in the player's army; with "
                             "generals an army holds at most %2.",
                             nullptr, count);
        } else if (removeGenerals) {
            //: %1 is the path of a saved battle's file; %2 is the most units an army holds.
            error = Text::tr("The battle \"%1\" has %n units in the enemy's army; without "
                             "generals an army holds at most %2.",
                             nullptr, count);
        } else {
            //: %1 is the path of a saved battle's file; %2 is the most units an army holds.
            error = Text::tr("The battle \"%1\" has %n units in the enemy's army; with generals "
                             "an army holds at most %2.",
                             nullptr, count);
        }
        return fault(error.arg(m_file, QString::number(limit)));
    }
    std::vector<const setup::UnitType*>& units = read.units;
    units.clear();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QJsonValue key = keys.at(i);
        if (!key.isString()) {
            //: %1 is the path of a saved battle's file; %2 is the unit's place in the list,
            //: counted from 1; %3 is a field of its JSON document, such as player.units, which
            //: stays as it is; %4 is what the unit's place holds, such as "a number". A unit
            //: key is the game's name of a unit.
            return fault(Text::tr("The battle \"%1\" gives unit %2 of \"%3\" as %4, where a "
                                  "unit key belongs.")
                             .arg(m_file, QString::number(i + 1), unitsPath, typeName(key)));
        }
        const setup::UnitType* unit = setup::findUnitByKey(key.toString());
        if (!unit) {
            //: %1 is the path of a saved battle's file; %2 is the game's name of a unit, as
            //: the file has it.
            return fault(Text::tr("The battle \"%1\" names the unit \"%2\", which Torivane does "
                                  "not know.")
                             .arg(m_file, shown(key.toString())));
        }
        units.push_back(unit);
    }
    return true;
}

ReadBattle SavedReading::read(QByteArray document, QByteArray& sha256) {
    // Editors may put a byte-order mark before the text; it says nothing here.
    if (document.startsWith("\xEF\xBB\xBF"))
        document.remove(0, 3);
    if (document.trimmed().isEmpty()) {
        //: %1 is the path of a saved battle's file, or the word for the clipboard.
        return failure(Text::tr("The battle \"%1\" is empty.").arg(m_file));
    }

    QJsonParseError parse{};
    const QJsonDocument json = QJsonDocument::fromJson(document, &parse);
    if (parse.error != QJsonParseError::NoError) {
        if (endsEarly(parse, document)) {
            return failure(
                Text::tr("The battle \"%1\" is cut short: its text ends before it is complete.")
                    .arg(m_file));
        }
        //: %1 is the path of a saved battle's file; %2 is what the JSON reader found wrong,
        //: and %3 the place in the text where it did, counted in characters.
        return failure(Text::tr("The battle \"%1\" is not a Torivane battle file: it is not JSON "
                                "(%2 at character %3).")
                           .arg(m_file, parse.errorString(), QString::number(parse.offset)));
    }
    const QJsonObject root = json.object();
    if (!json.isObject() || root.value(QStringLiteral("format")) != SavedBattleFormat)
        return failure(Text::tr("The battle \"%1\" is not a Torivane battle file.").arg(m_file));

    const auto version = wholeNumber(root, QStringLiteral("version"));
    if (!version)
        return failure(m_fault);
    if (*version > SavedBattleVersion) {
        //: %1 is the path of a saved battle's file; %2 and %3 are numbers of versions of its
        //: format.
        return failure(
            Text::tr("The battle \"%1\" has format version %2, and this Torivane reads "
                     "version %3: a newer Torivane is needed to open it.")
                .arg(m_file, QString::number(*version), QString::number(SavedBattleVersion)));
    }
    if (*version < 1) {
        //: %1 is the path of a saved battle's file; %2 is the number of a version of its
        //: format.
        return failure(Text::tr("The battle \"%1\" has format version %2, which Torivane does not "
                                "know.")
                           .arg(m_file, QString::number(*version)));
    }

    setup::Battle battle;
    const auto mapCaption = text(root, QStringLiteral("map"));
    if (!mapCaption)
        return failure(m_fault);
    battle.map = setup::findMap(*mapCaption);
    if (!battle.map) {
        //: %1 is the path of a saved battle's file; %2 is the name of a map, as the file has it.
        return failure(Text::tr("The battle \"%1\" names the map \"%2\", which Torivane does "
                                "not know.")
                           .arg(m_file, shown(*mapCaption)));
    }

    const auto timeOfDay = text(root, QStringLiteral("timeOfDay"));
    if (!timeOfDay)
        return failure(m_fault);
    if (*timeOfDay != Day && *timeOfDay != Night) {
        //: %1 is the path of a saved battle's file; %2 is a time of day, as the file has it.
        //: "day" and "night" are the words that the file has, which stay as they are.
        return failure(Text::tr("The battle \"%1\" gives the time of day \"%2\", which Torivane "
                                "does not know (it is \"day\" or \"night\").")
                           .arg(m_file, shown(*timeOfDay)));
    }
    battle.night = *timeOfDay == Night;

    const auto percent = wholeNumber(root, QStringLiteral("unitSize"));
    if (!percent)
        return failure(m_fault);
    const auto scale = std::find_if(setup::UnitSizeScales.begin(), setup::UnitSizeScales.end(),
                                    [&](float s) { return setup::unitSizePercent(s) == *percent; });
    if (scale == setup::UnitSizeScales.end()) {
        QStringList offered;
        for (const float s : setup::UnitSizeScales)
            offered << QString::number(setup::unitSizePercent(s));
        //: %1 is the path of a saved battle's file; %2 is a unit size in percent, as the file
        //: has it; %3 are the unit sizes that Torivane offers, in percent, with commas between
        //: them, but for the largest, which is %4.
        return failure(Text::tr("The battle \"%1\" gives the unit size %2 %, which Torivane does "
                                "not offer (%3 or %4 %).")
                           .arg(m_file, QString::number(*percent),
                                offered.mid(0, offered.size() - 1).join(u", "),
                                offered.constLast()));
    }
    battle.unitSizeScale = *scale;

    const auto removeGenerals = flag(root, QStringLiteral("removeGenerals"));
    if (!removeGenerals)
        return failure(m_fault);
    battle.removeGenerals = *removeGenerals;

    if (!readArmy(root, setup::Side::Player, battle.removeGenerals, battle.player) ||
        !readArmy(root, setup::Side::Enemy, battle.removeGenerals, battle.enemy))
        return failure(m_fault);

    if (root.contains(QStringLiteral("battleFile"))) {
        const auto battleFile = object(root, QStringLiteral("battleFile"));
        if (!battleFile)
            return failure(m_fault);
        const auto digits = text(*battleFile, QStringLiteral("battleFile.sha256"));
        if (!digits)
            return failure(m_fault);
        const bool hex = std::all_of(digits->begin(), digits->end(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        });
        if (digits->size() != Sha256Digits || !hex) {
            //: %1 is the path of a saved battle's file; %2 is what its field battleFile.sha256
            //: holds. battleFile.sha256 is the field's name and SHA-256 the name of a
            //: checksum: both stay as they are.
            return failure(Text::tr("The battle \"%1\" gives \"battleFile.sha256\" as \"%2\", "
                                    "which is not a SHA-256 checksum (64 hexadecimal digits).")
                               .arg(m_file, shown(*digits)));
        }
        sha256 = digits->toLower().toLatin1();
    }
    return {battle, {}, {}};
}

} // namespace

QString proposedName(const setup::Battle& battle) {
    QStringList clans;
    for (const setup::Army* army : {&battle.player, &battle.enemy}) {
        if (army->faction)
            clans << setup::toQString(army->faction->ReadableName);
    }
    QStringList parts;
    if (!clans.isEmpty())
        parts << clans.join(QStringLiteral(" vs "));
    if (battle.map)
        parts << setup::toQString(battle.map->Caption);
    return parts.isEmpty() ? QStringLiteral("Battle") : parts.join(QStringLiteral(" - "));
}

QByteArray battleFileChecksum(const QByteArray& battleFileBytes) {
    return QCryptographicHash::hash(battleFileBytes, QCryptographicHash::Sha256).toHex();
}

QByteArray saveBattleDocument(const setup::Battle& battle, const QByteArray& battleFileSha256) {
    QString text = QStringLiteral("{\n    \"format\": ") + jsonString(SavedBattleFormat) +
                   QStringLiteral(",\n    \"version\": ") + QString::number(SavedBattleVersion) +
                   QStringLiteral(",\n    \"map\": ") +
                   jsonString(battle.map ? setup::toQString(battle.map->Caption) : QString()) +
                   QStringLiteral(",\n    \"timeOfDay\": ") +
                   jsonString(battle.night ? Night : Day) +
                   QStringLiteral(",\n    \"unitSize\": ") +
                   QString::number(setup::unitSizePercent(battle.unitSizeScale)) +
                   QStringLiteral(",\n    \"removeGenerals\": ") +
                   (battle.removeGenerals ? QStringLiteral("true") : QStringLiteral("false")) +
                   QStringLiteral(",\n    \"player\": ") + armyText(battle.player) +
                   QStringLiteral(",\n    \"enemy\": ") + armyText(battle.enemy);
    if (!battleFileSha256.isEmpty()) {
        text += QStringLiteral(",\n    \"battleFile\": {\n        \"sha256\": ") +
                jsonString(QString::fromLatin1(battleFileSha256)) + QStringLiteral("\n    }");
    }
    text += QStringLiteral("\n}\n");
    return text.toUtf8();
}

ReadBattle readSavedBattle(const QByteArray& document, const QString& fileName,
                           QByteArray* battleFileSha256) {
    QByteArray sha256;
    ReadBattle read = SavedReading(fileName).read(document, sha256);
    if (battleFileSha256)
        *battleFileSha256 = read.battle ? sha256 : QByteArray();
    return read;
}

ReadBattle readSavedBattleFile(const QString& path, QByteArray* battleFileSha256) {
    if (battleFileSha256)
        battleFileSha256->clear();
    QByteArray document;
    if (platform::Result read = platform::readSmallFile(path, BattleFileSizeLimit, document); !read)
        return {std::nullopt, read.errorText(), {}};
    return readSavedBattle(document, path, battleFileSha256);
}

} // namespace torivane::generation
