#include "Battle.h"

#include <algorithm>
#include <cmath>

namespace torivane::setup {

Army& armyOf(Battle& battle, Side side) {
    return side == Side::Player ? battle.player : battle.enemy;
}

const Army& armyOf(const Battle& battle, Side side) {
    return side == Side::Player ? battle.player : battle.enemy;
}

int armySizeLimit(bool removeGenerals) {
    return removeGenerals ? SlotCount : SlotCount - 1;
}

int unitCount(const Battle& battle, Side side) {
    return static_cast<int>(armyOf(battle, side).units.size());
}

bool withinLimits(const Battle& battle) {
    const int limit = armySizeLimit(battle);
    return unitCount(battle, Side::Player) <= limit && unitCount(battle, Side::Enemy) <= limit;
}

float nextUnitSizeScale(float scale) {
    const auto it = std::find(UnitSizeScales.begin(), UnitSizeScales.end(), scale);
    if (it == UnitSizeScales.end())
        return scale;
    return std::next(it) == UnitSizeScales.end() ? UnitSizeScales.front() : *std::next(it);
}

float previousUnitSizeScale(float scale) {
    const auto it = std::find(UnitSizeScales.begin(), UnitSizeScales.end(), scale);
    if (it == UnitSizeScales.end())
        return scale;
    return it == UnitSizeScales.begin() ? UnitSizeScales.back() : *std::prev(it);
}

int unitSizePercent(float scale) {
    return static_cast<int>(std::lround(scale * 100.0f));
}

float scaledSoldiers(float soldiers, float unitSizeScale) {
    return std::floor(soldiers * unitSizeScale);
}

int armyStrength(const Battle& battle, Side side) {
    const float scale = battle.unitSizeScale;
    float soldiers = battle.removeGenerals ? 0.0f : scaledSoldiers(GeneralSoldiers, scale);
    for (const UnitType* unit : armyOf(battle, side).units)
        soldiers += scaledSoldiers(unit->UnitSoldiers, scale);
    return static_cast<int>(soldiers);
}

bool addUnit(Battle& battle, Side side, const UnitType& unit) {
    std::vector<const UnitType*>& units = armyOf(battle, side).units;
    if (static_cast<int>(units.size()) >= armySizeLimit(battle))
        return false;
    units.push_back(&unit);
    return true;
}

int removeUnits(Battle& battle, Side side, const std::vector<int>& positions) {
    std::vector<const UnitType*>& units = armyOf(battle, side).units;
    std::vector<bool> removed(units.size(), false);
    for (const int position : positions) {
        if (position >= 0 && position < static_cast<int>(units.size()))
            removed[static_cast<std::size_t>(position)] = true;
    }
    std::vector<const UnitType*> kept;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!removed[i])
            kept.push_back(units[i]);
    }
    const int removedCount = static_cast<int>(units.size() - kept.size());
    units = std::move(kept);
    return removedCount;
}

TrimResult setRemoveGenerals(Battle& battle, bool removeGenerals) {
    battle.removeGenerals = removeGenerals;
    const auto trim = [&](Side side) {
        std::vector<const UnitType*>& units = armyOf(battle, side).units;
        const auto limit = static_cast<std::size_t>(armySizeLimit(battle));
        if (units.size() <= limit)
            return false;
        units.resize(limit);
        return true;
    };
    TrimResult result;
    result.playerTrimmed = trim(Side::Player);
    result.enemyTrimmed = trim(Side::Enemy);
    return result;
}

} // namespace torivane::setup
