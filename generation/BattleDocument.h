#pragma once

#include "BattleSetup.h"
#include "RandomSource.h"

#include <QByteArray>

namespace torivane::generation {

// The whole battle document as UTF-8 bytes without byte-order mark, TAB-indented, CR LF
// lines. Draws one portrait number per general from `random`.
QByteArray composeBattleDocument(const setup::BattleSetup& setup, platform::RandomSource& random);

} // namespace torivane::generation
