#pragma once

#include "Tables.h"

#include <QString>

#include <optional>
#include <vector>

namespace torivane::generation {

// A battle as the window composes it, read back from a battle file that this tool wrote.
struct ComposedBattle {
    const setup::MapType* map = nullptr;
    QString playerFaction;
    QString enemyFaction;
    std::vector<const setup::UnitType*> playerUnits; // in slot order
    std::vector<const setup::UnitType*> enemyUnits;
    float unitSizeScale = 1.0f;
    bool removeGenerals = false;
    bool night = false;

    friend bool operator==(const ComposedBattle&, const ComposedBattle&) = default;
};

struct ReadBattle {
    std::optional<ComposedBattle> battle;
    QString error; // names the file and what is wrong with it, when there is no battle
};

// The unit sizes the window offers, as multipliers of the soldier counts.
using setup::UnitSizeScales;

// The largest battle file that is read: the largest this tool writes is some 15 kB.
inline constexpr qint64 BattleFileSizeLimit = 1024 * 1024;

// Reads the battle file of the last generation, "sekigahara_battle.xml" in the output folder
// of `dataFolder`. What the file cannot tell apart is read from the template archives that the
// generation left in the data folder: the night archive there means night, a map's terrain
// archive there means that map. A missing or malformed file, one larger than
// BattleFileSizeLimit (refused before it is read), or one that names a map, unit or faction this
// tool does not know, gives no battle and an error naming the file.
ReadBattle readLastBattle(const QString& dataFolder);

// The same for a battle file's bytes; `fileName` is only used in errors.
ReadBattle readBattleDocument(const QByteArray& document, const QString& fileName,
                              const QString& dataFolder);

} // namespace torivane::generation
