#pragma once

#include "Tables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace torivane::setup {

// One place in an army as the battle file has it. A slot with an empty UnitKey is free.
struct UnitSlot {
    QString UnitKey;
    QString UnitCategory;
    std::int16_t UnitSoldiers = 0;
    QString ScriptName;
};

// One side's units as the battle file has them: filled slots are always slots 0 to total - 1.
struct ArmyRoster {
    std::array<UnitSlot, SlotCount> Slots;
};

// What the battle-file writer reads: a battle laid out in the battle file's terms, with its
// units in slots, their script names, and the totals the writer emits. The generation makes it
// from the battle being composed (takeSnapshot), once per generation, and nothing changes it
// afterwards.
struct BattleSetup {
    std::int16_t PlayerUnitTotal = 0;
    std::int16_t EnemyUnitTotal = 0;
    QString PlayerFaction;
    QString EnemyFaction;
    float UnitSizeScale = 1.0f;
    bool RemoveGenerals = false;
    QString GeneralName;
    ArmyRoster PlayerRoster;
    const MapType* SelectedMap = &BattleMap[0];
    ArmyRoster EnemyRoster;
};

// Writes the script name of all 20 slots of both armies, free slots included.
void FillScriptNames(BattleSetup& setup);

inline const QString DefaultGeneralName = QStringLiteral("Ishida Mitsunari");
inline constexpr int MaxLoginNameLength = 24;

// The player's general is named after the login name when it has 1 to 24 characters;
// an empty, unavailable or longer name gives the default general.
QString generalNameFromLogin(const std::optional<QString>& loginName);

} // namespace torivane::setup
