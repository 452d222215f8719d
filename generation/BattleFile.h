#pragma once

#include "BattleSetup.h"
#include "RandomSource.h"
#include "Result.h"

#include <QString>

namespace torivane::generation {

inline const QString BattleFileName = QStringLiteral("sekigahara_battle.xml");
inline const QString InfoFileName = QStringLiteral("sekigahara_battleINFO.xml");
inline const QString NoBomFileName = QStringLiteral("sekigahara_battleNOBOM.xml");
inline const QString WithBomFileName = QStringLiteral("sekigahara_battleWITHBOM.xml");
inline const QString SecondFileName = QStringLiteral("sekigahara_battle2.xml");
// No battle file this tool writes comes near this size; a larger file is refused unread.
inline constexpr qint64 LargestBattleFile = 1024 * 1024;

// Writes "sekigahara_battle.xml" into `outputFolder` (which must exist) for the setup: UTF-8
// without byte-order mark. The document is first saved as the INFO file, re-encoded with a
// byte-order mark into the WITHBOM file, which is stripped of the mark and then renamed over
// the final name; the INFO file and older leftovers are removed. Each step replaces its file as
// a whole, so the battle file of the last generation stays as it was until the new one takes
// its place complete. On failure the setup is untouched, nothing half-made is left, and the
// result names the file and the system's reason.
platform::Result WriteBattleFile(const setup::BattleSetup& setup, const QString& outputFolder,
                                 platform::RandomSource& random);

} // namespace torivane::generation
