#include "Sections.h"

#include "Alliance.h"
#include "UnitBlocks.h"

#include <array>

namespace torivane::generation {

namespace {

constexpr std::array<std::string_view, 5> SekigaharaDeployment{
    "<position x='815.311523' y='301.196808'/>", "<position x='79.549362' y='-87.509918'/>",
    "<position x='-93.305550' y='323.479553'/>", "<position x='402.166687' y='702.496094'/>",
    "<position x='814.845093' y='683.995117'/>",
};

// The castle-siege area is given by its centre and size instead of corners.
constexpr std::array<std::string_view, 3> CastleSiegeDeployment{
    "<centre x=\"50.0\" y=\"250.0\"/>",
    "<width metres=\"600.0\"/>",
    "<height metres=\"400.0\"/>",
};

constexpr AllianceText SekigaharaText{
    "<alliance id=\"1\">",
    true,
    SekigaharaDeployment,
    "0",
    "<camera_start_position x=\"-163.8\" y=\"30.4\" z=\"-415.8\" />",
    "<camera_target_position x=\"-137.1\" y=\"2.2\" z=\"-343.6\" />",
    "<campaign_ai_battle_hints aggression=\"0.6\"/>",
    "<rout_position x =\"-800.0\" y = \"700.0\"></rout_position>",
};

constexpr AllianceText CastleSiegeText{
    "<alliance id=\"1\">",
    true,
    CastleSiegeDeployment,
    "0",
    "<camera_start_position x=\"-2.5\" y=\"18.0\" z=\"-150.0\" />",
    "<camera_target_position x=\"-2.5\" y=\"14.0\" z=\"-100.0\" />",
    "",
    "<rout_position x =\"0\" y = \"-500.0\"></rout_position>",
};

// The enemy's general always faces "5.40" and has the player's general's experience.
constexpr GeneralText EnemyGeneral{"Ieyasu", "Gen_Tokugawa_Ieyasu", "5.40", "3"};
constexpr std::string_view EnemyGeneralName = "Tokugawa Ieyasu";

} // namespace

void writeEnemyAlliance(LineWriter& out, const setup::BattleSetup& setup,
                        platform::RandomSource& random) {
    const setup::MapType& map = *setup.SelectedMap;
    const bool castle = map.Variant == setup::MapVariant::CastleSiege;
    const Placement& placement = map.EnemyPlacement;
    writeAlliance(out, castle ? CastleSiegeText : SekigaharaText, xmlText(setup.EnemyFaction), [&] {
        if (!setup.RemoveGenerals)
            writeGeneralBlock(out, EnemyGeneral, EnemyGeneralName, setup.UnitSizeScale, placement,
                              random);
        writeUnitBlocks(out, setup.EnemyRoster, setup.EnemyUnitTotal, setup.UnitSizeScale,
                        placement);
    });
}

} // namespace torivane::generation
