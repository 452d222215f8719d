#pragma once

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace torivane::platform {

// Joins a folder and a file or folder name with the platform's separator.
QString joinPath(const QString& folder, const QString& name);

// True when the path names an ordinary file (folders do not count).
bool fileExists(const QString& path);

// Deletes the file if it is there; a missing file is not an error.
Result removeIfPresent(const QString& path);

// Replaces the file at `path` with `bytes` as a whole: the bytes go to a new file beside it,
// which is then renamed over the final name, so a failure never leaves a truncated file.
Result saveAtomically(const QString& path, QByteArrayView bytes);

Result readWholeFile(const QString& path, QByteArray& bytes);
// The same, but a file of more than `largest` bytes is refused before it is read.
Result readWholeFile(const QString& path, QByteArray& bytes, qint64 largest);

// Renames `from` over `to` in one step, replacing any file there; `from` is gone either way.
Result replaceFile(const QString& from, const QString& to);

// Copies `from` over `to`, replacing any file there, as a whole.
Result copyReplacing(const QString& from, const QString& to);

// Creates the folder and any missing folders above it; one that exists already is fine.
Result createFolders(const QString& path);

} // namespace torivane::platform
