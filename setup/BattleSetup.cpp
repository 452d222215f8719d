#include "BattleSetup.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace torivane::setup {

QString generalNameFromLogin(const std::optional<QString>& loginName) {
    if (!loginName || loginName->isEmpty())
        return DefaultGeneralName;
    // Counted in characters, not UTF-16 units, so that a name outside the basic plane is
    // judged by what the player sees.
    const auto characters = loginName->toUcs4().size();
    if (characters > MaxLoginNameLength)
        return DefaultGeneralName;
    return *loginName;
}

void applyLoadDefaults(BattleSetup& setup, const std::optional<QString>& loginName) {
    setup.UnitSizeScale = 1.0f;
    setup.PlayerUnitCount = 0;
    setup.EnemyUnitCount = 0;
    setup.UnitPickingEnabled = false;
    setup.TargetIsPlayerArmy = true;
    setup.RemoveGenerals = false;
    setup.ArmySizeLimit = 19;
    setup.GeneralName = generalNameFromLogin(loginName);
}

float nextUnitSizeScale(float scale) {
    const auto it = std::find(UnitSizeScales.begin(), UnitSizeScales.end(), scale);
    if (it == UnitSizeScales.end())
        return scale;
    return std::next(it) == UnitSizeScales.end() ? UnitSizeScales.front() : *std::next(it);
}

float scaledSoldiers(float soldiers, float unitSizeScale) {
    return std::floor(soldiers * unitSizeScale);
}

int armyStrength(const BattleSetup& setup, Side side) {
    const float scale = setup.UnitSizeScale;
    float soldiers = setup.RemoveGenerals ? 0.0f : scaledSoldiers(GeneralSoldiers, scale);
    const ArmyRoster& roster = rosterOf(setup, side);
    for (int i = 0; i < countOf(setup, side) && i < SlotCount; ++i)
        soldiers += scaledSoldiers(roster.Slots[static_cast<std::size_t>(i)].UnitSoldiers, scale);
    return static_cast<int>(soldiers);
}

ArmyRoster& rosterOf(BattleSetup& setup, Side side) {
    return side == Side::Player ? setup.PlayerRoster : setup.EnemyRoster;
}

const ArmyRoster& rosterOf(const BattleSetup& setup, Side side) {
    return side == Side::Player ? setup.PlayerRoster : setup.EnemyRoster;
}

std::int16_t& countOf(BattleSetup& setup, Side side) {
    return side == Side::Player ? setup.PlayerUnitCount : setup.EnemyUnitCount;
}

std::int16_t countOf(const BattleSetup& setup, Side side) {
    return side == Side::Player ? setup.PlayerUnitCount : setup.EnemyUnitCount;
}

Side targetedSide(const BattleSetup& setup) {
    return setup.TargetIsPlayerArmy ? Side::Player : Side::Enemy;
}

std::optional<int> addPendingUnit(BattleSetup& setup) {
    if (!setup.UnitPickingEnabled)
        return std::nullopt;
    const Side side = targetedSide(setup);
    std::int16_t& count = countOf(setup, side);
    if (count >= setup.ArmySizeLimit)
        return std::nullopt;
    ArmyRoster& roster = rosterOf(setup, side);
    for (int i = 0; i < SlotCount; ++i) {
        UnitSlot& slot = roster.Slots[static_cast<std::size_t>(i)];
        if (slot.UnitKey.isEmpty()) {
            ++count;
            slot.UnitKey = setup.PendingUnitKey;
            slot.UnitSoldiers = setup.PendingUnitSoldiers;
            slot.UnitCategory = setup.PendingUnitCategory;
            return i;
        }
    }
    // Unreachable while the slots follow the count; refuse rather than miscount.
    return std::nullopt;
}

namespace {

bool trimSide(BattleSetup& setup, Side side) {
    std::int16_t& count = countOf(setup, side);
    if (count != SlotCount)
        return false;
    count = SlotCount - 1;
    freeSlot(rosterOf(setup, side).Slots[SlotCount - 1]);
    return true;
}

} // namespace

TrimResult setRemoveGenerals(BattleSetup& setup, bool removeGenerals) {
    TrimResult result;
    if (removeGenerals) {
        setup.ArmySizeLimit = 20;
        setup.RemoveGenerals = true;
        return result;
    }
    setup.RemoveGenerals = false;
    setup.ArmySizeLimit = 19;
    result.playerTrimmed = trimSide(setup, Side::Player);
    result.enemyTrimmed = trimSide(setup, Side::Enemy);
    return result;
}

int removeUnits(BattleSetup& setup, Side side, const std::vector<int>& positions) {
    std::int16_t& count = countOf(setup, side);
    ArmyRoster& roster = rosterOf(setup, side);
    std::array<bool, SlotCount> removed{};
    for (const int position : positions) {
        if (position >= 0 && position < count)
            removed[static_cast<std::size_t>(position)] = true;
    }
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const auto from = static_cast<std::size_t>(i);
        if (removed[from])
            continue;
        UnitSlot& to = roster.Slots[static_cast<std::size_t>(kept++)];
        if (&to != &roster.Slots[from]) {
            to.UnitKey = roster.Slots[from].UnitKey;
            to.UnitCategory = roster.Slots[from].UnitCategory;
            to.UnitSoldiers = roster.Slots[from].UnitSoldiers;
        }
    }
    for (int i = kept; i < count; ++i)
        freeSlot(roster.Slots[static_cast<std::size_t>(i)]);
    const int removedCount = count - kept;
    count = static_cast<std::int16_t>(kept);
    return removedCount;
}

void freeSlot(UnitSlot& slot) {
    slot.UnitKey.clear();
    slot.UnitSoldiers = 0;
    slot.UnitCategory.clear();
}

void clearRosters(BattleSetup& setup) {
    setup.PlayerUnitCount = 0;
    setup.EnemyUnitCount = 0;
    for (UnitSlot& slot : setup.PlayerRoster.Slots)
        freeSlot(slot);
    for (UnitSlot& slot : setup.EnemyRoster.Slots)
        freeSlot(slot);
}

} // namespace torivane::setup
