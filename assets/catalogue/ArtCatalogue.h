#pragma once

#include "Tables.h"

#include <array>
#include <string_view>
#include <vector>

namespace torivane::assets {

// One picture of the tool: its source is art/<Art>.svg, and the build draws it into
// 1x/<Art>.pixels at its own size and 2x/<Art>.pixels at twice that size. The two scales are
// kept apart so that the pictures a 100 % screen draws lie together in the executable.
struct Picture {
    std::string_view Art;
    int Width, Height;
};

inline constexpr Picture Background{"background", 960, 600};
inline constexpr Picture CrestYou{"crest_you", 256, 256};
inline constexpr Picture CrestEnemy{"crest_enemy", 256, 256};
inline constexpr Picture Icon{"icon", 256, 256};

// The window icon is drawn afresh at each of these sizes (icons/icon-<size>.pixels), so that
// the small ones stay sharp; the Windows executable's icon file adds a large one for Explorer.
inline constexpr std::array<int, 6> WindowIconSizes{16, 20, 24, 32, 48, 64};
inline constexpr std::array<int, 7> ExecutableIconSizes{16, 20, 24, 32, 48, 64, 256};
// A Linux desktop finds the icon in the hicolor theme at these sizes, as PNG, beside the SVG
// itself as the scalable one (hicolor/<size>x<size>/apps/<application id>.png).
inline constexpr std::array<int, 8> DesktopIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

constexpr Picture pictureOf(const setup::UnitType& unit) {
    return {unit.Art, unit.ArtWidth, unit.ArtHeight};
}

// Every picture the window shows: the background, the crests, the icon and the 30 portraits.
inline std::vector<Picture> allPictures() {
    std::vector<Picture> pictures{Background, CrestYou, CrestEnemy, Icon};
    for (const setup::UnitType& unit : setup::UnitCatalogue)
        pictures.push_back(pictureOf(unit));
    return pictures;
}

} // namespace torivane::assets
