#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace torivane::setup {

inline constexpr int SlotCount = 20;

// One place in an army. A slot with an empty UnitKey is free.
struct UnitSlot {
    QString UnitKey;
    QString UnitCategory;
    std::int16_t UnitSoldiers = 0;
    QString ScriptName;
};

// One side's units. Filled slots are always slots 0 to count - 1.
struct ArmyRoster {
    std::array<UnitSlot, SlotCount> Slots;
};

// The battle being composed. Nothing of it is ever saved.
struct BattleSetup {
    bool UnitPickingEnabled = false;
    bool TargetIsPlayerArmy = false;
    QString PendingUnitKey;
    QString PendingUnitCategory;
    std::int16_t PendingUnitSoldiers = 0;
    std::int16_t EnemyUnitCount = 0;
    std::int16_t PlayerUnitCount = 0;
    std::int16_t PlayerUnitTotal = 0;
    std::int16_t EnemyUnitTotal = 0;
    QString PlayerFaction;
    QString EnemyFaction;
    float UnitSizeScale = 0.0f;
    bool RemoveGenerals = false;
    QString GeneralName;
    ArmyRoster PlayerRoster;
    std::int16_t ArmySizeLimit = 0;
    QString SelectedMap;
    ArmyRoster EnemyRoster;
    bool Night = false; // the time of day: the night template is installed instead of the day's
};

enum class Side { Player, Enemy };

// The unit sizes, as multipliers of the soldier counts, in the order a click steps through them
// (from the last one it starts again at the first).
inline constexpr std::array<float, 7> UnitSizeScales{0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f};

// The unit size after the one given; a scale that is not a unit size stays as it is.
float nextUnitSizeScale(float scale);

// The soldiers of a general, before the unit size applies.
inline constexpr std::int16_t GeneralSoldiers = 40;

// The number of soldiers a unit fields at a unit size, as the battle file writes it: the whole
// part of the product, in single precision.
float scaledSoldiers(float soldiers, float unitSizeScale);

// How many soldiers one side fields at the battle's unit size: its units and, unless the
// generals are removed, its general.
int armyStrength(const BattleSetup& setup, Side side);

inline const QString DefaultGeneralName = QStringLiteral("Ishida Mitsunari");
inline constexpr int MaxLoginNameLength = 24;

// The player's general is named after the login name when it has 1 to 24 characters;
// an empty, unavailable or longer name gives the default general.
QString generalNameFromLogin(const std::optional<QString>& loginName);

// The defaults applied each time the main window loads, including GeneralName. Rosters,
// factions, the map, the totals and the pending unit are left as they are.
void applyLoadDefaults(BattleSetup& setup, const std::optional<QString>& loginName);

ArmyRoster& rosterOf(BattleSetup& setup, Side side);
const ArmyRoster& rosterOf(const BattleSetup& setup, Side side);
std::int16_t& countOf(BattleSetup& setup, Side side);
std::int16_t countOf(const BattleSetup& setup, Side side);
Side targetedSide(const BattleSetup& setup);

// Puts the pending unit into the lowest free slot of the targeted army and counts it, unless
// picking is disabled or that army is full. Returns the slot that received the unit.
std::optional<int> addPendingUnit(BattleSetup& setup);

struct TrimResult {
    bool playerTrimmed = false;
    bool enemyTrimmed = false;
};

// Switches the generals off (limit 20) or back on (limit 19). Switching them on drops the
// 20th unit of each side that has one; the result says which sides lost it.
TrimResult setRemoveGenerals(BattleSetup& setup, bool removeGenerals);

// Takes the units at the given positions (slot indexes) out of one side's army. The others keep
// their order and move up to fill slots 0 to count - 1, exactly as if only they had been added,
// in that order; the freed slots are empty. Positions outside the army, and repeats, are
// ignored. Returns how many units were removed.
int removeUnits(BattleSetup& setup, Side side, const std::vector<int>& positions);

// Frees every slot of both armies and zeroes both counts; script names stay.
void clearRosters(BattleSetup& setup);

void freeSlot(UnitSlot& slot);

} // namespace torivane::setup
