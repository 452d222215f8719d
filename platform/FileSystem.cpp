#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <filesystem>
#include <system_error>

namespace torivane::platform {

namespace {

QString quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

QString failureText(const char* what, const QString& path, const QString& reason) {
    return QLatin1String(what) + QLatin1Char(' ') + quoted(path) + QStringLiteral(": ") + reason;
}

// A name beside `path` that no file has yet; the leading dot keeps it out of casual view.
QString siblingTempName(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
    return joinPath(info.path(), QLatin1Char('.') + info.fileName() + QLatin1Char('.') + suffix +
                                     QStringLiteral(".tmp"));
}

// One atomic step that replaces any file at `to`; on failure `from` is removed and the reason
// is the system's own text.
Result renameOver(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    const bool renamed =
        ::MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                      reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    const QString reason =
        renamed ? QString() : qt_error_string(static_cast<int>(::GetLastError()));
#else
    std::error_code ec;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(),
                            QFileInfo(to).filesystemFilePath(), ec);
    const bool renamed = !ec;
    const QString reason = renamed ? QString() : QString::fromLocal8Bit(ec.message());
#endif
    if (!renamed) {
        QFile::remove(from);
        return Result::failure(failureText("Cannot write", to, reason));
    }
    return Result::success();
}

} // namespace

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool fileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

Result removeIfPresent(const QString& path) {
    if (!fileExists(path))
        return Result::success();
    QFile file(path);
    if (!file.remove())
        return Result::failure(failureText("Cannot delete", path, file.errorString()));
    return Result::success();
}

Result saveAtomically(const QString& path, QByteArrayView bytes) {
    const QString tempPath = siblingTempName(path);
    QFile file(tempPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Result::failure(failureText("Cannot write", path, file.errorString()));
    const qint64 written = file.write(bytes.data(), bytes.size());
    const bool flushed = written == bytes.size() && file.flush();
    if (!flushed) {
        const QString reason = file.errorString();
        file.close();
        file.remove();
        return Result::failure(failureText("Cannot write", path, reason));
    }
    file.close();
    return renameOver(tempPath, path);
}

Result readWholeFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(failureText("Cannot read", path, file.errorString()));
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result::failure(failureText("Cannot read", path, file.errorString()));
    return Result::success();
}

Result readWholeFile(const QString& path, QByteArray& bytes, qint64 largest) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(failureText("Cannot read", path, file.errorString()));
    if (file.size() > largest) {
        return Result::failure(
            failureText("Cannot read", path,
                        QStringLiteral("the file is larger than %1 bytes, too large to be a battle")
                            .arg(largest)));
    }
    bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return Result::failure(failureText("Cannot read", path, file.errorString()));
    return Result::success();
}

Result replaceFile(const QString& from, const QString& to) {
    return renameOver(from, to);
}

Result copyReplacing(const QString& from, const QString& to) {
    const QString tempPath = siblingTempName(to);
    QFile source(from);
    if (!source.copy(tempPath)) {
        return Result::failure(QStringLiteral("Cannot copy ") + quoted(from) +
                               QStringLiteral(" to ") + quoted(to) + QStringLiteral(": ") +
                               source.errorString());
    }
    return renameOver(tempPath, to);
}

Result createFolders(const QString& path) {
    std::error_code ec;
    std::filesystem::create_directories(QFileInfo(path).filesystemAbsoluteFilePath(), ec);
    if (ec)
        return Result::failure(
            failureText("Cannot create the folder", path, QString::fromLocal8Bit(ec.message())));
    return Result::success();
}

} // namespace torivane::platform
