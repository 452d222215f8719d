#include "RandomBattle.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace torivane::generation {

namespace {

// Whole numbers drawn from a generator seeded once from the random source: the source decides
// the battle, and one battle's draws are as good as a generator's.
class Draws {
public:
    explicit Draws(platform::RandomSource& random)
        : m_generator(static_cast<quint32>(random.nextUnit() * 4294967296.0)) {}
    // A whole number from 0 to n - 1.
    int below(int n) { return static_cast<int>(m_generator.bounded(static_cast<quint32>(n))); }
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }

private:
    QRandomGenerator m_generator;
};

std::vector<const setup::UnitType*> unitsOfKind(setup::UnitKind kind) {
    std::vector<const setup::UnitType*> units;
    for (const setup::UnitType& unit : setup::UnitCatalogue) {
        if (unit.Kind == kind)
            units.push_back(&unit);
    }
    return units;
}

int kindsIn(const std::vector<const setup::UnitType*>& units) {
    std::array<bool, setup::UnitKindCount> seen{};
    for (const setup::UnitType* unit : units)
        seen[static_cast<std::size_t>(unit->Kind)] = true;
    return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

constexpr int KindsInAnArmy = 3;

// A mixed army of `count` units: one of each of three kinds drawn, the rest drawn from all.
std::vector<const setup::UnitType*> mixedArmy(int count, Draws& draws) {
    std::vector<setup::UnitKind> kinds{setup::UnitKind::Infantry, setup::UnitKind::Missile,
                                       setup::UnitKind::Cavalry, setup::UnitKind::Artillery};
    draws.shuffle(kinds);
    std::vector<const setup::UnitType*> units;
    for (int i = 0; i < std::min(KindsInAnArmy, count); ++i) {
        const auto ofKind = unitsOfKind(kinds[static_cast<std::size_t>(i)]);
        units.push_back(ofKind[static_cast<std::size_t>(draws.below(int(ofKind.size())))]);
    }
    while (static_cast<int>(units.size()) < count) {
        units.push_back(&setup::UnitCatalogue[static_cast<std::size_t>(
            draws.below(static_cast<int>(setup::UnitCatalogue.size())))]);
    }
    draws.shuffle(units);
    return units;
}

// Within `percent` % of the larger of the two.
bool within(int a, int b, int percent) {
    return std::abs(a - b) * 100 <= percent * std::max(a, b);
}

// Changes units of `side`'s army, one at a time, each change bringing its soldiers nearer to
// `target`: at random while they are more than 1 % apart (and tries are left), then the best
// single change while they are not even. A change never leaves fewer than three kinds of unit.
void matchStrength(setup::Battle& battle, setup::Side side, int target, Draws& draws) {
    std::vector<const setup::UnitType*>& units = setup::armyOf(battle, side).units;
    const auto strength = [&] {
        return setup::armyStrength(battle, side);
    };
    const auto distance = [&] {
        return std::abs(strength() - target);
    };
    constexpr int Tries = 4000;
    for (int attempt = 0; attempt < Tries && !within(strength(), target, 1); ++attempt) {
        const auto at = static_cast<std::size_t>(draws.below(static_cast<int>(units.size())));
        const setup::UnitType* before = units[at];
        const int was = distance();
        units[at] = &setup::UnitCatalogue[static_cast<std::size_t>(
            draws.below(static_cast<int>(setup::UnitCatalogue.size())))];
        if (distance() >= was || kindsIn(units) < KindsInAnArmy)
            units[at] = before;
    }
    while (!evenStrength(strength(), target)) {
        int best = distance();
        std::pair<std::size_t, const setup::UnitType*> change{0, nullptr};
        for (std::size_t at = 0; at < units.size(); ++at) {
            const setup::UnitType* before = units[at];
            for (const setup::UnitType& unit : setup::UnitCatalogue) {
                units[at] = &unit;
                if (distance() < best && kindsIn(units) >= KindsInAnArmy) {
                    best = distance();
                    change = {at, &unit};
                }
            }
            units[at] = before;
        }
        if (!change.second)
            return; // as near as single changes get
        units[change.first] = change.second;
    }
}

std::vector<const setup::UnitType*> drawArmy(setup::Battle battle, setup::Side side, Draws& draws) {
    const setup::Side other =
        side == setup::Side::Player ? setup::Side::Enemy : setup::Side::Player;
    const int others = setup::unitCount(battle, other);
    const int count = others > 0 ? others : setup::armySizeLimit(battle);
    setup::armyOf(battle, side).units = mixedArmy(count, draws);
    if (others > 0)
        matchStrength(battle, side, setup::armyStrength(battle, other), draws);
    return setup::armyOf(battle, side).units;
}

} // namespace

bool evenStrength(int a, int b) {
    return within(a, b, 5);
}

std::vector<const setup::UnitType*> randomArmy(const setup::Battle& battle, setup::Side side,
                                               platform::RandomSource& random) {
    Draws draws(random);
    return drawArmy(battle, side, draws);
}

setup::Battle randomBattle(const setup::Battle& options, platform::RandomSource& random) {
    Draws draws(random);
    setup::Battle battle;
    battle.night = options.night;
    battle.unitSizeScale = options.unitSizeScale;
    battle.removeGenerals = options.removeGenerals;
    battle.map = &setup::BattleMap[static_cast<std::size_t>(
        draws.below(static_cast<int>(setup::BattleMap.size())))];
    const int clans = static_cast<int>(setup::FactionList.size());
    const int player = draws.below(clans);
    const int enemy = (player + 1 + draws.below(clans - 1)) % clans;
    battle.player.faction = &setup::FactionList[static_cast<std::size_t>(player)];
    battle.enemy.faction = &setup::FactionList[static_cast<std::size_t>(enemy)];
    battle.player.units = drawArmy(battle, setup::Side::Player, draws);
    battle.enemy.units = drawArmy(battle, setup::Side::Enemy, draws);
    return battle;
}

} // namespace torivane::generation
