#pragma once

#include "UiHarness.h"

#include "BattleSetup.h"
#include "Widgets.h"

#include <QString>

namespace torivane::tests {

// The rules that hold between the battle being composed and the window after every click.
inline QString brokenInvariant(const UiHarness& tool) {
    const setup::BattleSetup& battle = tool.battle;
    if (battle.ArmySizeLimit != (battle.RemoveGenerals ? 20 : 19))
        return QStringLiteral("limit does not follow the generals");
    for (const auto side : {setup::Side::Player, setup::Side::Enemy}) {
        const int count = setup::countOf(battle, side);
        if (count < 0 || count > battle.ArmySizeLimit || battle.ArmySizeLimit > 20)
            return QStringLiteral("count %1 outside 0..%2").arg(count).arg(battle.ArmySizeLimit);
        const QStringList entries =
            tool.entries(side == setup::Side::Player ? "ListGood" : "ListBad");
        if (entries.size() != count)
            return QStringLiteral("%1 list entries for a count of %2")
                .arg(entries.size())
                .arg(count);
        const setup::ArmyRoster& roster = setup::rosterOf(battle, side);
        for (int i = 0; i < setup::SlotCount; ++i) {
            const setup::UnitSlot& slot = roster.Slots[static_cast<std::size_t>(i)];
            if (i < count && (slot.UnitKey.isEmpty() || slot.UnitKey != entries.at(i)))
                return QStringLiteral("slot %1 does not match its list entry").arg(i);
            if (i >= count &&
                (!slot.UnitKey.isEmpty() || !slot.UnitCategory.isEmpty() || slot.UnitSoldiers != 0))
                return QStringLiteral("slot %1 is not free").arg(i);
        }
    }
    const int shown = setup::countOf(battle, setup::targetedSide(battle));
    const QString counter = (battle.TargetIsPlayerArmy ? QStringLiteral("Your Army %1/%2")
                                                       : QStringLiteral("Enemy Army %1/%2"))
                                .arg(shown)
                                .arg(battle.ArmySizeLimit);
    if (tool.caption("LabelWho") != counter)
        return QStringLiteral("counter reads \"%1\", not \"%2\"")
            .arg(tool.caption("LabelWho"), counter);
    const bool youFramed = tool.widget<ui::PictureButton>("ImageYou")->hasBorder();
    const bool enemyFramed = tool.widget<ui::PictureButton>("ImageEnemy")->hasBorder();
    if (youFramed == enemyFramed || youFramed != battle.TargetIsPlayerArmy)
        return QStringLiteral("side pictures do not show the targeted side");
    return {};
}

} // namespace torivane::tests
