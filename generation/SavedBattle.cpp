// Provisional: a minimal form until the full reader lands.
#include "SavedBattle.h"

#include "BattleFile.h"

#include "FileSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace torivane::generation {

QByteArray battleFileChecksum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray saveBattleDocument(const ComposedBattle& battle, const QByteArray& checksum) {
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("torivane-battle"));
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("map"), setup::toQString(battle.map->Caption));
    root.insert(QStringLiteral("timeOfDay"),
                battle.night ? QStringLiteral("night") : QStringLiteral("day"));
    root.insert(QStringLiteral("unitSize"), qRound(battle.unitSizeScale * 100.0f));
    root.insert(QStringLiteral("removeGenerals"), battle.removeGenerals);
    const auto army = [](const QString& faction, const std::vector<const setup::UnitType*>& units) {
        QJsonArray keys;
        for (const setup::UnitType* unit : units)
            keys.append(setup::toQString(unit->UnitKey));
        QJsonObject object;
        object.insert(QStringLiteral("faction"), faction);
        object.insert(QStringLiteral("units"), keys);
        return object;
    };
    root.insert(QStringLiteral("player"), army(battle.playerFaction, battle.playerUnits));
    root.insert(QStringLiteral("enemy"), army(battle.enemyFaction, battle.enemyUnits));
    if (!checksum.isEmpty())
        root.insert(QStringLiteral("battleFileSha256"), QString::fromLatin1(checksum));
    return QJsonDocument(root).toJson();
}

ReadBattle readSavedBattle(const QByteArray& document, const QString& fileName) {
    const auto fail = [&fileName](const char* what) {
        return ReadBattle{std::nullopt, QStringLiteral("The battle \"") +
                                            QDir::toNativeSeparators(fileName) +
                                            QStringLiteral("\" ") + QLatin1String(what)};
    };
    QJsonParseError parsed;
    const QJsonDocument json = QJsonDocument::fromJson(document, &parsed);
    if (parsed.error != QJsonParseError::NoError || !json.isObject())
        return fail("is not a Torivane battle file.");
    const QJsonObject root = json.object();
    if (root.value(QStringLiteral("format")).toString() != QStringLiteral("torivane-battle"))
        return fail("is not a Torivane battle file.");
    if (root.value(QStringLiteral("version")).toInt() != 1)
        return fail("needs a newer Torivane.");
    ComposedBattle battle;
    const QString map = root.value(QStringLiteral("map")).toString();
    for (const setup::MapType& candidate : setup::BattleMap)
        if (setup::toQString(candidate.Caption) == map)
            battle.map = &candidate;
    if (!battle.map)
        return fail("names a map that Torivane does not know.");
    battle.night = root.value(QStringLiteral("timeOfDay")).toString() == QStringLiteral("night");
    battle.unitSizeScale =
        static_cast<float>(root.value(QStringLiteral("unitSize")).toInt()) / 100.0f;
    battle.removeGenerals = root.value(QStringLiteral("removeGenerals")).toBool();
    for (const bool player : {true, false}) {
        const QJsonObject army =
            root.value(player ? QStringLiteral("player") : QStringLiteral("enemy")).toObject();
        (player ? battle.playerFaction : battle.enemyFaction) =
            army.value(QStringLiteral("faction")).toString();
        for (const QJsonValue key : army.value(QStringLiteral("units")).toArray()) {
            const setup::UnitType* unit = setup::findUnitByKey(key.toString());
            if (!unit)
                return fail("names a unit that Torivane does not know.");
            (player ? battle.playerUnits : battle.enemyUnits).push_back(unit);
        }
    }
    battle.battleFileSha256 = root.value(QStringLiteral("battleFileSha256")).toString().toLatin1();
    return {battle, {}};
}

ReadBattle readSavedBattleFile(const QString& path) {
    QByteArray bytes;
    if (platform::Result read = platform::readWholeFile(path, bytes, LargestBattleFile); !read)
        return {std::nullopt, read.errorText()};
    return readSavedBattle(bytes, path);
}

} // namespace torivane::generation
