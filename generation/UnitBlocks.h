#pragma once

#include "LineWriter.h"

#include "Battle.h"
#include "BattleSetup.h"
#include "RandomSource.h"
#include "Tables.h"

#include <string>
#include <string_view>

namespace torivane::generation {

using setup::Placement;

// The fixed parts of a general's block.
struct GeneralText {
    std::string_view scriptName;
    std::string_view unitType;
    std::string_view orientation; // empty: the army's facing R
    std::string_view experienceLevel;
};

// Portrait number 0 to 79, drawn once per general's block.
int drawPortraitNumber(platform::RandomSource& random);
std::string portraitLine(int portraitNumber);

// The general's block, preceded by its empty line. `nameXml` is already escaped.
void writeGeneralBlock(LineWriter& out, const GeneralText& general, std::string_view nameXml,
                       float unitSizeScale, const Placement& placement,
                       platform::RandomSource& random);

// The unit blocks of slots 0 to total - 1.
void writeUnitBlocks(LineWriter& out, const setup::ArmyRoster& roster, int total,
                     float unitSizeScale, const Placement& placement);

} // namespace torivane::generation
