#pragma once

#include "BattleReader.h"

#include <QByteArray>
#include <QString>

namespace torivane::generation {

inline const QString SavedBattleSuffix = QStringLiteral("torivane");

QByteArray saveBattleDocument(const ComposedBattle& battle,
                              const QByteArray& battleFileChecksum = {});
QByteArray battleFileChecksum(const QByteArray& battleFileBytes);
ReadBattle readSavedBattle(const QByteArray& document, const QString& fileName);
ReadBattle readSavedBattleFile(const QString& path);

} // namespace torivane::generation
