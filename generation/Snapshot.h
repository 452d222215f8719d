#pragma once

#include "Battle.h"
#include "BattleSetup.h"

#include <QString>

namespace torivane::generation {

// The battle laid out as the battle-file writer reads it: each army's units in slots 0 upwards
// in their order, with their categories and soldiers from the unit table, the script names of
// all 20 slots of both sides, the totals that the writer emits, the faction keys, the map, the
// options and the player's general's name. The battle must have a map; units beyond an army's
// 20 slots are left out.
setup::BattleSetup takeSnapshot(const setup::Battle& battle, const QString& generalName);

} // namespace torivane::generation
