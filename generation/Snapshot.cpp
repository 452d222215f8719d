#include "Snapshot.h"

#include <algorithm>

namespace torivane::generation {

namespace {

// Fills the lowest slots with the army's units, in order, and returns how many there are.
std::int16_t fillSlots(setup::ArmyRoster& roster, const setup::Army& army) {
    const std::size_t count = std::min<std::size_t>(army.units.size(), setup::SlotCount);
    for (std::size_t i = 0; i < count; ++i) {
        const setup::UnitType& unit = *army.units[i];
        setup::UnitSlot& slot = roster.Slots[i];
        slot.UnitKey = setup::toQString(unit.UnitKey);
        slot.UnitSoldiers = unit.UnitSoldiers;
        slot.UnitCategory = setup::toQString(unit.UnitCategory);
    }
    return static_cast<std::int16_t>(count);
}

QString factionKey(const setup::Army& army) {
    return army.faction ? setup::toQString(army.faction->Key) : QString();
}

} // namespace

setup::BattleSetup takeSnapshot(const setup::Battle& battle, const QString& generalName) {
    Q_ASSERT(battle.map);
    setup::BattleSetup setup;
    setup.SelectedMap = battle.map ? battle.map : &setup::BattleMap[0];
    setup.UnitSizeScale = battle.unitSizeScale;
    setup.RemoveGenerals = battle.removeGenerals;
    setup.GeneralName = generalName;
    setup.PlayerUnitTotal = fillSlots(setup.PlayerRoster, battle.player);
    setup.EnemyUnitTotal = fillSlots(setup.EnemyRoster, battle.enemy);
    setup.PlayerFaction = factionKey(battle.player);
    setup.EnemyFaction = factionKey(battle.enemy);
    setup::FillScriptNames(setup);
    return setup;
}

} // namespace torivane::generation
