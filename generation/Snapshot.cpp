#include "Snapshot.h"

#include "Tables.h"

namespace torivane::generation {

void takeSnapshot(setup::BattleSetup& setup, const WindowChoices& choices) {
    setup.PlayerUnitCount = static_cast<std::int16_t>(choices.playerListEntries);
    setup.EnemyUnitCount = static_cast<std::int16_t>(choices.enemyListEntries);
    setup.PlayerUnitTotal = setup.PlayerUnitCount;
    setup.EnemyUnitTotal = setup.EnemyUnitCount;
    setup.PlayerFaction = choices.playerFaction;
    setup.EnemyFaction = choices.enemyFaction;
    setup::FillScriptNames(setup);
}

} // namespace torivane::generation
