#include "Sections.h"

#include "Alliance.h"

#include "Tables.h"

#include <string>

namespace torivane::generation {

namespace {

std::string element(std::string_view name, std::string_view text) {
    std::string line;
    line.reserve(2 * name.size() + text.size() + 5);
    line.append("<").append(name).append(">").append(text);
    line.append("</").append(name).append(">");
    return line;
}

void writeSekigahara(LineWriter& out, const setup::MapType& map) {
    out.line(2, element("battle_script", map.BattleScript));
    out.line(2, "<time_of_day>night</time_of_day>");
    out.line(2, "<season>Autumn</season>");
    out.line(2, "<precipitation_type>dry</precipitation_type>");
    out.line(2, "<subculture>sc_japanese</subculture>");
    out.line(2, "<type>land_normal</type>");
    out.line(2, "<duration>3000</duration>");
    out.line(2, "<timeout_winning_alliance_index>0</timeout_winning_alliance_index>");
    out.lineThenEmpty(1, "</battle_description>");
    out.line(1, "<weather>");
    out.line(2, "<environment_key>BattleTerrain/presets/hb_sekigahara/Default.environment"
                "</environment_key>");
    out.line(2, "<prevailing_wind x=\"0\" y=\"9\"/>");
    out.lineThenEmpty(1, "</weather>");
    out.lineThenEmpty(1, "<sea_surface_name>wind_level_2</sea_surface_name>");
    out.line(1, "<battle_map_definition>");
    out.line(2, element("name", map.MapDefinition));
    out.line(1, "</battle_map_definition>");
    out.lineThenEmpty(1, "<use_deployment_radar_on_loading_screen>false"
                         "</use_deployment_radar_on_loading_screen>");
    out.line(1, "<playable_area dimension = \"2000\"></playable_area>");
}

void writeCastleSiege(LineWriter& out, const setup::MapType& map) {
    out.line(2, "<type>fort_standard</type>");
    out.line(2, "<duration>3000</duration>");
    out.line(2, "<timeout_winning_alliance_index>1</timeout_winning_alliance_index>");
    out.line(2, element("battle_script", map.BattleScript));
    out.line(2, "<time_of_day>night</time_of_day>");
    out.line(2, "<season>Autumn</season>");
    out.line(2, "<precipitation_type>dry</precipitation_type>");
    out.line(2, "<subculture>sc_japanese</subculture>");
    out.lineThenEmpty(1, "</battle_description>");
    out.line(1, "<weather>");
    out.line(2, "<prevailing_wind x=\"0\" y=\"9\"/>");
    out.line(2, "<environment_key>BattleTerrain/presets/tut_battle_shogun/weather/Japan/Land/"
                "Autumn/Night/Dry/Land_tut_battle_Summer_Night_Dry.environment</environment_key>");
    out.lineThenEmpty(1, "</weather>");
    out.line(1, "<battle_map_definition>");
    out.line(2, element("name", map.MapDefinition));
    out.line(1, "</battle_map_definition>");
    out.line(1, "<use_deployment_radar_on_loading_screen>false"
                "</use_deployment_radar_on_loading_screen>");
}

} // namespace

void writeBattleDescription(LineWriter& out, const setup::BattleSetup& setup) {
    out.line(1, "<battle_description>");
    const setup::MapType& map = *setup.SelectedMap;
    if (map.Variant == setup::MapVariant::CastleSiege)
        writeCastleSiege(out, map);
    else
        writeSekigahara(out, map);
}

} // namespace torivane::generation
