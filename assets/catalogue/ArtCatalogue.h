#pragma once

#include "Tables.h"

#include <array>
#include <string_view>
#include <vector>

namespace torivane::assets {

// One picture of the window: its source is art/<Art>.svg, of Width x Height pixels, the size at
// which the window shows it. The build draws it into 1x/<Art>.pixels at that size and
// 2x/<Art>.pixels at twice that size. The two scales are kept apart so that the pictures a
// 100 % screen draws lie together in the executable.
struct Picture {
    std::string_view Art;
    int Width, Height;
};

inline constexpr Picture Background{"background", 960, 600};
// Shown on picture controls of 1515 x 1515 twips.
inline constexpr Picture CrestYou{"crest_you", 101, 101};
inline constexpr Picture CrestEnemy{"crest_enemy", 101, 101};

// The window icon, art/icon.svg of IconSize x IconSize pixels, is drawn afresh at each of these
// sizes (icons/icon-<size>.pixels), so that the small ones stay sharp; the Windows executable's
// icon file adds a large one for Explorer. assets/CMakeLists.txt reads WindowIconSizes from its
// one line here, to name the files the build makes.
inline constexpr std::string_view IconArt = "icon";
inline constexpr int IconSize = 256;
inline constexpr std::array<int, 6> WindowIconSizes{16, 20, 24, 32, 48, 64};
inline constexpr std::array<int, 7> ExecutableIconSizes{16, 20, 24, 32, 48, 64, 256};
// A Linux desktop finds the icon in the hicolor theme at these sizes, as PNG, beside the SVG
// itself as the scalable one (hicolor/<size>x<size>/apps/<application id>.png).
inline constexpr std::array<int, 8> DesktopIconSizes{16, 24, 32, 48, 64, 128, 256, 512};

constexpr Picture pictureOf(const setup::UnitType& unit) {
    return {unit.Art, unit.ArtWidth, unit.ArtHeight};
}

// Every picture the window draws: the background, the crests and the 30 portraits.
inline std::vector<Picture> allPictures() {
    std::vector<Picture> pictures{Background, CrestYou, CrestEnemy};
    for (const setup::UnitType& unit : setup::UnitCatalogue)
        pictures.push_back(pictureOf(unit));
    return pictures;
}

} // namespace torivane::assets
