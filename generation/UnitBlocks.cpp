#include "UnitBlocks.h"

#include "NumberText.h"

#include <cmath>

namespace torivane::generation {

namespace {

std::string scaledSoldiers(float soldiers, float unitSizeScale) {
    return SingleToText(setup::scaledSoldiers(soldiers, unitSizeScale));
}

std::string positionLine(float x, float y) {
    return "<position x=\"" + SingleToText(x) + "\" y=\"" + SingleToText(y) + "\"/>";
}

std::string orientationLine(std::string_view radians) {
    return "<orientation radians=\"" + std::string(radians) + "\"/>";
}

} // namespace

int drawPortraitNumber(platform::RandomSource& random) {
    const int n = static_cast<int>(std::floor(80.0 * random.nextUnit()));
    return n < 0 ? 0 : (n > 79 ? 79 : n);
}

std::string portraitLine(int portraitNumber) {
    std::string line = "<portrait>data/UI/Portraits/japanese/cards/general/old/";
    line += portraitNumber < 10 ? "00" : "0";
    line += std::to_string(portraitNumber);
    line += ".tga</portrait>";
    return line;
}

void writeGeneralBlock(LineWriter& out, const GeneralText& general, std::string_view nameXml,
                       float unitSizeScale, const Placement& placement,
                       platform::RandomSource& random) {
    const std::string orientation =
        general.orientation.empty() ? SingleToText(placement.R) : std::string(general.orientation);
    out.lineAfterEmpty(3, "<unit unit_category=\"cavalry\" num_soldiers=\"" +
                              scaledSoldiers(setup::GeneralSoldiers, unitSizeScale) +
                              "\" script_name=\"" + std::string(general.scriptName) + "\">");
    out.line(4, "<unit_type type=\"" + std::string(general.unitType) + "\"/>");
    out.line(4, positionLine(placement.X0, placement.Y0));
    out.line(4, orientationLine(orientation));
    out.line(4, "<width metres=\"23.88\"/>");
    out.line(4, "<unit_experience level=\"" + std::string(general.experienceLevel) + "\"/>");
    out.line(4, "<general>");
    out.line(5, "<name>" + std::string(nameXml) + "</name>");
    out.line(5, "<star_rating level =\"5\"/>");
    out.line(5, portraitLine(drawPortraitNumber(random)));
    out.line(4, "</general>");
    out.line(3, "</unit>");
}

void writeUnitBlocks(LineWriter& out, const setup::ArmyRoster& roster, int total,
                     float unitSizeScale, const Placement& placement) {
    const std::string orientation = orientationLine(SingleToText(placement.R));
    for (int i = 0; i < total && i < setup::SlotCount; ++i) {
        const setup::UnitSlot& slot = roster.Slots[static_cast<std::size_t>(i)];
        const auto k = static_cast<float>(i + 1);
        const float x = placement.X0 + placement.stepX * k;
        const float y = placement.Y0 + placement.stepY * k;
        const bool cavalry = slot.UnitCategory == QLatin1String("cavalry");
        out.line(3, "<unit unit_category=\"" + xmlText(slot.UnitCategory) + "\" num_soldiers=\"" +
                        scaledSoldiers(static_cast<float>(slot.UnitSoldiers), unitSizeScale) +
                        "\" script_name=\"" + xmlText(slot.ScriptName) + "\">");
        out.line(4, "<unit_type type=\"" + xmlText(slot.UnitKey) + "\"/>");
        out.line(4, positionLine(x, y));
        out.line(4, orientation);
        out.line(4, cavalry ? "<width metres=\"33\"/>" : "<width metres=\"47.5\"/>");
        out.line(4, "<unit_experience level=\"0\"/>");
        out.line(3, "</unit>");
    }
}

} // namespace torivane::generation
