#include "BattleSetup.h"

#include <QList>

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

void FillScriptNames(BattleSetup& setup) {
    for (std::size_t i = 0; i < SlotCount; ++i)
        setup.PlayerRoster.Slots[i].ScriptName = toQString(PlayerScriptNames[i]);
    for (std::size_t i = 0; i < SlotCount; ++i)
        setup.EnemyRoster.Slots[i].ScriptName = toQString(EnemyScriptNames[i]);
}

} // namespace torivane::setup
