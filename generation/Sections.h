#pragma once

#include "LineWriter.h"

#include "BattleSetup.h"
#include "RandomSource.h"

namespace torivane::generation {

// The sections of the battle document, in the order they are written.
void writePlayerAlliance(LineWriter& out, const setup::BattleSetup& setup,
                         platform::RandomSource& random);
void writeEnemyAlliance(LineWriter& out, const setup::BattleSetup& setup,
                        platform::RandomSource& random);
// Battle description, weather, sea surface, map definition, radar flag and playable area.
void writeBattleDescription(LineWriter& out, const setup::BattleSetup& setup);

} // namespace torivane::generation
