// Replays the inputs of a fuzz target in the normal test run: its seeds and the inputs kept in
// its regressions folder, each through the same function as the fuzzer. An input passes when
// the call returns: no crash, no failed check, no sanitizer's report in a sanitized build.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

class ReplayFuzzInputs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void input_data() {
        QTest::addColumn<QString>("path");
        int inputs = 0;
        for (const QString& folder : QStringLiteral(TORIVANE_FUZZ_INPUTS).split(QLatin1Char('|'))) {
            QStringList files;
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
            for (const QString& file : files) {
                QTest::newRow(qPrintable(QDir(folder).dirName() + QLatin1Char('/') +
                                         QDir(folder).relativeFilePath(file)))
                    << file;
                ++inputs;
            }
        }
        QVERIFY2(inputs > 0, "a fuzz target without seeds");
    }

    void input() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())),
                 0);
    }
};

QTEST_GUILESS_MAIN(ReplayFuzzInputs)
#include "Replay.moc"
