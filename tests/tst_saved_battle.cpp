/*
 * Tests for writing a Battle to a JSON document with saveBattleDocument and reading it back with
 * readSavedBattle, which returns a ReadBattle holding either a battle or an error text.
 * readSavedBattleFile reads the bytes from disk first and refuses files over BattleFileSizeLimit.
 * The tests cover round trips over a grid of battles, a byte-exact golden file, the checksum
 * function, documents written differently that must still be accepted, and a table of refusals
 * with their exact messages. Each reading test seeds the checksum output with "stale" or leaves it
 * empty, and requires it to be empty whenever no checksum is read.
 */
#include "SavedBattle.h"

#include "support/Battles.h"
#include "support/Golden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <utility>

using namespace torivane;
using namespace torivane::tests;
using generation::ReadBattle;
using generation::readSavedBattle;
using generation::readSavedBattleFile;
using generation::saveBattleDocument;
using setup::Battle;

namespace {

// Used only as the name the reader puts into its messages, which refusal builds the same way.
const QString FileName = QStringLiteral("/home/friend/Battles/Castle at night.torivane");

// The SHA-256 of "abc".
const QByteArray AbcSha256 = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// Wraps any index around the catalogue, so that index catalogue-size yields the first unit again
// and every index names a real unit.
const setup::UnitType* unit(std::size_t index) {
    return &setup::UnitCatalogue[index % setup::UnitCatalogue.size()];
}

// The battle of the golden file.
Battle exampleBattle() {
    // removeGenerals keeps its default here, which the golden document writes as false.
    Battle battle;
    battle.map = &setup::BattleMap[1];
    battle.player.faction = setup::findFaction(QStringLiteral("shimazu"));
    battle.enemy.faction = setup::findFaction(QStringLiteral("takeda"));
    for (const char* key : {"Inf_Sword_Katana_Samurai", "Cav_Spear_Yari_Cavalry",
                            "Inf_Sword_Katana_Samurai", "Art_Large_Shafted_Fire_Rockets_Hojo"})
        battle.player.units.push_back(setup::findUnitByKey(QString::fromLatin1(key)));
    for (const char* key : {"Inf_Missile_Matchlock_Ashigaru", "Inf_Heavy_Onna_Bushi"})
        battle.enemy.units.push_back(setup::findUnitByKey(QString::fromLatin1(key)));
    // Saved as "unitSize": 150, a whole percentage, which the unit-size rows rely on.
    battle.unitSizeScale = 1.5f;
    battle.night = true;
    return battle;
}

// The expected error: the file name in quotes with native separators, then the fault sentence from
// the data row.
QString refusal(const QString& fileName, const QString& fault) {
    return QStringLiteral("The battle \"") + QDir::toNativeSeparators(fileName) +
           QStringLiteral("\" ") + fault;
}

// The golden battle's document with one text replaced; the text must be there.
QByteArray changed(const QByteArray& from, const QByteArray& to) {
    // Saved with AbcSha256 so that the battleFile object is present for the checksum rows to
    // change.
    const QByteArray document = saveBattleDocument(exampleBattle(), AbcSha256);
    // qFatal stops the whole run, so a row can never test the unchanged document by mistake.
    if (!document.contains(from))
        qFatal("The example document has no %s", from.constData());
    // replace changes every occurrence, so a text that occurs twice is changed in both places.
    return QByteArray(document).replace(from, to);
}

// The golden battle with a given number of units in the player's army.
QByteArray withPlayerUnits(int count, bool removeGenerals) {
    // Saved without a checksum, so the document has no battleFile object.
    Battle battle = exampleBattle();
    battle.removeGenerals = removeGenerals;
    battle.player.units.clear();
    for (int i = 0; i < count; ++i)
        battle.player.units.push_back(unit(static_cast<std::size_t>(i)));
    return saveBattleDocument(battle);
}

// On failure the QVERIFY and QCOMPARE macros return from this helper, and the test is marked
// failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestSavedBattle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data() {
        QTest::addColumn<Battle>("battle");
        // Army sizes, the player's and the enemy's; a full army is 19 units with generals and
        // 20 without.
        const std::array<std::pair<int, int>, 3> sizes{{{0, 1}, {1, -1}, {-1, 0}}};
        // A negative size means a full army: the pair {1, -1} with generals gives 1 against 19
        // units.
        const auto count = [](int size, std::size_t full) {
            return size < 0 ? full : static_cast<std::size_t>(size);
        };
        // Counts rows from 1; it selects which units and factions a row gets, so that neighbouring
        // rows differ.
        std::size_t variant = 0;
        for (const setup::MapType& map : setup::BattleMap) {
            for (const bool night : {false, true}) {
                for (const bool removeGenerals : {false, true}) {
                    for (const float scale : setup::UnitSizeScales) {
                        // Rows are maps × 2 times × 2 general options × scales × 3 sizes × 2
                        // faction choices.
                        for (const auto& [player, enemy] : sizes) {
                            for (const bool factions : {true, false}) {
                                ++variant;
                                // The same limits that the over-limit refusal rows test: 19 with
                                // generals, 20 without.
                                const std::size_t full = removeGenerals ? 20 : 19;
                                Battle battle;
                                battle.map = &map;
                                battle.night = night;
                                battle.removeGenerals = removeGenerals;
                                battle.unitSizeScale = scale;
                                for (std::size_t i = 0; i < count(player, full); ++i)
                                    battle.player.units.push_back(unit(variant + 7 * i));
                                for (std::size_t i = 0; i < count(enemy, full); ++i)
                                    battle.enemy.units.push_back(unit(variant + 11 * i + 3));
                                // Without factions both stay at their default, which the round
                                // trip must preserve.
                                if (factions) {
                                    battle.player.faction =
                                        &setup::FactionList[variant % setup::FactionList.size()];
                                    // With variant 1, the player gets faction index 1 and the
                                    // enemy gets index 12, each taken modulo the list size.
                                    battle.enemy.faction =
                                        &setup::FactionList[(variant * 5 + 7) %
                                                            setup::FactionList.size()];
                                }
                                // "%%" prints a percent sign; a scale of 1.5 shows as 150 %.
                                QTest::addRow("%s, %s, %s, %d %%, %d v %d units, %s",
                                              map.Caption.data(), night ? "night" : "day",
                                              removeGenerals ? "no generals" : "generals",
                                              static_cast<int>(scale * 100),
                                              static_cast<int>(battle.player.units.size()),
                                              static_cast<int>(battle.enemy.units.size()),
                                              factions ? "factions chosen" : "no factions")
                                    << battle;
                            }
                        }
                    }
                }
            }
        }
    }

    void roundTrip() {
        QFETCH(Battle, battle);
        const QByteArray document = saveBattleDocument(battle);
        // "stale" shows whether the reader clears the output when the document has no checksum.
        QByteArray sha256 = "stale";
        const ReadBattle read = readSavedBattle(document, FileName, &sha256);
        QVERIFY2(read.battle, qPrintable(read.error));
        QVERIFY(read.error.isEmpty());
        QCOMPARE(*read.battle, battle);
        QVERIFY(sha256.isEmpty());
        // Saving is deterministic, and saving the battle that was read gives the same bytes again.
        QCOMPARE(saveBattleDocument(battle), document);
        QCOMPARE(saveBattleDocument(*read.battle), document);
        // No checksum was given, so no battleFile member may be written.
        QVERIFY(!document.contains("battleFile"));
    }

    void goldenDocument() {
        // The writer's output must match the stored file byte for byte; firstDifference names
        // where they part.
        const QByteArray document = saveBattleDocument(exampleBattle(), AbcSha256);
        const QByteArray golden =
            readTestData(QStringLiteral("saved/flatlands_night_150.torivane"));
        // An empty read means the test data is missing, which is reported here rather than as a
        // difference.
        QVERIFY(!golden.isEmpty());
        QVERIFY2(document == golden, firstDifference(document, golden).constData());

        QByteArray sha256;
        const ReadBattle read = readSavedBattle(golden, FileName, &sha256);
        QVERIFY2(read.battle, qPrintable(read.error));
        QCOMPARE(*read.battle, exampleBattle());
        QCOMPARE(sha256, AbcSha256);
    }

    void checksum_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("sha256");
        // Each row pairs input bytes with the expected lower-case hexadecimal digest.
        QTest::newRow("nothing")
            << QByteArray()
            << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc") << AbcSha256;
    }

    void checksum() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, sha256);
        QCOMPARE(generation::battleFileChecksum(bytes), sha256);
    }

    void checksumRecordedAndReadBack() {
        const QByteArray battleFile =
            readTestData(QStringLiteral("battles/sekigahara_generals_100.xml"));
        // The checksum of a real battle file from the test data, rather than of a literal.
        const QByteArray sha256 = generation::battleFileChecksum(battleFile);
        const QByteArray document = saveBattleDocument(exampleBattle(), sha256);
        // The checksum is written as a quoted "sha256" member.
        QVERIFY(document.contains("\"sha256\": \"" + sha256 + "\""));

        QByteArray recorded;
        const ReadBattle read = readSavedBattle(document, FileName, &recorded);
        QVERIFY2(read.battle, qPrintable(read.error));
        QCOMPARE(recorded, sha256);
        QVERIFY(*read.battle == exampleBattle());
        // Passing the recorded checksum back to the writer restores the same bytes.
        QCOMPARE(saveBattleDocument(*read.battle, recorded), document);

        // Upper-case digits, as a person may type them, are read all the same.
        recorded.clear();
        // Upper-case digits are accepted, and the output comes back in lower case, equal to
        // sha256.
        QVERIFY(readSavedBattle(QByteArray(document).replace(sha256, sha256.toUpper()), FileName,
                                &recorded)
                    .battle);
        QCOMPARE(recorded, sha256);
    }

    // Within version 1, documents written otherwise than this writer does are read too.
    void accepts_data() {
        QTest::addColumn<QByteArray>("document");
        const QByteArray golden = saveBattleDocument(exampleBattle(), AbcSha256);
        QTest::newRow("as written") << golden;
        // Unknown members are ignored at the top level, inside an army and inside battleFile.
        QTest::newRow("unknown fields everywhere")
            << QByteArray(golden)
                   .replace("\"version\": 1,", "\"version\": 1, \"comment\": \"for Kenji\",")
                   .replace("\"faction\": \"takeda\",",
                            "\"faction\": \"takeda\", \"banner\": {\"colour\": [255, 0, 0]},")
                   .replace("\"sha256\":", "\"md5\": null, \"sha256\":");
        // The same content as the golden document, with members reordered and no whitespace; order
        // and layout do not matter.
        QTest::newRow("fields in another order, on one line")
            << QByteArray(R"({"enemy":{"units":["Inf_Missile_Matchlock_Ashigaru",)"
                          R"("Inf_Heavy_Onna_Bushi"],"faction":"takeda"},"unitSize":150,)"
                          R"("battleFile":{"sha256":")" +
                          AbcSha256 +
                          R"("},"removeGenerals":false,"timeOfDay":"night",)"
                          R"("map":"Sekigahara - Flatlands","player":{"faction":"shimazu",)"
                          R"("units":["Inf_Sword_Katana_Samurai","Cav_Spear_Yari_Cavalry",)"
                          R"("Inf_Sword_Katana_Samurai","Art_Large_Shafted_Fire_Rockets_Hojo"]},)"
                          R"("version":1,"format":"torivane-battle"})");
        // A UTF-8 byte-order mark and CR LF line ends are tolerated.
        QTest::newRow("byte-order mark and CR LF lines")
            << "\xEF\xBB\xBF" + QByteArray(golden).replace("\n", "\r\n");
        // 1.0 counts as the whole number 1, unlike 1.5 in the refusal rows.
        QTest::newRow("version as 1.0")
            << QByteArray(golden).replace("\"version\": 1,", "\"version\": 1.0,");
    }

    void accepts() {
        QFETCH(QByteArray, document);
        QByteArray sha256;
        // Every accepted row must yield the example battle and AbcSha256.
        const ReadBattle read = readSavedBattle(document, FileName, &sha256);
        QVERIFY2(read.battle, qPrintable(read.error));
        QCOMPARE(*read.battle, exampleBattle());
        QCOMPARE(sha256, AbcSha256);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("fault");

        // What is no battle of this format at all.
        QTest::newRow("not JSON") << QByteArray("Castle Siege, night, 150 %\n")
                                  << "is not a Torivane battle file: it is not JSON (illegal "
                                     "value at character 1).";
        // A document cut off in the middle is called cut short, not invalid JSON.
        QTest::newRow("truncated") << saveBattleDocument(exampleBattle()).left(200)
                                   << "is cut short: its text ends before it is complete.";
        // Drops the last two bytes, so the closing brace is missing.
        QTest::newRow("truncated before the last brace")
            << saveBattleDocument(exampleBattle()).chopped(2)
            << "is cut short: its text ends before it is complete.";
        QTest::newRow("empty file") << QByteArray() << "is empty.";
        // Text made only of blanks and line ends counts as empty.
        QTest::newRow("only blank lines") << QByteArray("\n\r\n  \n") << "is empty.";
        QTest::newRow("text after the document")
            << saveBattleDocument(exampleBattle()) + "{}\n"
            << "is not a Torivane battle file: it is not JSON (garbage at the end of the "
               "document at character 578).";
        // Valid JSON that is a bare literal or number is still refused as not JSON, with the
        // parser's detail.
        QTest::newRow("a JSON literal")
            << QByteArray("true\n")
            << "is not a Torivane battle file: it is not JSON (illegal value at character 1).";
        QTest::newRow("a JSON number")
            << QByteArray("1\n")
            << "is not a Torivane battle file: it is not JSON (illegal value at character 1).";
        QTest::newRow("a cut-off JSON array")
            << QByteArray("[\"torivane-battle\", 1")
            << "is not a Torivane battle file: it is not JSON (invalid termination by number at "
               "character 21).";
        // Well-formed JSON of the wrong shape gets the short message, without parser detail.
        QTest::newRow("another kind of JSON object")
            << QByteArray("{\"hello\": 1}\n") << "is not a Torivane battle file.";
        QTest::newRow("a JSON array")
            << QByteArray("[\"torivane-battle\", 1]\n") << "is not a Torivane battle file.";
        QTest::newRow("another format") << changed("\"torivane-battle\"", "\"torivane-army\"")
                                        << "is not a Torivane battle file.";
        QTest::newRow("format as a number")
            << changed("\"torivane-battle\"", "1") << "is not a Torivane battle file.";
        // Deep nesting is refused with an error message, at the position where the nesting becomes
        // too deep.
        QTest::newRow("JSON nested too deeply")
            << QByteArray(5000, '[') + QByteArray(5000, ']')
            << "is not a Torivane battle file: it is not JSON (too deeply nested document at "
               "character 1025).";
        // A byte that is not valid UTF-8 inside a string makes the whole document unreadable.
        QTest::newRow("not UTF-8") << changed("\"shimazu\"", "\"shim\xE4zu\"")
                                   << "is not a Torivane battle file: it is not JSON (invalid "
                                      "UTF8 string at character 206).";

        // Versions.
        QTest::newRow("newer version")
            << changed("\"version\": 1,", "\"version\": 2,")
            << "has format version 2, and this Torivane reads version 1: a newer Torivane is "
               "needed to open it.";
        QTest::newRow("version missing") << changed("\"version\": 1,", "") << "has no \"version\".";
        QTest::newRow("version zero") << changed("\"version\": 1,", "\"version\": 0,")
                                      << "has format version 0, which Torivane does not know.";
        QTest::newRow("version as a string")
            << changed("\"version\": 1,", "\"version\": \"1\",")
            << "gives \"version\" as a string, where a whole number belongs.";
        QTest::newRow("version not whole")
            << changed("\"version\": 1,", "\"version\": 1.5,")
            << "gives \"version\" as 1.5, where a whole number belongs.";

        // Names this tool does not know.
        QTest::newRow("unknown map") << changed("\"Sekigahara - Flatlands\"", "\"Atlantis\"")
                                     << "names the map \"Atlantis\", which Torivane does not know.";
        QTest::newRow("map in other capitals")
            << changed("\"Sekigahara - Flatlands\"", "\"sekigahara - flatlands\"")
            << "names the map \"sekigahara - flatlands\", which Torivane does not know.";
        QTest::newRow("unknown time of day")
            << changed("\"night\"", "\"dusk\"")
            << "gives the time of day \"dusk\", which Torivane does not know (it is \"day\" or "
               "\"night\").";
        QTest::newRow("unknown faction")
            << changed("\"shimazu\"", "\"nobody\"")
            << "names the faction \"nobody\", which Torivane does not know.";
        QTest::newRow("unknown faction of the enemy")
            << changed("\"takeda\"", "\"Takeda\"")
            << "names the faction \"Takeda\", which Torivane does not know.";
        QTest::newRow("unknown unit")
            << changed("\"Inf_Heavy_Onna_Bushi\"", "\"Inf_Giant_Robot\"")
            << "names the unit \"Inf_Giant_Robot\", which Torivane does not know.";
        // Long values are shortened in the message to 40 characters and an ellipsis.
        QTest::newRow("long unknown unit")
            << changed("\"Inf_Heavy_Onna_Bushi\"", '"' + QByteArray(100000, 'X') + '"')
            << "names the unit \"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\u2026\", which "
               "Torivane does not know.";
        // Only the offered percentages are accepted, and the message lists them.
        QTest::newRow("unknown unit size")
            << changed("\"unitSize\": 150", "\"unitSize\": 120")
            << "gives the unit size 120 %, which Torivane does not offer (25, 50, 75, 100, 150, "
               "200 or 300 %).";
        QTest::newRow("unit size as a multiplier")
            << changed("\"unitSize\": 150", "\"unitSize\": 1.5")
            << "gives \"unitSize\" as 1.5, where a whole number belongs.";

        // Armies over their limit.
        QTest::newRow("20 units with generals")
            << withPlayerUnits(20, false)
            << "has 20 units in the player's army; with generals an army holds at most 19.";
        QTest::newRow("21 units without generals")
            << withPlayerUnits(21, true)
            << "has 21 units in the player's army; without generals an army holds at most 20.";
        // Renames the player's army to a temporary name, makes the enemy the player, then makes
        // the temporary army the enemy; replacing directly would merge the two names.
        QTest::newRow("20 enemy units with generals")
            << QByteArray(withPlayerUnits(20, false))
                   .replace("\"player\"", "\"other\"")
                   .replace("\"enemy\"", "\"player\"")
                   .replace("\"other\"", "\"enemy\"")
            << "has 20 units in the enemy's army; with generals an army holds at most 19.";

        // Fields missing or of the wrong type.
        QTest::newRow("map missing")
            << changed("\"map\": \"Sekigahara - Flatlands\",", "") << "has no \"map\".";
        QTest::newRow("map as null") << changed("\"Sekigahara - Flatlands\"", "null")
                                     << "gives \"map\" as null, where a string belongs.";
        QTest::newRow("time of day as true or false")
            << changed("\"night\"", "true")
            << "gives \"timeOfDay\" as true or false, where a string belongs.";
        QTest::newRow("unit size as a string")
            << changed("\"unitSize\": 150", "\"unitSize\": \"150 %\"")
            << "gives \"unitSize\" as a string, where a whole number belongs.";
        QTest::newRow("generals option as a string")
            << changed("\"removeGenerals\": false", "\"removeGenerals\": \"no\"")
            << "gives \"removeGenerals\" as a string, where true or false belongs.";
        QTest::newRow("generals option missing")
            << changed("\"removeGenerals\": false,", "") << "has no \"removeGenerals\".";
        // Wraps the enemy object in an array; the second replace closes the array before
        // battleFile.
        QTest::newRow("army as an array")
            << changed("\"enemy\": {", "\"enemy\": [{")
                   .replace("\n    },\n    \"battleFile\"", "\n    }],\n    \"battleFile\"")
            << "gives \"enemy\" as an array, where an object belongs.";
        QTest::newRow("army missing")
            << QByteArray("{\"format\": \"torivane-battle\", \"version\": 1, \"map\": "
                          "\"Castle Siege\", \"timeOfDay\": \"day\", \"unitSize\": 100, "
                          "\"removeGenerals\": false, \"player\": {\"faction\": \"\", "
                          "\"units\": []}}")
            << "has no \"enemy\".";
        // Nested members are named by their dotted path, here "player.faction".
        QTest::newRow("faction missing")
            << changed("\"faction\": \"shimazu\",", "") << "has no \"player.faction\".";
        QTest::newRow("units as a string")
            << QByteArray(R"({"format": "torivane-battle", "version": 1, "map": "Castle Siege",)"
                          R"( "timeOfDay": "day", "unitSize": 100, "removeGenerals": false,)"
                          R"( "player": {"faction": "", "units": []},)"
                          R"( "enemy": {"faction": "", "units": "Inf_Heavy_Onna_Bushi"}})")
            << "gives \"enemy.units\" as a string, where an array of unit keys belongs.";
        // The replaced key is the enemy's second unit, so positions in messages count from 1.
        QTest::newRow("unit key as a number")
            << changed("\"Inf_Heavy_Onna_Bushi\"", "42")
            << "gives unit 2 of \"enemy.units\" as a number, where a unit key belongs.";
        QTest::newRow("checksum not hexadecimal")
            << changed(AbcSha256, "not a checksum")
            << "gives \"battleFile.sha256\" as \"not a checksum\", which is not a SHA-256 "
               "checksum (64 hexadecimal digits).";
        // 63 digits are refused too, and the quoted value is cut to 40 characters and an ellipsis.
        QTest::newRow("checksum too short")
            << changed(AbcSha256, AbcSha256.left(63))
            << "gives \"battleFile.sha256\" as \"" + QString::fromLatin1(AbcSha256.left(40)) +
                   "\u2026\", which is not a SHA-256 checksum (64 hexadecimal digits).";
        QTest::newRow("checksum as a number")
            << changed('"' + AbcSha256 + '"', "12")
            << "gives \"battleFile.sha256\" as a number, where a string belongs.";
        // The checksum alone, not wrapped in an object, is refused.
        QTest::newRow("battle file as a string")
            << changed("{\n        \"sha256\": \"" + AbcSha256 + "\"\n    }", '"' + AbcSha256 + '"')
            << "gives \"battleFile\" as a string, where an object belongs.";
    }

    void refuses() {
        QFETCH(QByteArray, document);
        QFETCH(QString, fault);
        // Every refusal must also empty the checksum output.
        QByteArray sha256 = "stale";
        const ReadBattle read = readSavedBattle(document, FileName, &sha256);
        QVERIFY(!read.battle);
        QCOMPARE(read.error, refusal(FileName, fault));
        QVERIFY(sha256.isEmpty());
    }

    // All or nothing: no cut-off document is taken for a battle, wherever it ends, and each is
    // called what it is.
    void refusesEveryTruncation() {
        const QByteArray document = saveBattleDocument(exampleBattle(), AbcSha256);
        // Tries every prefix from empty up to the document minus its last two bytes, the same cut
        // as the "truncated before the last brace" row.
        for (qsizetype size = 0; size <= document.size() - 2; ++size) {
            // Called without a checksum pointer, so that argument can be left out.
            const ReadBattle read = readSavedBattle(document.left(size), FileName);
            QVERIFY2(!read.battle, qPrintable(QString::number(size)));
            QCOMPARE(read.error,
                     refusal(FileName, size == 0 ? QStringLiteral("is empty.")
                                                 : QStringLiteral("is cut short: its text ends "
                                                                  "before it is complete.")));
        }
    }

    void readsFiles_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        // The document followed by blanks, which JSON allows, and beyond 1 MB by zeros.
        QTest::newRow("as saved") << qint64(0) << true;
        // The limit is inclusive: exactly BattleFileSizeLimit bytes are read, one more byte is
        // refused.
        QTest::newRow("exactly 1 MB") << generation::BattleFileSizeLimit << true;
        QTest::newRow("over 1 MB") << generation::BattleFileSizeLimit + 1 << false;
        QTest::newRow("far over 1 MB") << qint64(64) * generation::BattleFileSizeLimit << false;
    }

    void readsFiles() {
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Kenji's battle.torivane"));
        QByteArray document = saveBattleDocument(exampleBattle(), AbcSha256);
        // At most limit + 1 bytes are built in memory; a larger size is reached below with
        // QFile::resize, so the 64-fold row writes no more than that either.
        const qint64 blanks = std::min(size, generation::BattleFileSizeLimit + 1);
        // For the "as saved" row, size 0 leaves the document unpadded.
        if (blanks > document.size())
            document += QByteArray(blanks - document.size(), ' ');
        writeFile(path, document);
        if (size > blanks)
            QVERIFY(QFile::resize(path, size));

        QByteArray sha256 = "stale";
        const ReadBattle read = readSavedBattleFile(path, &sha256);
        if (accepted) {
            QVERIFY2(read.battle, qPrintable(read.error));
            QCOMPARE(*read.battle, exampleBattle());
            QCOMPARE(sha256, AbcSha256);
        } else {
            QVERIFY(!read.battle);
            // A file over the limit gets the "Cannot read" form of message, not the one built by
            // refusal.
            QCOMPARE(read.error, QStringLiteral("Cannot read \"") + QDir::toNativeSeparators(path) +
                                     QStringLiteral("\": the file is larger than 1 MB"));
            QVERIFY(sha256.isEmpty());
        }
    }

    void cannotReadFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a file that does not exist") << QStringLiteral("missing.torivane");
        QTest::newRow("a folder") << QStringLiteral("folder.torivane");
    }

    void cannotReadFiles() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        // The folder is made in both rows, so the "a folder" row opens an existing directory while
        // the other name stays missing.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.torivane")));
        const QString path = folder.filePath(name);
        QByteArray sha256 = "stale";
        const ReadBattle read = readSavedBattleFile(path, &sha256);
        QVERIFY(!read.battle);
        // The expected text uses QFile's own error for the same path, so the test does not depend
        // on the platform's wording.
        QFile probe(path);
        QVERIFY(!probe.open(QIODevice::ReadOnly));
        QCOMPARE(read.error, QStringLiteral("Cannot read \"") + QDir::toNativeSeparators(path) +
                                 QStringLiteral("\": ") + probe.errorString());
        QVERIFY(sha256.isEmpty());
    }
};

// No widgets are needed here, unlike the click test, which uses QTEST_MAIN.
QTEST_GUILESS_MAIN(TestSavedBattle)
#include "tst_saved_battle.moc"
