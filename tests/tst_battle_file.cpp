/*
 * Exercises generation::WriteBattleFile from end to end in temporary folders. The helper
 * writeBattleFile prepares changes into a platform::FileSwitch and only then calls switchOver, so
 * each test runs the whole write path. Tests seed the folder with stale outputs, leftovers,
 * read-only or foreign-owned files, or a folder placed at the final name. They then check the
 * returned Result, its error text with native separators, the sorted folder listing and the final
 * file's bytes. On POSIX, Unprivileged drops rights for its scope, so permission failures happen
 * even under root.
 */
#include "BattleDocument.h"
#include "BattleFile.h"
#include "EncodingConversion.h"

#include "FileSystem.h"

#include "support/Battles.h"
#include "support/FakeRandom.h"
#include "support/Files.h"
#include "support/Golden.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace torivane;
using namespace torivane::tests;
namespace {

// The battle file written on its own: prepared, then switched in.
platform::Result writeBattleFile(const setup::BattleSetup& setup, const QString& outputFolder,
                                 platform::RandomSource& random) {
    // When preparation fails it returns at once, so switchOver is never reached.
    platform::FileSwitch changes;
    if (platform::Result prepared =
            generation::WriteBattleFile(changes, setup, outputFolder, random);
        !prepared)
        return prepared;
    return changes.switchOver();
}

// Lists the final battle file and the four other output names.
// writesTheFinalFileAndRemovesTheOthers seeds all five and expects only the final one to remain.
const QStringList AllOutputNames{
    QStringLiteral("sekigahara_battleINFO.xml"), QStringLiteral("sekigahara_battle.xml"),
    QStringLiteral("sekigahara_battleNOBOM.xml"), QStringLiteral("sekigahara_battleWITHBOM.xml"),
    QStringLiteral("sekigahara_battle2.xml")};

// Three pictures per side at full scale with generals kept. With portraits 42 and 7 this gives the
// stored sekigahara_generals_100.xml.
setup::BattleSetup exampleBattle() {
    return makeBattle(QStringLiteral("Sekigahara"), 1.0f, false,
                      {QStringLiteral("ImgCavSpearYari"), QStringLiteral("ImgSamYari"),
                       QStringLiteral("ImgAshBow")},
                      {QStringLiteral("ImgCavSpearYari"), QStringLiteral("ImgAshSpear"),
                       QStringLiteral("ImgAshGun")});
}

// Hidden entries are listed so that the dot-prefixed leftovers of an interrupted run show up.
// Sorting by name makes the listing comparable with fixed lists.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A fresh output folder that an ordinary user may enter.
struct OutputFolder {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
    OutputFolder() { setWritable(true); }
    // Tests that close the folder call this with true again before checking, so the temporary
    // directory can still be removed.
    void setWritable(bool writable) const { setFolderWritable(dir.path(), writable); }
};

} // namespace

class TestBattleFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheFinalFileAndRemovesTheOthers() {
        OutputFolder out;
        for (const QString& name : AllOutputNames)
            writeFile(out.file(name), "stale");

        // Each stale output holds other bytes, so matching the golden file shows the final file
        // was rewritten and not kept.
        PortraitSequence random({42, 7});
        const platform::Result result = writeBattleFile(exampleBattle(), out.path(), random);
        QVERIFY2(result.ok(), qPrintable(result.errorText()));
        QCOMPARE(entries(out.path()), QStringList{QStringLiteral("sekigahara_battle.xml")});
        QCOMPARE(readFile(out.file(QStringLiteral("sekigahara_battle.xml"))),
                 readTestData(QStringLiteral("battles/sekigahara_generals_100.xml")));
    }

    void nothingStaleToRemove() {
        OutputFolder out;
        PortraitSequence random({1, 2});
        QVERIFY(writeBattleFile(exampleBattle(), out.path(), random).ok());
        QCOMPARE(entries(out.path()), QStringList{QStringLiteral("sekigahara_battle.xml")});
    }

    void secondRunReplacesTheFirst() {
        OutputFolder out;
        PortraitSequence first({1, 2});
        QVERIFY(writeBattleFile(exampleBattle(), out.path(), first).ok());
        // The second battle removes generals, so its empty PortraitSequence is never asked for a
        // draw. The file must then match the half-scale golden output without generals.
        setup::BattleSetup castle =
            makeBattle(QStringLiteral("Castle Siege"), 0.5f, true, {QStringLiteral("ImgAshKatana")},
                       {QStringLiteral("ImgMagonel"), QStringLiteral("ImgNinja")},
                       QStringLiteral("takeda"), QStringLiteral("takeda"));
        PortraitSequence second({});
        QVERIFY(writeBattleFile(castle, out.path(), second).ok());
        QCOMPARE(entries(out.path()), QStringList{QStringLiteral("sekigahara_battle.xml")});
        QCOMPARE(readFile(out.file(QStringLiteral("sekigahara_battle.xml"))),
                 readTestData(QStringLiteral("battles/castle_siege_no_generals_50.xml")));
    }

    void fileShape_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("removeGenerals");
        QTest::addColumn<QString>("generalName");
        QTest::newRow("Sekigahara") << "Sekigahara" << false << "Ishida Mitsunari";
        QTest::newRow("Castle Siege, no generals") << "Castle Siege" << true << "Ishida Mitsunari";
        QTest::newRow("non-ASCII name") << "Castle Siege" << false << "Jürgen 山田";
    }

    void fileShape() {
        QFETCH(QString, map);
        QFETCH(bool, removeGenerals);
        QFETCH(QString, generalName);
        OutputFolder out;
        setup::BattleSetup battle = makeBattle(map, 2.0f, removeGenerals, cataloguePictures(0, 19),
                                               cataloguePictures(5, 19));
        battle.GeneralName = generalName;
        PortraitSequence random({3, 4});
        QVERIFY(writeBattleFile(battle, out.path(), random).ok());
        const QByteArray bytes = readFile(out.file(QStringLiteral("sekigahara_battle.xml")));

        // No byte order mark reaches the file: it begins with the XML declaration itself.
        QVERIFY(bytes.startsWith("<?xml"));
        QVERIFY(bytes.endsWith("</battle>\r\n"));
        QStringDecoder utf8(QStringDecoder::Utf8);
        // A decoder that records errors shows the whole file is valid UTF-8, which the non-ASCII
        // name row relies on.
        const QString text = utf8(bytes);
        QVERIFY(!utf8.hasError());
        if (!removeGenerals)
            QVERIFY(
                text.contains(QStringLiteral("<name>") + generalName + QStringLiteral("</name>")));

        // Exactly one CRLF ends the file. The last piece after splitting must be empty, and no
        // blank line may come before it.
        QVERIFY(!bytes.endsWith("\r\n\r\n"));
        QList<QByteArray> lines = bytes.split('\n');
        QVERIFY(lines.takeLast().isEmpty());
        for (const QByteArray& line : lines) {
            QVERIFY2(line.endsWith('\r'), line.constData());
            const QByteArray content = line.chopped(1);
            QVERIFY2(!content.contains('\r'), line.constData());
            QVERIFY2(!content.endsWith('\t') && !content.endsWith(' '), line.constData());
            // An empty line holds nothing; every other line is TABs, then text.
            const qsizetype tabs = content.size() - QByteArray(content).replace('\t', "").size();
            QVERIFY2(content.isEmpty() || (tabs < content.size() && content.at(tabs) == '<'),
                     line.constData());
        }
    }

    // The two stages the document goes through on its way to the file.
    void encodingStages_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("marked");
        QTest::addColumn<QByteArray>("final");
        // text is the composed document, marked is the result of withByteOrderMark, and final is
        // the result of StripUtf8Bom, which is what reaches the file.
        QTest::newRow("ASCII") << QByteArray("<a>x</a>\r\n")
                               << QByteArray("\xEF\xBB\xBF<a>x</a>\r\n")
                               << QByteArray("<a>x</a>\r\n");
        QTest::newRow("UTF-8") << QByteArray("<a>\xC3\xBC</a>")
                               << QByteArray("\xEF\xBB\xBF<a>\xC3\xBC</a>")
                               << QByteArray("<a>\xC3\xBC</a>");
        // What is not UTF-8 comes out as U+FFFD: the file is valid UTF-8 whatever it is given.
        QTest::newRow("not UTF-8") << QByteArray("a\xFC")
                                   << QByteArray("\xEF\xBB\xBF"
                                                 "a\xEF\xBF\xBD")
                                   << QByteArray("a\xEF\xBF\xBD");
        // Empty input still gains the three-byte mark, and stripping a lone mark gives empty
        // bytes.
        QTest::newRow("empty") << QByteArray() << QByteArray("\xEF\xBB\xBF") << QByteArray();
    }

    void encodingStages() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, marked);
        QFETCH(QByteArray, final);
        const QByteArray withMark = generation::withByteOrderMark(text);
        QCOMPARE(withMark, marked);
        QCOMPARE(generation::StripUtf8Bom(withMark).toByteArray(), final);
        // Bytes without the mark keep every byte.
        QCOMPARE(generation::StripUtf8Bom(final).toByteArray(), final);
    }

    void missingOutputFolder() {
        QTemporaryDir dir;
        // The run is given a folder that does not exist, and it must fail instead of creating it.
        const QString folder = dir.filePath(QStringLiteral("BattleXMLs"));
        PortraitSequence random({});
        const platform::Result result = writeBattleFile(exampleBattle(), folder, random);
        QVERIFY(!result.ok());
        QVERIFY2(result.errorText().contains(QDir::toNativeSeparators(folder)),
                 qPrintable(result.errorText()));
        // The failed run must not create the folder as a side effect.
        QVERIFY(!QFileInfo::exists(folder));
    }

    void folderWithoutWritePermission() {
#ifdef Q_OS_WIN
        QSKIP("Windows does not let a folder's attributes deny creating files in it; "
              "previousBattleThatCannotBeReplaced covers a failing write there.");
#endif
        OutputFolder out;
        const QString previous = out.file(QStringLiteral("sekigahara_battle.xml"));
        writeFile(previous, "older battle");
        // The player's own battle file, in a folder that takes no new files.
#ifndef Q_OS_WIN
        if (Unprivileged::canDrop())
            QVERIFY(Unprivileged::giveToUser(previous));
#endif
        // With the folder closed to new files, the run fails while writing, and the error names
        // the battle file itself.
        out.setWritable(false);
        platform::Result result = platform::Result::success();
        {
            // The write runs as the ordinary user only inside this scope, and that user is gone
            // before the permissions are restored.
            Unprivileged user;
            PortraitSequence random({});
            result = writeBattleFile(exampleBattle(), out.path(), random);
        }
        // Permissions are restored before any check, so a failing check still leaves a folder the
        // temporary directory can remove.
        out.setWritable(true);
        QVERIFY(!result.ok());
        QCOMPARE(result.errorText(), QStringLiteral("Cannot write \"") +
                                         QDir::toNativeSeparators(previous) +
                                         QStringLiteral("\": Permission denied"));
        // The battle of the last generation stays whole.
        QCOMPARE(entries(out.path()), QStringList{QStringLiteral("sekigahara_battle.xml")});
        QCOMPARE(readFile(previous), QByteArray("older battle"));
    }

    // A stale output that cannot be deleted stops the run, and the battle file of the last
    // generation stays. On POSIX a file of another user in a folder shared with the sticky bit,
    // on Windows a file with the read-only attribute.
    void staleFileThatCannotBeDeleted() {
#ifndef Q_OS_WIN
        // Only root can create a file that belongs to another user.
        if (!Unprivileged::canDrop())
            QSKIP("Only root can make a file of another user; run the tests as root.");
#endif
        OutputFolder out;
        const QString previous = out.file(QStringLiteral("sekigahara_battle.xml"));
        const QString stale = out.file(QStringLiteral("sekigahara_battleWITHBOM.xml"));
        writeFile(previous, "older battle");
        writeFile(stale, "stale");
        platform::Result result = platform::Result::success();
#ifdef Q_OS_WIN
        // The read-only attribute makes deletion fail. It is cleared right after the run so the
        // folder can be cleaned up.
        setReadOnlyAttribute(stale, true);
        PortraitSequence random({});
        result = writeBattleFile(exampleBattle(), out.path(), random);
        setReadOnlyAttribute(stale, false);
        const QString reason = windowsErrorText(ERROR_ACCESS_DENIED);
#else
        // A sticky shared folder lets the ordinary user write there but not delete the root-owned
        // stale file. Giving the battle file to that user rules out a failure on the battle file
        // itself.
        QVERIFY(Unprivileged::shareFolder(out.path()));
        QVERIFY(Unprivileged::giveToUser(previous));
        {
            Unprivileged user;
            PortraitSequence random({});
            result = writeBattleFile(exampleBattle(), out.path(), random);
        }
        const QString reason = QStringLiteral("Operation not permitted");
#endif
        // The error names the stale file. The listing and contents below show that the run stopped
        // without touching the battle file or leaving anything new.
        QCOMPARE(result.errorText(), QStringLiteral("Cannot delete \"") +
                                         QDir::toNativeSeparators(stale) + QStringLiteral("\": ") +
                                         reason);
        QCOMPARE(readFile(previous), QByteArray("older battle"));
        QCOMPARE(entries(out.path()),
                 (QStringList{QStringLiteral("sekigahara_battle.xml"),
                              QStringLiteral("sekigahara_battleWITHBOM.xml")}));
    }

    // New content that an interrupted generation left beside the battle file goes at the next
    // one; an old file it set aside stays, as it may be the only copy of that file; files that
    // only look alike stay.
    void leftoversOfAnInterruptedGenerationAreRemoved() {
        OutputFolder out;
        // Only this exact leftover is removed. The look-alikes differ by an upper-case or empty
        // tag, an extra extension, a missing leading dot, another base name, or another suffix.
        const QStringList leftovers{QStringLiteral(".sekigahara_battle.xml.torivane-k3j9x2.new")};
        const QStringList lookAlikes{
            QStringLiteral(".sekigahara_battle.xml.torivane-QWERTY.new"),
            QStringLiteral(".sekigahara_battle.xml.torivane-.new"),
            QStringLiteral(".sekigahara_battle.xml.torivane-k3j9x2.new.txt"),
            QStringLiteral("sekigahara_battle.xml.torivane-k3j9x2.new"),
            QStringLiteral(".other.xml.torivane-k3j9x2.new"),
            QStringLiteral("sekigahara_battle.xml.backup")};
        for (const QString& name : leftovers + lookAlikes)
            writeFile(out.file(name), "something");
        // The .old leftover is seeded with its own content and must remain next to the new battle
        // file.
        writeFile(out.file(QStringLiteral(".sekigahara_battle.xml.torivane-0.old")), "old");
        PortraitSequence random({1, 2});
        QVERIFY(writeBattleFile(exampleBattle(), out.path(), random).ok());
        QStringList expected = lookAlikes;
        expected << QStringLiteral("sekigahara_battle.xml")
                 << QStringLiteral(".sekigahara_battle.xml.torivane-0.old");
        // The expected list is sorted before comparison because entries sorts by name.
        expected.sort();
        QCOMPARE(entries(out.path()), expected);
    }

    // A player may have made the battle file read-only, or the game may hold it open: the new
    // battle cannot take its place, the old one stays whole and nothing else is left behind. A
    // read-only file is refused alike on every platform, before anything is written.
    void previousBattleThatCannotBeReplaced_data() {
        QTest::addColumn<bool>("heldOpen");
        QTest::newRow("read-only") << false;
#ifdef Q_OS_WIN
        QTest::newRow("held open by another program") << true;
#endif
    }

    void previousBattleThatCannotBeReplaced() {
        QFETCH(bool, heldOpen);
        OutputFolder out;
        const QString previous = out.file(QStringLiteral("sekigahara_battle.xml"));
        writeFile(previous, "older battle");
        platform::Result result = platform::Result::success();
        const QString prefix = QStringLiteral("Cannot write \"") +
                               QDir::toNativeSeparators(previous) + QStringLiteral("\": ");
#ifdef Q_OS_WIN
        // whileLocked runs the write with the battle file locked in the way the row's heldOpen
        // flag selects.
        whileLocked(previous, heldOpen, [&] {
            PortraitSequence random({1, 2});
            result = writeBattleFile(exampleBattle(), out.path(), random);
        });
        // An open file: access denied, or a sharing violation.
        if (heldOpen) {
            // A file held open can fail with either of two Windows errors, so both texts are
            // accepted. The read-only row is compared exactly further down.
            QVERIFY2(result.errorText() == prefix + windowsErrorText(ERROR_ACCESS_DENIED) ||
                         result.errorText() == prefix + windowsErrorText(ERROR_SHARING_VIOLATION),
                     qPrintable(result.errorText()));
        }
#else
        // Clearing every write bit gives the read-only case on POSIX.
        QFile::setPermissions(previous, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        {
            // Refused for an ordinary user and for root alike.
            PortraitSequence random({1, 2});
            result = writeBattleFile(exampleBattle(), out.path(), random);
        }
        // The owner's write permission is restored so the temporary folder can be cleaned up.
        QFile::setPermissions(previous, QFile::ReadOwner | QFile::WriteOwner);
#endif
        QVERIFY(!result.ok());
        if (!heldOpen)
            QCOMPARE(result.errorText(), prefix + QStringLiteral("the file is read-only"));
        QCOMPARE(readFile(previous), QByteArray("older battle"));
        // Only the battle file remains, so no new copy or set-aside file stays behind.
        QCOMPARE(entries(out.path()), QStringList{QStringLiteral("sekigahara_battle.xml")});
    }

    void failurePartWayLeavesNoBattleFile() {
        // A folder in the way of the final name: the INFO file is written, then the final
        // save fails.
        OutputFolder out;
        const QString blocker = out.file(QStringLiteral("sekigahara_battle.xml"));
        // mkpath creates a folder under the final name with a folder inside it, so the final name
        // is taken by a non-empty folder.
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
        PortraitSequence random({});
        const platform::Result result = writeBattleFile(exampleBattle(), out.path(), random);
        QVERIFY(!result.ok());
        QVERIFY2(result.errorText().contains(QDir::toNativeSeparators(blocker)),
                 qPrintable(result.errorText()));
        // The listing holds only the blocker, so the INFO file written before the failure is not
        // left in the folder.
        QCOMPARE(entries(out.path()), QStringList{QStringLiteral("sekigahara_battle.xml")});
        // The blocker is still a folder: the failed run neither replaced nor removed it.
        QVERIFY(QFileInfo(blocker).isDir());
    }
};

QTEST_GUILESS_MAIN(TestBattleFile)
#include "tst_battle_file.moc"
