#pragma once

#include <QMetaType>

namespace torivane::tests {

// Each kind of step of the battle that undo takes back.
enum class Step {
    AddUnit,
    RemoveUnits,
    ClearArmy,
    Map,
    PlayerFaction,
    EnemyFaction,
    TimeOfDay,
    UnitSize,
    RemoveGenerals,
    GeneralsBackWithTrim,
    OpenBattle,
    Reset,
};
inline constexpr Step LastStep = Step::Reset;

inline const char* stepName(Step step) {
    switch (step) {
    case Step::AddUnit:
        return "adding a unit";
    case Step::RemoveUnits:
        return "removing units";
    case Step::ClearArmy:
        return "clearing an army";
    case Step::Map:
        return "the map";
    case Step::PlayerFaction:
        return "your faction";
    case Step::EnemyFaction:
        return "the enemy's faction";
    case Step::TimeOfDay:
        return "the time of day";
    case Step::UnitSize:
        return "the unit size";
    case Step::RemoveGenerals:
        return "removing the generals";
    case Step::GeneralsBackWithTrim:
        return "bringing the generals back, which trims";
    case Step::OpenBattle:
        return "opening a battle";
    case Step::Reset:
        return "a reset";
    }
    return "";
}

} // namespace torivane::tests

Q_DECLARE_METATYPE(torivane::tests::Step)
