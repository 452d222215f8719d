/*
 * Checks the XML battle document that composeBattleDocument builds from a battle setup and a
 * random source. Golden rows compare whole documents byte for byte against stored files. Other
 * tests compose one battle with makeBattle, change one input, then count exact substrings or parse
 * the result with QXmlStreamReader. A PortraitSequence or FixedUnit is the random source, so each
 * test fixes the portrait draws and how many are made.
 */
#include "BattleDocument.h"

#include "support/Battles.h"
#include "support/FakeRandom.h"
#include "support/Golden.h"
#include "support/GoldenBattles.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace torivane;
using namespace torivane::tests;
using generation::composeBattleDocument;

namespace {

// Composes with a PortraitSequence over the given values. The default holds two values, which
// covers the two draws made when generals are kept.
QByteArray compose(const setup::BattleSetup& battle, QList<int> portraits = {0, 0}) {
    PortraitSequence random(std::move(portraits));
    return composeBattleDocument(battle, random);
}

// The text of the first element with this name, decoded.
QString elementText(const QByteArray& document, const QString& name) {
    QXmlStreamReader xml(document);
    // Scans tokens up to the first start element with this name, and readElementText returns its
    // content with entity and character references resolved. With no such element, or after a
    // parse error, the loop ends and an empty string comes back.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            return xml.readElementText();
    }
    return {};
}

} // namespace

class TestBattleDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row names a stored golden file, the battle it was made from, and the portrait values to
    // draw.
    void golden_data() {
        QTest::addColumn<QString>("golden");
        QTest::addColumn<setup::Battle>("battle");
        QTest::addColumn<QList<int>>("portraits");
        for (const GoldenBattle& golden : goldenBattles())
            QTest::newRow(golden.name) << golden.file << golden.battle << golden.portraits;
    }

    void golden() {
        QFETCH(QString, golden);
        QFETCH(setup::Battle, battle);
        QFETCH(QList<int>, portraits);

        // takeSnapshot turns the row's battle into the setup that composeBattleDocument takes,
        // using the general name given here, so the output can match the stored file.
        PortraitSequence random(portraits);
        const QByteArray actual = composeBattleDocument(
            generation::takeSnapshot(battle, QStringLiteral("Ishida Mitsunari")), random);
        const QByteArray expected = readTestData(QStringLiteral("battles/") + golden);
        // Stops at once on an unreadable golden file, instead of reporting it only as a byte
        // difference.
        QVERIFY(!expected.isEmpty());
        QVERIFY2(actual == expected, firstDifference(actual, expected).constData());
        // One draw per general, none without them.
        QCOMPARE(random.draws(), battle.removeGenerals ? 0 : 2);
    }

    void mapVariants() {
        const auto document = [](const QString& map) {
            return compose(makeBattle(map, 1.0f, false, PlayerExample, EnemyExample));
        };
        // A map name with the suffix must compose to the same bytes as the plain name, while
        // another map must change the document.
        const QByteArray sekigahara = document(QStringLiteral("Sekigahara"));
        QCOMPARE(document(QStringLiteral("Sekigahara - Flatlands")), sekigahara);
        QVERIFY(document(QStringLiteral("Castle Siege")) != sekigahara);
    }

    void soldiersAcrossUnitSizes_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("unit");
        // The expected counts are 40 soldiers for a general and 200 for a unit, times the scale.
        // For example, 1.5 gives 60 and 300, and 0.25 gives 10 and 50.
        QTest::newRow("25%") << 0.25f << "10"
                             << "50";
        QTest::newRow("50%") << 0.5f << "20"
                             << "100";
        QTest::newRow("75%") << 0.75f << "30"
                             << "150";
        QTest::newRow("100%") << 1.0f << "40"
                              << "200";
        QTest::newRow("150%") << 1.5f << "60"
                              << "300";
        QTest::newRow("200%") << 2.0f << "80"
                              << "400";
        QTest::newRow("300%") << 3.0f << "120"
                              << "600";
    }

    void soldiersAcrossUnitSizes() {
        QFETCH(float, scale);
        QFETCH(QString, general);
        QFETCH(QString, unit);
        const QByteArray document =
            compose(makeBattle(QStringLiteral("Sekigahara"), scale, false,
                               {QStringLiteral("ImgAshKatana")}, {QStringLiteral("ImgAshSpear")}));
        // Each general's count is matched together with the script name that follows it, so both
        // elements are checked on their own. The unit count is matched alone, and the one unit on
        // each side gives two hits.
        const QByteArray generals = "num_soldiers=\"" + general.toLatin1() + "\" script_name=\"";
        QCOMPARE(document.count(generals + "Mitsunari\">"), 1);
        QCOMPARE(document.count(generals + "Ieyasu\">"), 1);
        QCOMPARE(document.count("num_soldiers=\"" + unit.toLatin1() + "\""), 2);
    }

    void portraitNames_data() {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("file");
        // A draw in [0, 1) becomes a portrait number from 0 to 79, written with three digits.
        // 9.99/80 stays at 009 and 10/80 gives 010, so the number is taken down, not rounded. A
        // draw just below 1 gives 079.
        QTest::newRow("0") << 0.0 << "000";
        QTest::newRow("9") << 9.99 / 80.0 << "009";
        QTest::newRow("10") << 10.0 / 80.0 << "010";
        QTest::newRow("42") << 42.5 / 80.0 << "042";
        QTest::newRow("79") << 0.9999999999 << "079";
    }

    void portraitNames() {
        QFETCH(double, draw);
        QFETCH(QString, file);
        // FixedUnit is built from one value, and the test expects both generals' portraits to name
        // the same file.
        FixedUnit random(draw);
        const QByteArray document = composeBattleDocument(
            makeBattle(QStringLiteral("Sekigahara"), 1.0f, false, PlayerExample, EnemyExample),
            random);
        const QByteArray line = "<portrait>data/UI/Portraits/japanese/cards/general/old/" +
                                file.toLatin1() + ".tga</portrait>";
        QCOMPARE(document.count(line), 2);
    }

    void generalNamesReachTheFileAsWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("element");
        // Each XML special character is written as its entity, and non-ASCII text is written as
        // UTF-8 bytes.
        QTest::newRow("ASCII") << "hiroshi" << QByteArray("<name>hiroshi</name>");
        QTest::newRow("ampersand") << "Tom & Jerry" << QByteArray("<name>Tom &amp; Jerry</name>");
        QTest::newRow("markup") << "<b>\"o'k\"</b>"
                                << QByteArray(
                                       "<name>&lt;b&gt;&quot;o&apos;k&quot;&lt;/b&gt;</name>");
        QTest::newRow("umlaut") << "Jürgen" << QByteArray("<name>J\xC3\xBCrgen</name>");
        QTest::newRow("CJK") << "山田" << QByteArray("<name>\xE5\xB1\xB1\xE7\x94\xB0</name>");
    }

    void generalNamesReachTheFileAsWritten() {
        QFETCH(QString, name);
        QFETCH(QByteArray, element);
        setup::BattleSetup battle =
            makeBattle(QStringLiteral("Castle Siege"), 1.0f, false, PlayerExample, EnemyExample);
        battle.GeneralName = name;
        const QByteArray document = compose(battle);
        QCOMPARE(document.count(element), 1);
        // The other side's name element stays as it was, so the player's name lands in exactly one
        // place.
        QCOMPARE(document.count("<name>Tokugawa Ieyasu</name>"), 1);
        // Well-formed, and the name reads back as it was given.
        QCOMPARE(elementText(document, QStringLiteral("name")), name);
        // Reading every token to the end shows that the whole document is well-formed, not only
        // the name element.
        QXmlStreamReader xml(document);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    // Text that XML cannot hold never breaks the file: what XML 1.0 forbids is left out, and
    // TAB, CR and LF are written as references, so that the name stays on its line.
    void textThatCannotBreakTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("readBack");
        // Forbidden control characters are dropped while the printable characters around them
        // stay, so an escape sequence loses only its control character.
        QTest::newRow("control characters")
            << QStringLiteral("Ishi\u0001da\u001B[0m Mitsu\u0008nari")
            << QByteArray("<name>Ishida[0m Mitsunari</name>") << "Ishida[0m Mitsunari";
        // fromUtf16 with an explicit length of 3 keeps the embedded NUL inside the string.
        QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << QByteArray("<name>ab</name>")
                             << "ab";
        // CR and LF are written as character references, so a parser reads them back unchanged
        // instead of normalizing line ends.
        QTest::newRow("TAB, CR and LF")
            << "a\tb\r\nc\rd" << QByteArray("<name>a&#9;b&#13;&#10;c&#13;d</name>")
            << "a\tb\r\nc\rd";
        QTest::newRow("unpaired surrogates")
            << QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00)
            << QByteArray("<name>x</name>") << "x";
        QTest::newRow("non-characters U+FFFE and U+FFFF")
            << QStringLiteral("a\uFFFEb\uFFFF") << QByteArray("<name>ab</name>") << "ab";
        // A character beyond the basic plane, DEL and C1 controls are all allowed in XML 1.0, so
        // they reach the file as UTF-8 and read back as given.
        QTest::newRow("beyond the basic plane, DEL and C1 kept")
            << QStringLiteral("\U0001F3EF\u007F\u0085")
            << QByteArray("<name>\xF0\x9F\x8F\xAF\x7F\xC2\x85</name>")
            << QStringLiteral("\U0001F3EF\u007F\u0085");
    }

    void textThatCannotBreakTheFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, element);
        QFETCH(QString, readBack);
        setup::BattleSetup battle =
            makeBattle(QStringLiteral("Sekigahara"), 1.0f, false, PlayerExample, EnemyExample);
        battle.GeneralName = name;
        const QByteArray document = compose(battle);
        QCOMPARE(document.count(element), 1);
        QXmlStreamReader xml(document);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(elementText(document, QStringLiteral("name")), readBack);
    }

    void enemyAllianceIgnoresTheGeneralName() {
        setup::BattleSetup battle =
            makeBattle(QStringLiteral("Sekigahara"), 1.0f, false, PlayerExample, EnemyExample);
        // The enemy section runs from the enemy alliance's opening tag to the end of the document.
        // Renaming the player's general must leave it byte for byte the same.
        const auto enemySection = [](const QByteArray& document) {
            return document.mid(document.indexOf("<alliance id=\"1\">"));
        };
        const QByteArray before = enemySection(compose(battle));
        battle.GeneralName = QStringLiteral("Someone Else");
        QCOMPARE(enemySection(compose(battle)), before);
    }
};

QTEST_GUILESS_MAIN(TestBattleDocument)
#include "tst_battle_document.moc"
