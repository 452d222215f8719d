#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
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

// Wine runs the Windows tests on Linux; a few Windows refusals it does not make.
inline bool runningUnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

// The system's own text for a Windows error, as the tool reports it.
inline QString windowsErrorText(DWORD error) {
    return qt_error_string(static_cast<int>(error));
}
#endif

} // namespace torivane::tests
