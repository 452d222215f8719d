#pragma once

#include "LineWriter.h"

#include "BattleSetup.h"
#include "RandomSource.h"

#include <string>
#include <string_view>

namespace torivane::generation {

// Where an army stands: its general at (X0, Y0), the unit in slot i at
// (X0 + stepX * (i + 1), Y0 + stepY * (i + 1)), all facing R. Single precision throughout,
// because the texts in the file are those of the single-precision results.
struct Placement {
    float X0;
    float Y0;
    float R;
    float stepX;
    float stepY;
};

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
