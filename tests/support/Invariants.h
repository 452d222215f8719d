#pragma once

#include "Battle.h"
#include "Tables.h"

#include <QString>

#include <algorithm>

namespace torivane::tests {

// The rules a battle value can still break: each army within its limit, and its map, clans and
// units rows of their tables. An empty text when all hold.
inline QString brokenRule(const setup::Battle& battle) {
    const auto inTable = [](const auto& table, const auto* row) {
        return std::any_of(table.begin(), table.end(), [row](const auto& r) { return &r == row; });
    };
    if (battle.map && !inTable(setup::BattleMap, battle.map))
        return QStringLiteral("the map is no row of the map table");
    if (std::find(setup::UnitSizeScales.begin(), setup::UnitSizeScales.end(),
                  battle.unitSizeScale) == setup::UnitSizeScales.end())
        return QStringLiteral("the unit size is none of the sizes");
    for (const setup::Side side : {setup::Side::Player, setup::Side::Enemy}) {
        const setup::Army& army = setup::armyOf(battle, side);
        if (setup::unitCount(battle, side) > setup::armySizeLimit(battle))
            return QStringLiteral("%1 units over a limit of %2")
                .arg(setup::unitCount(battle, side))
                .arg(setup::armySizeLimit(battle));
        if (army.faction && !inTable(setup::FactionList, army.faction))
            return QStringLiteral("a faction is no row of the faction list");
        for (const setup::UnitType* unit : army.units) {
            if (!inTable(setup::UnitCatalogue, unit))
                return QStringLiteral("a unit is no row of the unit table");
        }
    }
    return {};
}

} // namespace torivane::tests
