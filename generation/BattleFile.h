#pragma once

#include "BattleSetup.h"
#include "FileSystem.h"
#include "RandomSource.h"
#include "Result.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace torivane::generation {

inline const QString BattleFileName = QStringLiteral("sekigahara_battle.xml");
inline const QString InfoFileName = QStringLiteral("sekigahara_battleINFO.xml");
inline const QString NoBomFileName = QStringLiteral("sekigahara_battleNOBOM.xml");
inline const QString WithBomFileName = QStringLiteral("sekigahara_battleWITHBOM.xml");
inline const QString SecondFileName = QStringLiteral("sekigahara_battle2.xml");

// Names that earlier ways of making the battle file left in the output folder; each
// generation deletes them.
inline const std::array<QString, 4> StaleOutputNames{InfoFileName, NoBomFileName, WithBomFileName,
                                                     SecondFileName};

// Adds the battle file of the setup to `changes`: the document is composed, re-encoded as UTF-8
// without byte-order mark, and saved complete under a temporary name in `outputFolder` (which
// must exist) now; at the switch the stale outputs go and the new file takes the place of
// "sekigahara_battle.xml". The battle file of the last generation stays until then. A failure
// names the file and the system's reason. `written`, when given, receives the file's bytes.
platform::Result WriteBattleFile(platform::FileSwitch& changes, const setup::BattleSetup& setup,
                                 const QString& outputFolder, platform::RandomSource& random,
                                 QByteArray* written = nullptr);

} // namespace torivane::generation
