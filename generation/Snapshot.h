#pragma once

#include "BattleSetup.h"

#include <QString>

namespace torivane::generation {

// What the window provides at generation time.
struct WindowChoices {
    int playerListEntries = 0;
    int enemyListEntries = 0;
    QString playerFaction;
    QString enemyFaction;
};

// Takes the counts, totals and factions from the window's choices and fills the script names
// of both armies, ready for WriteBattleFile.
void takeSnapshot(setup::BattleSetup& setup, const WindowChoices& choices);

} // namespace torivane::generation
