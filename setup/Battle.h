#pragma once

#include "Tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace torivane::setup {

enum class Side { Player, Enemy };

// One side of a battle: its clan and its units in the order they were picked, each a row of the
// unit table. The same unit may stand in it any number of times.
struct Army {
    const FactionType* faction = nullptr; // none chosen yet
    std::vector<const UnitType*> units;

    friend bool operator==(const Army&, const Army&) = default;
};

// The battle being composed: what the player chooses, and nothing derived from it. It is what
// the window shows, what an undo step remembers, what a battle file saves and what a generation
// writes. Rows of the fixed tables are named by their address, so a value can only hold maps,
// clans and units that exist.
struct Battle {
    const MapType* map = nullptr; // none chosen yet
    bool night = false;
    float unitSizeScale = 1.0f; // one of UnitSizeScales
    bool removeGenerals = false;
    Army player;
    Army enemy;

    friend bool operator==(const Battle&, const Battle&) = default;
};

Army& armyOf(Battle& battle, Side side);
const Army& armyOf(const Battle& battle, Side side);

// The most units an army may hold: one per slot of the battle file, but one fewer while the
// generals take part, since each general stands beside his army's units.
int armySizeLimit(bool removeGenerals);
inline int armySizeLimit(const Battle& battle) {
    return armySizeLimit(battle.removeGenerals);
}
int unitCount(const Battle& battle, Side side);
// True when both armies are within their limit: the one rule a battle read from outside can
// break that the value itself does not rule out.
bool withinLimits(const Battle& battle);

// The unit sizes, as multipliers of the soldier counts, in the order a click steps through them
// (from the last one it starts again at the first).
inline constexpr std::array<float, 7> UnitSizeScales{0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f};
// The unit size after the one given; a scale that is not a unit size stays as it is.
float nextUnitSizeScale(float scale);
// The unit size before the one given (from the first, the last).
float previousUnitSizeScale(float scale);
// The unit size in percent, as the window and saved battles give it.
int unitSizePercent(float scale);

// The soldiers of a general, before the unit size applies.
inline constexpr std::int16_t GeneralSoldiers = 40;

// The number of soldiers a unit fields at a unit size, as the battle file writes it: the whole
// part of the product, in single precision.
float scaledSoldiers(float soldiers, float unitSizeScale);

// How many soldiers one side fields at the battle's unit size: its units and, unless the
// generals are removed, its general.
int armyStrength(const Battle& battle, Side side);

// Adds one unit at the end of a side's army, unless the army is full. False when it is full.
bool addUnit(Battle& battle, Side side, const UnitType& unit);

// Takes the units at the given positions out of one side's army; the others keep their order.
// Positions outside the army, and repeats, are ignored. Returns how many units were removed.
int removeUnits(Battle& battle, Side side, const std::vector<int>& positions);

// Which armies lost their last unit when the generals came back.
struct TrimResult {
    bool playerTrimmed = false;
    bool enemyTrimmed = false;
};

// Removes the generals (each army may then hold 20 units) or brings them back (19): an army over
// the limit then loses its last unit.
TrimResult setRemoveGenerals(Battle& battle, bool removeGenerals);

} // namespace torivane::setup
