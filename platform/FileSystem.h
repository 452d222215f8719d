#pragma once

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace torivane::platform {

// Joins a folder and a file or folder name with the platform's separator.
QString joinPath(const QString& folder, const QString& name);

// True when the path names an ordinary file (folders do not count).
bool fileExists(const QString& path);

// Deletes the file if it is there; a missing file is not an error.
Result removeIfPresent(const QString& path);

// Replaces the file at `path` with `bytes` as a whole: the bytes go to a new file beside it,
// which is flushed to the disk and only then renamed over the final name, and the rename is
// made durable too. A failure, a crash or a power cut leaves the old file or the new one, never
// a truncated one. What an interrupted earlier save of `path` left beside it is removed first.
// A file that Windows would not let be replaced (a read-only one) is refused before anything is
// written, whatever the file system beneath says.
Result saveAtomically(const QString& path, QByteArrayView bytes);

// Deletes what interrupted saves and switches of `path` (saveAtomically, FileSwitch) left
// beside it: a new file not yet renamed, or an old one set aside. They carry the file's name
// and a mark of this tool, so no other file is ever touched. A leftover that cannot be deleted
// stays until the next time.
void removeLeftovers(const QString& path);

// Reads the whole file into `bytes`, unless it holds more than `sizeLimit` bytes: such a file is
// refused before it is read, with a reason that names the limit.
Result readSmallFile(const QString& path, qint64 sizeLimit, QByteArray& bytes);

// Reads the whole file into `bytes`, whatever its size.
Result readWholeFile(const QString& path, QByteArray& bytes);
// The same, but a file of more than `largest` bytes is refused before it is read.
Result readWholeFile(const QString& path, QByteArray& bytes, qint64 largest);

// Changes to several files that take effect together or not at all. Each new content is made
// complete first, under a temporary name beside its file, while nothing visible changes. The
// switch then carries the changes out in the order they were prepared: an existing file is set
// aside under a temporary name, the new one takes its place. If a step fails, the steps before
// it are undone, so that every file is as it was, and the failure is returned. Only once every
// change has taken effect are the files set aside deleted. The last change, when it replaces a
// file, renames the new one over it in one step: nothing after it can fail.
// Prepared content that is never switched is removed when the object goes.
class FileSwitch {
public:
    FileSwitch() = default;
    FileSwitch(const FileSwitch&) = delete;
    FileSwitch& operator=(const FileSwitch&) = delete;
    ~FileSwitch();

    // `path` is to hold a copy of the file `source`; the copy is made now.
    Result prepareCopy(const QString& source, const QString& path);
    // `path` is to hold `bytes`; they are written now.
    Result prepareWrite(const QString& path, QByteArrayView bytes);
    // `path` is to be gone, if it is an ordinary file when the switch comes.
    void prepareRemoval(const QString& path);

    Result switchOver();

private:
    struct Change {
        QString path;
        QString prepared; // the new content under its temporary name; empty for a removal
    };
    std::vector<Change> m_changes;
};

// Creates the folder and any missing folders above it; one that exists already is fine.
Result createFolders(const QString& path);

} // namespace torivane::platform
