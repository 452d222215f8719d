#include "NumberText.h"
#include "UnitBlocks.h"

#include "support/Battles.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <string>

using namespace torivane;
using namespace torivane::tests;
using generation::LineWriter;
using generation::SingleToText;
using generation::writeUnitBlocks;

class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void singleToText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative with fraction") << -667.81f << QStringLiteral("-667.81");
        QTest::newRow("one decimal") << 2.3f << QStringLiteral("2.3");
        QTest::newRow("below one") << 0.05f << QStringLiteral("0.05");
        QTest::newRow("whole") << 160.0f << QStringLiteral("160");
        QTest::newRow("51.2999992 rounds to 51.3") << 51.3f << QStringLiteral("51.3");
        QTest::newRow("two decimals") << 314.15f << QStringLiteral("314.15");
        QTest::newRow("smallest in the file") << 0.01f << QStringLiteral("0.01");
        QTest::newRow("largest in the file") << 10000.0f << QStringLiteral("10000");
        QTest::newRow("seven digits kept") << 1234567.0f << QStringLiteral("1234567");
        QTest::newRow("eighth digit rounded") << 12345678.0f << QStringLiteral("12345680");
        QTest::newRow("zero") << 0.0f << QStringLiteral("0");
        QTest::newRow("negative zero") << -0.0f << QStringLiteral("0");
        QTest::newRow("negative below one") << -0.25f << QStringLiteral("-0.25");
        // Single-precision sums, as the placement makes them: the single nearest to -82.3 lies
        // just below it, which the seventh digit shows once the sum is below 10.
        QTest::newRow("castle siege enemy slot 18")
            << (-82.3f + 76.0f) << QStringLiteral("-6.300003");
        QTest::newRow("castle siege enemy slot 19")
            << (-82.3f + 80.0f) << QStringLiteral("-2.300003");
        QTest::newRow("castle siege enemy slot 17") << (-82.3f + 72.0f) << QStringLiteral("-10.3");
        QTest::newRow("sekigahara slot 19") << (-667.81f + 100.0f) << QStringLiteral("-567.81");
    }

    void singleToText() {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(SingleToText(value)), expected);
    }

    // The placement adds in single precision, as the numbers of the battle file require: the
    // castle-siege enemy's 19th and 20th units stand at -82.3 + 76 and -82.3 + 80, which in
    // double precision would read "-6.3" and "-2.3".
    void placementAddsInSinglePrecision() {
        const setup::BattleSetup battle =
            makeBattle(QStringLiteral("Castle Siege"), 1.0f, true, {QStringLiteral("ImgAshSpear")},
                       cataloguePictures(0, 20));
        std::string text;
        LineWriter out(text);
        writeUnitBlocks(out, battle.EnemyRoster, battle.EnemyUnitTotal, battle.UnitSizeScale,
                        battle.SelectedMap->EnemyPlacement);
        QList<QByteArray> positions;
        for (const QByteArray& line : QByteArray::fromStdString(text).split('\n')) {
            if (line.contains("<position "))
                positions << line;
        }
        QCOMPARE(positions.size(), 20);
        QCOMPARE(positions.at(18).trimmed(), QByteArray(R"(<position x="-6.300003" y="416.7"/>)"));
        QCOMPARE(positions.at(19).trimmed(), QByteArray(R"(<position x="-2.300003" y="420.7"/>)"));
    }

    void decimalCommaLocaleIsIgnored() {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        const std::string restore = previous ? previous : "C";
        // A German locale by its POSIX name, or by the names the Windows C runtime knows.
        bool german = false;
        for (const char* name : {"de_DE.UTF-8", "German_Germany.1252", "de-DE", "deu"})
            german = german || std::setlocale(LC_ALL, name) != nullptr;
        QVERIFY2(german, "the de_DE.UTF-8 locale must be installed (the test script generates it)");
        QCOMPARE(*std::localeconv()->decimal_point, ',');
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

        const std::string text = SingleToText(51.3f);
        const std::string negative = SingleToText(-667.81f);

        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, restore.c_str());
        QCOMPARE(QString::fromStdString(text), QStringLiteral("51.3"));
        QCOMPARE(QString::fromStdString(negative), QStringLiteral("-667.81"));
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
