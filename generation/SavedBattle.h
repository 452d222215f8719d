#pragma once

#include "BattleReader.h"

#include <QByteArray>
#include <QString>

namespace torivane::generation {

// A battle the player keeps, opens again or sends to a friend: a small JSON document in
// UTF-8, described field by field in the README ("Battle files").
inline const QString SavedBattleSuffix = QStringLiteral("torivane");
// The type of a saved battle's data, on the clipboard and on the Linux desktop.
inline const QString SavedBattleMimeType = QStringLiteral("application/x-torivane-battle");
// What the document's "format" says, so that no other JSON file is taken for a battle.
inline const QString SavedBattleFormat = QStringLiteral("torivane-battle");
// The version this Torivane writes and the newest it reads. A change that an older reader
// would misread raises it; optional fields that older readers may ignore do not.
inline constexpr int SavedBattleVersion = 1;

// A file name made of the battle, without suffix, for the Save dialog to propose: the clans and
// the map, as "Shimazu vs Tokugawa - Castle Siege"; what is not chosen yet is left out.
QString proposedName(const setup::Battle& battle);

// The SHA-256 of a battle file as 64 lower-case hexadecimal digits, as a saved battle
// records it.
QByteArray battleFileChecksum(const QByteArray& battleFileBytes);

// The document of a battle, indented, ending with a newline, its fields always in the same
// order: the same battle always gives the same bytes. A battle may be half composed (no
// factions, empty armies) but has a map, and its units are rows of the unit catalogue.
// `battleFileSha256`, when given (see battleFileChecksum), records the battle file that was
// generated from this battle.
QByteArray saveBattleDocument(const setup::Battle& battle, const QByteArray& battleFileSha256 = {});

// Reads a saved battle's bytes, all or nothing: either the whole battle, or no battle and an
// error that names the file (`fileName`, only used in errors) and what is wrong. Fields that
// this version does not know are ignored; a newer format version is refused. When
// `battleFileSha256` is given, it receives the recorded checksum of the battle file, in
// lower case, or is emptied when the document records none or is refused.
ReadBattle readSavedBattle(const QByteArray& document, const QString& fileName,
                           QByteArray* battleFileSha256 = nullptr);

// The same for a file: one over BattleFileSizeLimit is refused by its size before it is read,
// and a file that cannot be read gives the system's reason.
ReadBattle readSavedBattleFile(const QString& path, QByteArray* battleFileSha256 = nullptr);

} // namespace torivane::generation
