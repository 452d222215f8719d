#pragma once

#include "Battle.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace torivane::generation {

// A battle read from a file, or why it could not be read.
struct ReadBattle {
    std::optional<setup::Battle> battle;
    QString error; // names the file and what is wrong with it, when there is no battle
    // When there is a battle: what the file could not tell and what was taken instead, for the
    // player to read; empty when the file told everything.
    QString notice;
};

// The largest battle file or saved battle that is read: the largest this tool writes is some
// 15 kB. Larger files are refused before they are read.
inline constexpr qint64 BattleFileSizeLimit = 1024 * 1024;

// What the data folder tells of the battle file that the last generation wrote there: the
// template archives it installed.
struct InstalledArchives {
    bool night = false;                         // the night template is installed
    const setup::MapType* terrainMap = nullptr; // the map whose terrain archive is installed
};

// Reads a battle file that this tool wrote, from its bytes; `fileName` is only used in
// messages. A battle file does not say the time of day, nor which of the maps with the same
// battle file it was written for: `installed` tells them for the battle file of the last
// generation. Without it the battle is taken as a day battle on the first such map, and the
// notice says so. A malformed file, or one that names a map, unit or faction this tool does not
// know, gives no battle and an error naming the file.
ReadBattle readBattleDocument(const QByteArray& document, const QString& fileName,
                              const std::optional<InstalledArchives>& installed = std::nullopt);

} // namespace torivane::generation
