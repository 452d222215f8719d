#pragma once

#include "BattleSetup.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace torivane::setup {

// What a click on a unit picture adds to an army.
struct UnitType {
    std::string_view Picture; // name of the picture control on the army screen
    std::string_view UnitKey;
    std::int16_t UnitSoldiers;
    std::string_view UnitCategory;
};

inline constexpr std::array<UnitType, 30> UnitCatalogue{{
    {"ImgAshKatana", "Inf_Sword_Katana_Ashigaru", 200, "infantry_melee"},
    {"ImgCavBow", "Cav_Missile_Bow_Cavalry", 80, "cavalry"},
    {"ImgGreatGuard", "Cav_Spear_Great_Guard", 80, "cavalry"},
    {"ImgKatanaHero", "Inf_Sword_Katana_Hero", 40, "infantry_melee"},
    {"ImgKatanaRonin", "Inf_Sword_Katana_Ronin", 200, "infantry_melee"},
    {"ImgLightCav", "Cav_Spear_Light_Cavalry", 80, "cavalry"},
    {"ImgRockets", "Art_Large_Shafted_Fire_Rockets_Hojo", 40, "infantry_ranged"},
    {"ImgSamRetainers", "Inf_Sword_Samurai_Retainers", 200, "infantry_melee"},
    {"ImgYariHero", "Inf_Spear_Yari_Hero", 40, "infantry_melee"},
    {"ImgYariRonin", "Inf_Spear_Yari_Ronin", 200, "infantry_melee"},
    {"ImgAshBomb", "Inf_Special_Fire_Bomb_Throwers", 120, "infantry_ranged"},
    {"ImgCavKatana", "Cav_Sword_Katana_Cavalry", 80, "cavalry"},
    {"ImgCavSpearYari", "Cav_Spear_Yari_Cavalry", 80, "cavalry"},
    {"ImgMagonel", "Art_Fire_Projecting_Mangonels", 40, "infantry"},
    {"ImgOnaBusshi", "Inf_Heavy_Onna_Bushi", 160, "infantry_melee"},
    {"ImgMonkGun", "Inf_Missile_Matchlock_Warrior_Monks", 120, "infantry_ranged"},
    {"ImgNinja", "Inf_Special_Kisho_Ninjas", 60, "infantry_melee"},
    {"ImgBowMonk", "Inf_Missile_Bow_Warrior_Monks", 120, "infantry_ranged"},
    {"ImgSamBow", "Inf_Missile_Bow_Samurai", 120, "infantry_ranged"},
    {"ImgSamGun", "Inf_Missile_Matchlock_Samurai", 160, "infantry_ranged"},
    {"ImgSamKatana", "Inf_Sword_Katana_Samurai", 160, "infantry_melee"},
    {"ImgSamNaginata", "Inf_Heavy_Naginata_Samurai", 160, "infantry_melee"},
    {"ImgSamNodachi", "Inf_Sword_Nodachi_Samurai", 160, "infantry_melee"},
    {"ImgSamYari", "Inf_Spear_Yari_Samurai", 160, "infantry_melee"},
    {"ImgMonkWarrior", "Inf_Heavy_Naginata_Warrior_Monks", 160, "infantry_melee"},
    {"ImgArty", "Art_European_Cannons", 40, "infantry"},
    {"ImgAshBow", "Inf_Missile_Bow_Ashigaru", 160, "infantry_ranged"},
    {"ImgAshGun", "Inf_Missile_Matchlock_Ashigaru", 160, "infantry_ranged"},
    {"ImgAshSpear", "Inf_Spear_Yari_Ashigaru", 200, "infantry_melee"},
    {"ImageBowHero", "Inf_Missile_Bow_Hero", 40, "infantry_ranged"},
}};

// Offered, in this order, by both faction drop-downs.
inline constexpr std::array<std::string_view, 49> FactionList{
    "amako",      "anegakoji", "asai",       "asano",   "ashikaga", "ashina",  "bessho",
    "chosokabe",  "date",      "hatakeyama", "hatano",  "hojo",     "honma",   "hosokawa",
    "imagawa",    "ishida",    "ito",        "jinbo",   "kikkawa",  "kiso",    "kitabatake",
    "kobayakawa", "kono",      "kuroda",     "matsuda", "miyoshi",  "mogami",  "mori",
    "murakami",   "oda",       "otomo",      "ouchi",   "sagara",   "saito",   "sakai",
    "satake",     "satomi",    "shimazu",    "shoni",   "sogo",     "takaoka", "takeda",
    "tokugawa",   "toyotomi",  "tsutsui",    "uesugi",  "ukita",    "urakami", "yamana",
};

// The captions of the map drop-down, in this order.
inline constexpr std::array<std::string_view, 3> BattleMap{
    "Sekigahara",
    "Sekigahara - Flatlands",
    "Castle Siege",
};

inline constexpr std::string_view CastleSiegeMap = "Castle Siege";
inline constexpr std::string_view FlatlandsMap = "Sekigahara - Flatlands";

// Battle script names by roster slot. Slot 9 and 19 of the player's side, and slot 6 and 18
// of the enemy's, share a name.
inline constexpr std::array<std::string_view, SlotCount> PlayerScriptNames{
    "Ukita_Hideie_3",       "Gamo_Bitchu_1",        "Konishi_Yukinaga_1",
    "Gamo_Bitchu_2",        "Ukita_Hideie_4",       "Otani_Yoshikatsu",
    "Ukita_Hideie_1",       "Ukita_Hideie_2",       "Toda_Shigemasa",
    "Otani_Yoshitsugu",     "Toyotomi_Retainers_1", "Ishida_Mitsunari_Men_1",
    "Toyotomi_Retainers_2", "Ukita_Hideie_5",       "Ishida_Mitsunari_Men_2",
    "Konishi_Yukinaga_3",   "Toyotomi_Retainers_3", "Konishi_Yukinaga_2",
    "Shima_Sakon",          "Otani_Yoshitsugu",
};

inline constexpr std::array<std::string_view, SlotCount> EnemyScriptNames{
    "Li_Naomasa",           "Matsudaira_Tadayoshi", "Kato_Yoshiaki",        "Honda_Tadakatsu",
    "Kanamori_Nagachika",   "Terazawa_Hirotaka",    "Tokugawa_Main_body_1", "Todo_Takatora",
    "Kyogoku_Takatomo",     "Oda_Yuraku",           "Furuta_Shigekatsu",    "Hosokawa_Tadaoki",
    "Tsutsui_Sadatsugu",    "Togawa_Michiyasu",     "Ikoma_Kazumasa",       "Fukushima_Masanori_1",
    "Fukushima_Masanori_2", "Tanaka_Yoshimune",     "Tokugawa_Main_body_1", "Kuroda_Nagamasa",
};

inline QString toQString(std::string_view ascii) {
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// The catalogue row of a picture control, or null for a name that is not a unit picture.
const UnitType* findUnitByPicture(std::string_view picture);

// Copies the pending unit fields from a catalogue row, as a click on its picture does.
void setPendingUnit(BattleSetup& setup, const UnitType& unit);

// Writes the script name of all 20 slots of both armies, free slots included.
void FillScriptNames(BattleSetup& setup);

} // namespace torivane::setup
