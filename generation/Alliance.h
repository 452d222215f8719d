#pragma once

#include "LineWriter.h"

#include <functional>
#include <span>
#include <string_view>

namespace torivane::generation {

// The fixed lines of one alliance of one map variant.
struct AllianceText {
    std::string_view openingLine;
    bool computerControlled; // adds the non-playable and deploys-first lines
    std::span<const std::string_view> deploymentArea;
    std::string_view deploymentOrientation;
    std::string_view cameraStart;
    std::string_view cameraTarget;
    std::string_view aiHint; // empty when the variant has none
    std::string_view routPosition;
};

// Writes the alliance around its army's general and unit blocks, which `writeUnits` adds.
void writeAlliance(LineWriter& out, const AllianceText& text, std::string_view factionXml,
                   const std::function<void()>& writeUnits);

} // namespace torivane::generation
