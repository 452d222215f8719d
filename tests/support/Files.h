#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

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

} // namespace torivane::tests
