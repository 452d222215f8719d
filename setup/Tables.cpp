#include "Tables.h"

#include <algorithm>

namespace torivane::setup {

const UnitType* findUnitByPicture(std::string_view picture) {
    const auto it = std::find_if(UnitCatalogue.begin(), UnitCatalogue.end(),
                                 [picture](const UnitType& u) { return u.Picture == picture; });
    return it == UnitCatalogue.end() ? nullptr : &*it;
}

const UnitType* findUnitByKey(QStringView unitKey) {
    const auto it =
        std::find_if(UnitCatalogue.begin(), UnitCatalogue.end(),
                     [unitKey](const UnitType& u) { return unitKey == toQString(u.UnitKey); });
    return it == UnitCatalogue.end() ? nullptr : &*it;
}

const FactionType* findFaction(QStringView key) {
    const auto it = std::find_if(FactionList.begin(), FactionList.end(),
                                 [key](const FactionType& f) { return key == toQString(f.Key); });
    return it == FactionList.end() ? nullptr : &*it;
}

const MapType& mapOf(const QString& caption) {
    for (const MapType& map : BattleMap) {
        if (caption == toQString(map.Caption))
            return map;
    }
    return BattleMap[0];
}

void setPendingUnit(BattleSetup& setup, const UnitType& unit) {
    setup.PendingUnitKey = toQString(unit.UnitKey);
    setup.PendingUnitSoldiers = unit.UnitSoldiers;
    setup.PendingUnitCategory = toQString(unit.UnitCategory);
}

void FillScriptNames(BattleSetup& setup) {
    for (std::size_t i = 0; i < SlotCount; ++i)
        setup.PlayerRoster.Slots[i].ScriptName = toQString(PlayerScriptNames[i]);
    for (std::size_t i = 0; i < SlotCount; ++i)
        setup.EnemyRoster.Slots[i].ScriptName = toQString(EnemyScriptNames[i]);
}

} // namespace torivane::setup
