#pragma once

#include "Battle.h"
#include "BattleSetup.h"
#include "Snapshot.h"
#include "Tables.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTest>

namespace torivane::tests {

// A battle with the armies made of the given unit pictures, in order.
inline setup::Battle makeValue(const QString& map, float scale, bool removeGenerals,
                               const QStringList& playerPictures, const QStringList& enemyPictures,
                               const QString& playerFaction = QStringLiteral("takeda"),
                               const QString& enemyFaction = QStringLiteral("tokugawa")) {
    setup::Battle battle;
    battle.map = setup::findMap(map);
    battle.unitSizeScale = scale;
    battle.removeGenerals = removeGenerals;
    battle.player.faction = setup::findFaction(playerFaction);
    battle.enemy.faction = setup::findFaction(enemyFaction);
    for (const QString& picture : playerPictures)
        battle.player.units.push_back(setup::findUnitByPicture(picture.toStdString()));
    for (const QString& picture : enemyPictures)
        battle.enemy.units.push_back(setup::findUnitByPicture(picture.toStdString()));
    return battle;
}

// The same battle as the battle-file writer reads it, its general named "Ishida Mitsunari".
inline setup::BattleSetup makeBattle(const QString& map, float scale, bool removeGenerals,
                                     const QStringList& playerPictures,
                                     const QStringList& enemyPictures,
                                     const QString& playerFaction = QStringLiteral("takeda"),
                                     const QString& enemyFaction = QStringLiteral("tokugawa")) {
    return generation::takeSnapshot(makeValue(map, scale, removeGenerals, playerPictures,
                                              enemyPictures, playerFaction, enemyFaction),
                                    QStringLiteral("Ishida Mitsunari"));
}

// The first `count` pictures of the catalogue, from `first` on.
inline QStringList cataloguePictures(int first, int count) {
    QStringList pictures;
    for (int i = first; i < first + count; ++i)
        pictures << setup::toQString(setup::UnitCatalogue[static_cast<std::size_t>(i)].Picture);
    return pictures;
}

} // namespace torivane::tests

namespace torivane::setup {

// A battle as QCOMPARE shows it when two differ.
inline char* toString(const Battle& battle) {
    const auto army = [](const Army& a) {
        QStringList units;
        for (const UnitType* unit : a.units)
            units << toQString(unit->UnitKey);
        return (a.faction ? toQString(a.faction->Key) : QStringLiteral("no faction")) +
               QStringLiteral(" [") + units.join(QStringLiteral(", ")) + QLatin1Char(']');
    };
    const QString text =
        QStringLiteral("%1, %2, %3 %, %4; player %5; enemy %6")
            .arg(battle.map ? toQString(battle.map->Caption) : QStringLiteral("no map"),
                 battle.night ? QStringLiteral("night") : QStringLiteral("day"))
            .arg(unitSizePercent(battle.unitSizeScale))
            .arg(battle.removeGenerals ? QStringLiteral("no generals") : QStringLiteral("generals"),
                 army(battle.player), army(battle.enemy));
    return qstrdup(text.toUtf8().constData());
}

} // namespace torivane::setup

Q_DECLARE_METATYPE(torivane::setup::Battle)
