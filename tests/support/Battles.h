#pragma once

#include "BattleSetup.h"
#include "Tables.h"

#include <QString>
#include <QStringList>

namespace torivane::tests {

// A setup as the window leaves it, with the armies made of the given unit pictures.
inline setup::BattleSetup makeBattle(const QString& map, float scale, bool removeGenerals,
                                     const QStringList& playerPictures,
                                     const QStringList& enemyPictures,
                                     const QString& playerFaction = QStringLiteral("takeda"),
                                     const QString& enemyFaction = QStringLiteral("tokugawa")) {
    setup::BattleSetup battle;
    setup::applyLoadDefaults(battle, QStringLiteral("Ishida Mitsunari"));
    setup::setRemoveGenerals(battle, removeGenerals);
    battle.UnitSizeScale = scale;
    battle.SelectedMap = map;
    battle.UnitPickingEnabled = true;
    for (int side = 0; side < 2; ++side) {
        battle.TargetIsPlayerArmy = side == 0;
        for (const QString& picture : side == 0 ? playerPictures : enemyPictures) {
            setup::setPendingUnit(battle, *setup::findUnitByPicture(picture.toStdString()));
            setup::addPendingUnit(battle);
        }
    }
    battle.TargetIsPlayerArmy = true;
    battle.PlayerUnitTotal = battle.PlayerUnitCount;
    battle.EnemyUnitTotal = battle.EnemyUnitCount;
    battle.PlayerFaction = playerFaction;
    battle.EnemyFaction = enemyFaction;
    setup::FillScriptNames(battle);
    return battle;
}

// The first `count` pictures of the catalogue, from `first` on.
inline QStringList cataloguePictures(int first, int count) {
    QStringList pictures;
    for (int i = first; i < first + count; ++i)
        pictures << setup::toQString(setup::UnitCatalogue[static_cast<std::size_t>(i)].Picture);
    return pictures;
}

} // namespace torivane::tests
