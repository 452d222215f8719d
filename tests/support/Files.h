#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>

#include <csignal>
#endif

namespace torivane::tests {

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every file and folder under `folder`, hidden ones too, each file with its size and a digest
// of its content, sorted: what an operation that fails must leave as it found it.
inline QStringList folderSnapshot(const QString& folder) {
    QStringList entries;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = root.relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            entries << name + QLatin1Char('/');
            continue;
        }
        QFile file(it.filePath());
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>";
        entries << QStringLiteral("%1 (%2 bytes, %3)")
                       .arg(name)
                       .arg(content.size())
                       .arg(QString::fromLatin1(
                           QCryptographicHash::hash(content, QCryptographicHash::Sha1)
                               .toHex()
                               .left(12)));
    }
    entries.sort();
    return entries;
}

#ifndef Q_OS_WIN
// Limits the size of the files this process writes while it lasts, as a full disk would: a
// write beyond it fails with "File too large" instead of raising a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};
#endif

// A folder that everyone may enter and read, and that only its owner may change when
// `writable`. Tests drop to an ordinary user to meet the read-only case (see Unprivileged).
inline void setFolderWritable(const QString& folder, bool writable) {
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (writable)
        permissions |= QFile::WriteOwner;
    QFile::setPermissions(folder, permissions);
}

#ifdef Q_OS_WIN
// Holds a file open without sharing it, as the game holds its archives and battle file while
// it runs: Windows then refuses to delete, replace or open it.
class HeldOpen {
public:
    explicit HeldOpen(const QString& path)
        : m_handle(::CreateFileW(
              reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
              GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() {
        if (isOpen())
            ::CloseHandle(m_handle);
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

// Sets or clears the read-only attribute, which Windows honours for deleting and replacing.
inline void setReadOnlyAttribute(const QString& path, bool readOnly) {
    const QString nativePath = QDir::toNativeSeparators(path);
    const auto native = reinterpret_cast<const wchar_t*>(nativePath.utf16());
    const DWORD attributes = ::GetFileAttributesW(native);
    QVERIFY2(attributes != INVALID_FILE_ATTRIBUTES, qPrintable(nativePath));
    QVERIFY2(::SetFileAttributesW(native, readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                                   : attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)),
             qPrintable(nativePath));
}

// Runs `action` while Windows refuses to delete or replace the file: held open by another
// program (`heldOpen`), or marked read-only.
template <typename Action>
void whileLocked(const QString& path, bool heldOpen, Action&& action) {
    if (heldOpen) {
        HeldOpen holder(path);
        QVERIFY(holder.isOpen());
        action();
    } else {
        setReadOnlyAttribute(path, true);
        action();
        setReadOnlyAttribute(path, false);
    }
}

// The system's own text for a Windows error, as the tool reports it.
inline QString windowsErrorText(DWORD error) {
    return qt_error_string(static_cast<int>(error));
}
#endif

} // namespace torivane::tests
