#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace torivane::tests {

inline QString testDataPath(const QString& relative) {
    return QStringLiteral(TORIVANE_TEST_DATA "/") + relative;
}

inline QByteArray readTestData(const QString& relative) {
    QFile file(testDataPath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The first line in which two documents differ, for readable failures.
inline QByteArray firstDifference(const QByteArray& actual, const QByteArray& expected) {
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray left = i < a.size() ? a.at(i) : QByteArray("<end>");
        const QByteArray right = i < e.size() ? e.at(i) : QByteArray("<end>");
        if (left != right)
            return "line " + QByteArray::number(i + 1) + ": got [" + left + "] expected [" + right +
                   "]";
    }
    return {};
}

} // namespace torivane::tests
