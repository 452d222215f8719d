#include "Sections.h"

#include "Alliance.h"
#include "UnitBlocks.h"

#include <array>

namespace torivane::generation {

namespace {

constexpr std::array<std::string_view, 11> SekigaharaDeployment{
    "<position x='-938.885437' y='970.717896'/>",  "<position x='-286.599304' y='938.087036'/>",
    "<position x='-464.360291' y='-192.427460'/>", "<position x='-797.034851' y='-104.998047'/>",
    "<position x='-841.591309' y='-298.901917'/>", "<position x='-963.6' y='-259.283157'/>",
    "<position x='-940.308044' y='478.036011'/>",  "<position x='-617.335327' y='255.045807'/>",
    "<position x='-613.277832' y='381.133484'/>",  "<position x='-933.691711' y='690.509460'/>",
    "<position x='-942.664307' y='871.031555'/>",
};

constexpr std::array<std::string_view, 4> CastleSiegeDeployment{
    "<position x='325.0' y='-160.0'/>",
    "<position x='325.0' y='-550.0'/>",
    "<position x='-150.0' y='-550.0'/>",
    "<position x='-150.0' y='-160.0'/>",
};

constexpr AllianceText SekigaharaText{
    "<alliance id=\"0\">",
    false,
    SekigaharaDeployment,
    "0",
    "<camera_start_position x=\"-767.1\" y=\"118.9\" z=\"795.1\" />",
    "<camera_target_position x=\"-725.2\" y=\"86.6\" z=\"732.6\" />",
    "",
    "<rout_position x =\"-800.0\" y = \"700.0\"></rout_position>",
};

constexpr AllianceText CastleSiegeText{
    "<alliance id=\"0\">",
    false,
    CastleSiegeDeployment,
    "3.14",
    "<camera_start_position x=\"-650.0\" y=\"50.0\" z=\"-544.7\" />",
    "<camera_target_position x=\"-591.9\" y=\"35.8\" z=\"-460.1\" />",
    "",
    "<rout_position x =\"0\" y = \"500.0\"></rout_position>",
};

constexpr GeneralText PlayerGeneral{"Mitsunari", "Gen_Ishida_Mitsunari", "", "3"};

} // namespace

void writePlayerAlliance(LineWriter& out, const setup::BattleSetup& setup,
                         platform::RandomSource& random) {
    const setup::MapType& map = *setup.SelectedMap;
    const bool castle = map.Variant == setup::MapVariant::CastleSiege;
    const Placement& placement = map.PlayerPlacement;
    writeAlliance(out, castle ? CastleSiegeText : SekigaharaText, xmlText(setup.PlayerFaction),
                  [&] {
                      if (!setup.RemoveGenerals)
                          writeGeneralBlock(out, PlayerGeneral, xmlText(setup.GeneralName),
                                            setup.UnitSizeScale, placement, random);
                      writeUnitBlocks(out, setup.PlayerRoster, setup.PlayerUnitTotal,
                                      setup.UnitSizeScale, placement);
                  });
}

} // namespace torivane::generation
