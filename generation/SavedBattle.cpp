#include "SavedBattle.h"

#include "FileSystem.h"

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

QString typeName(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("true or false");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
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
    ReadBattle failure(const QString& what) const {
        return {std::nullopt,
                QStringLiteral("The battle \"") + m_file + QStringLiteral("\" ") + what,
                {}};
    }

    // Each of these reads one field, at its dotted `path` below `parent`, of the JSON type the
    // format gives it. On failure they keep the first fault and return nothing.
    std::optional<QJsonValue> field(const QJsonObject& parent, const QString& path,
                                    QJsonValue::Type type, const QString& expected);
    std::optional<QString> text(const QJsonObject& parent, const QString& path);
    std::optional<int> wholeNumber(const QJsonObject& parent, const QString& path);
    std::optional<bool> flag(const QJsonObject& parent, const QString& path);
    std::optional<QJsonObject> object(const QJsonObject& parent, const QString& path);

    bool readArmy(const QJsonObject& root, const QString& side, const QString& sideName,
                  bool removeGenerals, setup::Army& army);
    bool fault(const QString& what) {
        if (m_fault.isEmpty())
            m_fault = what;
        return false;
    }

    QString m_file;
    QString m_fault;
};

std::optional<QJsonValue> SavedReading::field(const QJsonObject& parent, const QString& path,
                                              QJsonValue::Type type, const QString& expected) {
    const QJsonValue value = parent.value(path.section(u'.', -1));
    if (value.isUndefined()) {
        fault(QStringLiteral("has no \"") + path + QStringLiteral("\"."));
        return std::nullopt;
    }
    if (value.type() != type) {
        fault(QStringLiteral("gives \"%1\" as %2, where %3 belongs.")
                  .arg(path, typeName(value), expected));
        return std::nullopt;
    }
    return value;
}

std::optional<QString> SavedReading::text(const QJsonObject& parent, const QString& path) {
    const auto value = field(parent, path, QJsonValue::String, QStringLiteral("a string"));
    return value ? std::optional(value->toString()) : std::nullopt;
}

std::optional<int> SavedReading::wholeNumber(const QJsonObject& parent, const QString& path) {
    const QString expected = QStringLiteral("a whole number");
    const auto value = field(parent, path, QJsonValue::Double, expected);
    if (!value)
        return std::nullopt;
    // Every whole number the format uses is small; a larger one is no valid value either.
    const double number = value->toDouble();
    if (!(std::abs(number) <= 1e9) || number != std::trunc(number)) {
        fault(QStringLiteral("gives \"%1\" as %2, where %3 belongs.")
                  .arg(path, QString::number(number), expected));
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<bool> SavedReading::flag(const QJsonObject& parent, const QString& path) {
    const auto value = field(parent, path, QJsonValue::Bool, QStringLiteral("true or false"));
    return value ? std::optional(value->toBool()) : std::nullopt;
}

std::optional<QJsonObject> SavedReading::object(const QJsonObject& parent, const QString& path) {
    const auto value = field(parent, path, QJsonValue::Object, QStringLiteral("an object"));
    return value ? std::optional(value->toObject()) : std::nullopt;
}

bool SavedReading::readArmy(const QJsonObject& root, const QString& side, const QString& sideName,
                            bool removeGenerals, setup::Army& read) {
    const auto army = object(root, side);
    if (!army)
        return false;
    const auto factionKey = text(*army, side + QStringLiteral(".faction"));
    if (!factionKey)
        return false;
    // An empty faction is one not chosen yet.
    if (!factionKey->isEmpty() && !setup::findFaction(*factionKey)) {
        return fault(QStringLiteral("names the faction \"%1\", which Torivane does not know.")
                         .arg(shown(*factionKey)));
    }
    read.faction = factionKey->isEmpty() ? nullptr : setup::findFaction(*factionKey);

    const QString unitsPath = side + QStringLiteral(".units");
    const auto list =
        field(*army, unitsPath, QJsonValue::Array, QStringLiteral("an array of unit keys"));
    if (!list)
        return false;
    const QJsonArray keys = list->toArray();
    const qsizetype limit = setup::armySizeLimit(removeGenerals);
    if (keys.size() > limit) {
        return fault(QStringLiteral("has %1 units in %2; %3 an army holds at most %4.")
                         .arg(QString::number(keys.size()), sideName,
                              removeGenerals ? QStringLiteral("without generals")
                                             : QStringLiteral("with generals"),
                              QString::number(limit)));
    }
    std::vector<const setup::UnitType*>& units = read.units;
    units.clear();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QJsonValue key = keys.at(i);
        if (!key.isString()) {
            return fault(QStringLiteral("gives unit %1 of \"%2\" as %3, where a unit key belongs.")
                             .arg(QString::number(i + 1), unitsPath, typeName(key)));
        }
        const setup::UnitType* unit = setup::findUnitByKey(key.toString());
        if (!unit) {
            return fault(QStringLiteral("names the unit \"%1\", which Torivane does not know.")
                             .arg(shown(key.toString())));
        }
        units.push_back(unit);
    }
    return true;
}

ReadBattle SavedReading::read(QByteArray document, QByteArray& sha256) {
    // Editors may put a byte-order mark before the text; it says nothing here.
    if (document.startsWith("\xEF\xBB\xBF"))
        document.remove(0, 3);
    if (document.trimmed().isEmpty())
        return failure(QStringLiteral("is empty."));

    QJsonParseError parse{};
    const QJsonDocument json = QJsonDocument::fromJson(document, &parse);
    if (parse.error != QJsonParseError::NoError) {
        if (endsEarly(parse, document))
            return failure(QStringLiteral("is cut short: its text ends before it is complete."));
        return failure(
            QStringLiteral("is not a Torivane battle file: it is not JSON (%1 at character %2).")
                .arg(parse.errorString(), QString::number(parse.offset)));
    }
    const QJsonObject root = json.object();
    if (!json.isObject() || root.value(QStringLiteral("format")) != SavedBattleFormat)
        return failure(QStringLiteral("is not a Torivane battle file."));

    const auto version = wholeNumber(root, QStringLiteral("version"));
    if (!version)
        return failure(m_fault);
    if (*version > SavedBattleVersion) {
        return failure(QStringLiteral("has format version %1, and this Torivane reads version %2: "
                                      "a newer Torivane is needed to open it.")
                           .arg(QString::number(*version), QString::number(SavedBattleVersion)));
    }
    if (*version < 1) {
        return failure(QStringLiteral("has format version %1, which Torivane does not know.")
                           .arg(QString::number(*version)));
    }

    setup::Battle battle;
    const auto mapCaption = text(root, QStringLiteral("map"));
    if (!mapCaption)
        return failure(m_fault);
    battle.map = setup::findMap(*mapCaption);
    if (!battle.map) {
        return failure(QStringLiteral("names the map \"%1\", which Torivane does not know.")
                           .arg(shown(*mapCaption)));
    }

    const auto timeOfDay = text(root, QStringLiteral("timeOfDay"));
    if (!timeOfDay)
        return failure(m_fault);
    if (*timeOfDay != Day && *timeOfDay != Night) {
        return failure(QStringLiteral("gives the time of day \"%1\", which Torivane does not know "
                                      "(it is \"day\" or \"night\").")
                           .arg(shown(*timeOfDay)));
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
        return failure(
            QStringLiteral("gives the unit size %1 %, which Torivane does not offer (%2 or %3 %).")
                .arg(QString::number(*percent), offered.mid(0, offered.size() - 1).join(u", "),
                     offered.constLast()));
    }
    battle.unitSizeScale = *scale;

    const auto removeGenerals = flag(root, QStringLiteral("removeGenerals"));
    if (!removeGenerals)
        return failure(m_fault);
    battle.removeGenerals = *removeGenerals;

    if (!readArmy(root, QStringLiteral("player"), QStringLiteral("the player's army"),
                  battle.removeGenerals, battle.player) ||
        !readArmy(root, QStringLiteral("enemy"), QStringLiteral("the enemy's army"),
                  battle.removeGenerals, battle.enemy))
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
            return failure(QStringLiteral("gives \"battleFile.sha256\" as \"%1\", which is not a "
                                          "SHA-256 checksum (64 hexadecimal digits).")
                               .arg(shown(*digits)));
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
