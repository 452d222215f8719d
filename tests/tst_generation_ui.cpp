#include "BattleDocument.h"
#include "GenerationDriver.h"

#include "support/Files.h"
#include "support/Golden.h"
#include "support/UiHarness.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QTest>

using namespace torivane;
using namespace torivane::tests;
using platform::Message;
using platform::MessageIcon;

namespace {

Message fileMissing(const char* archive) {
    return {QStringLiteral("Your %1 file is missing!").arg(QLatin1String(archive)),
            QStringLiteral("File Missing"), MessageIcon::Exclamation};
}

// The template archives in the tool's folder, each with its own content.
void provideTemplates(UiHarness& tool, const QStringList& archives) {
    for (const QString& archive : archives)
        writeFile(tool.dataFile(QStringLiteral("Torivane/") + archive),
                  "template " + archive.toLatin1());
}

// Both armies and factions chosen, on the army screen.
void composeBattle(UiHarness& tool, const QString& map) {
    tool.enterArmyScreen(map);
    tool.clickTimes("ImgCavSpearYari", 1);
    tool.click("ImgSamYari");
    tool.click("ImgAshBow");
    tool.click("ImageEnemy");
    tool.clickTimes("ImgAshSpear", 5);
    tool.click("LabelFac");
    tool.choose("ComboFaction1", QStringLiteral("takeda"));
    tool.choose("ComboFaction2", QStringLiteral("tokugawa"));
    tool.click("LabelFac");
}

} // namespace

class TestGenerationUi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusalsInOrder() {
        UiHarness tool;
        tool.start();
        tool.enterArmyScreen();
        const auto pressContinue = [&tool] {
            tool.messages.shown.clear();
            tool.click("LabelNext");
            return tool.messages.shown;
        };
        const auto oops = [](const char* text) {
            return QList<Message>{{QLatin1String(text), QStringLiteral("Oops"), MessageIcon::None}};
        };
        QCOMPARE(pressContinue(), oops("Please add at least one unit to your army!"));
        tool.click("ImgNinja");
        QCOMPARE(pressContinue(), oops("Please add at least one unit to the enemy army!"));
        tool.click("ImageEnemy");
        tool.click("ImgNinja");
        tool.click("LabelFac");
        tool.choose("ComboFaction2", QStringLiteral("oda"));
        QCOMPARE(pressContinue(), oops("Please select your faction!"));
        tool.widget<QComboBox>("ComboFaction2")->setCurrentIndex(-1);
        tool.choose("ComboFaction1", QStringLiteral("oda"));
        QCOMPARE(pressContinue(), oops("Please select the enemies faction!"));
        // Nothing was written or installed by a refused press.
        QVERIFY(QDir(tool.dataFile(QStringLiteral("Torivane/BattleXMLs"))).isEmpty());
        QVERIFY(tool.fileManager.opened.isEmpty());
        QCOMPARE(tool.battle.PlayerUnitTotal, 0);
    }

    void writesTheBattleAndOpensTheFolder() {
        UiHarness tool;
        provideTemplates(tool, {"DayTime.pack", "NightTime.pack", "SekigaharaFlatlands.pack"});
        writeFile(tool.dataFile(QStringLiteral("NightTime.pack")), "old night");
        writeFile(tool.dataFile(QStringLiteral("SekigaharaFlatlands.pack")), "old flatlands");
        writeFile(tool.dataFile(QStringLiteral("CastleSiege.pack")), "castle");
        tool.start();
        composeBattle(tool, QStringLiteral("Sekigahara"));
        tool.click("LabelNext");

        QCOMPARE(tool.messages.shown, QList<Message>{Done});
        const QString output = tool.dataFile(QStringLiteral("Torivane/BattleXMLs"));
        QCOMPARE(tool.fileManager.opened, QStringList{output});
        QCOMPARE(tool.battle.PlayerUnitTotal, 3);
        QCOMPARE(tool.battle.EnemyUnitTotal, 5);
        QCOMPARE(tool.battle.EnemyFaction, QStringLiteral("tokugawa"));

        // The file is the writer's document for the same battle.
        PortraitSequence portraits({42, 7});
        const QByteArray expected = generation::composeBattleDocument(tool.battle, portraits);
        QCOMPARE(readFile(output + QStringLiteral("/sekigahara_battle.xml")), expected);
        QCOMPARE(QDir(output).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("sekigahara_battle.xml")});

        // A day battle on "Sekigahara": day installed, night and Flatlands gone, castle kept.
        QCOMPARE(readFile(tool.dataFile(QStringLiteral("DayTime.pack"))),
                 QByteArray("template DayTime.pack"));
        QVERIFY(!QFile::exists(tool.dataFile(QStringLiteral("NightTime.pack"))));
        QVERIFY(!QFile::exists(tool.dataFile(QStringLiteral("SekigaharaFlatlands.pack"))));
        QVERIFY(QFile::exists(tool.dataFile(QStringLiteral("CastleSiege.pack"))));

        // Pressing again repeats everything.
        tool.click("LabelNext");
        QCOMPARE(tool.messages.shown, (QList<Message>{Done, Done}));
        QCOMPARE(tool.fileManager.opened.size(), 2);
    }

    void archivesByTimeAndMap_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("night");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("night, Castle Siege")
            << "Castle Siege" << true << QStringList{"NightTime.pack", "CastleSiege.pack"}
            << QStringList{"DayTime.pack", "SekigaharaFlatlands.pack"};
        QTest::newRow("day, Flatlands") << "Sekigahara - Flatlands" << false
                                        << QStringList{"DayTime.pack", "SekigaharaFlatlands.pack"}
                                        << QStringList{"NightTime.pack", "CastleSiege.pack"};
        QTest::newRow("night, Flatlands")
            << "Sekigahara - Flatlands" << true
            << QStringList{"NightTime.pack", "SekigaharaFlatlands.pack"}
            << QStringList{"DayTime.pack", "CastleSiege.pack"};
    }

    void archivesByTimeAndMap() {
        QFETCH(QString, map);
        QFETCH(bool, night);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, absent);
        UiHarness tool;
        provideTemplates(tool, {"DayTime.pack", "NightTime.pack", "SekigaharaFlatlands.pack"});
        for (const char* archive :
             {"DayTime.pack", "NightTime.pack", "SekigaharaFlatlands.pack", "CastleSiege.pack"})
            writeFile(tool.dataFile(QLatin1String(archive)), "installed before");
        tool.start();
        composeBattle(tool, map);
        if (night)
            tool.click("LabelDayNight");
        tool.click("LabelNext");
        QCOMPARE(tool.messages.shown, QList<Message>{Done});
        for (const QString& archive : installed) {
            const QByteArray expected = archive == QLatin1String("CastleSiege.pack")
                                            ? QByteArray("installed before")
                                            : "template " + archive.toLatin1();
            QCOMPARE(readFile(tool.dataFile(archive)), expected);
        }
        for (const QString& archive : absent)
            QVERIFY2(!QFile::exists(tool.dataFile(archive)), qPrintable(archive));
    }

    void missingTemplatesDoNotStopTheGeneration() {
        UiHarness tool;
        writeFile(tool.dataFile(QStringLiteral("DayTime.pack")), "old day");
        tool.start();
        composeBattle(tool, QStringLiteral("Sekigahara - Flatlands"));
        tool.click("LabelDayNight");
        tool.click("LabelNext");
        QCOMPARE(tool.messages.shown,
                 (QList<Message>{fileMissing("NightTime.pack"),
                                 fileMissing("SekigaharaFlatlands.pack"), Done}));
        QVERIFY(!QFile::exists(tool.dataFile(QStringLiteral("DayTime.pack"))));
        QVERIFY(!QFile::exists(tool.dataFile(QStringLiteral("NightTime.pack"))));
        QVERIFY(QFile::exists(
            tool.dataFile(QStringLiteral("Torivane/BattleXMLs/sekigahara_battle.xml"))));
        QCOMPARE(tool.fileManager.opened.size(), 1);
    }

    void failedWriteIsReportedAndNothingIsLost() {
        UiHarness tool;
        tool.start();
        composeBattle(tool, QStringLiteral("Sekigahara"));
        // The output folder is missing.
        const QString output = tool.dataFile(QStringLiteral("Torivane/BattleXMLs"));
        QVERIFY(QDir(output).removeRecursively());
        tool.click("LabelNext");
        QCOMPARE(tool.messages.shown.size(), 2);
        QCOMPARE(tool.messages.shown.at(0), fileMissing("DayTime.pack"));
        const Message& error = tool.messages.shown.at(1);
        QCOMPARE(error.title, QStringLiteral("Error"));
        QCOMPARE(error.icon, MessageIcon::Exclamation);
        QVERIFY2(error.text.contains(QDir::toNativeSeparators(output)), qPrintable(error.text));
        QVERIFY(tool.fileManager.opened.isEmpty());

        // The battle is as composed; once the folder is back, the same press succeeds.
        QCOMPARE(tool.entries("ListBad").size(), 5);
        QVERIFY(QDir().mkpath(output));
        tool.messages.shown.clear();
        tool.click("LabelNext");
        QCOMPARE(tool.messages.shown.last(), Done);
        QCOMPARE(tool.fileManager.opened.size(), 1);
    }

    void archiveThatCannotBeReplaced() {
#ifdef Q_OS_WIN
        QSKIP("Windows does not let a folder's attributes deny deleting files in it; "
              "archiveThatCannotBeReplacedOnWindows covers the failure there.");
#endif
        UiHarness tool;
        provideTemplates(tool, {"DayTime.pack"});
        writeFile(tool.dataFile(QStringLiteral("NightTime.pack")), "held by the game");
        tool.start();
        composeBattle(tool, QStringLiteral("Castle Siege"));
        setFolderWritable(tool.dataFolder(), false);
        {
            Unprivileged user;
            tool.click("LabelNext");
        }
        setFolderWritable(tool.dataFolder(), true);
        QCOMPARE(tool.messages.shown.size(), 1);
        const Message& error = tool.messages.shown.first();
        QCOMPARE(error.title, QStringLiteral("Error"));
        QVERIFY2(error.text.contains(QStringLiteral("NightTime.pack")), qPrintable(error.text));
        QVERIFY2(error.text.contains(QStringLiteral("Permission denied")), qPrintable(error.text));
        QVERIFY(tool.fileManager.opened.isEmpty());
        QVERIFY(!QFile::exists(
            tool.dataFile(QStringLiteral("Torivane/BattleXMLs/sekigahara_battle.xml"))));
    }

    // The game holds its archives open while it runs; a player may also make one read-only.
    void archiveThatCannotBeReplacedOnWindows_data() {
        QTest::addColumn<bool>("heldOpen");
        QTest::newRow("held open by the game") << true;
        QTest::newRow("read-only") << false;
    }

    void archiveThatCannotBeReplacedOnWindows() {
#ifndef Q_OS_WIN
        QSKIP("POSIX deletes open and read-only files; archiveThatCannotBeReplaced covers the "
              "failure here.");
#else
        QFETCH(bool, heldOpen);
        UiHarness tool;
        provideTemplates(tool, {"DayTime.pack"});
        const QString night = tool.dataFile(QStringLiteral("NightTime.pack"));
        writeFile(night, "held by the game");
        tool.start();
        composeBattle(tool, QStringLiteral("Castle Siege"));
        whileLocked(night, heldOpen, [&tool] { tool.click("LabelNext"); });
        const QString reason =
            windowsErrorText(heldOpen ? ERROR_SHARING_VIOLATION : ERROR_ACCESS_DENIED);
        QCOMPARE(
            tool.messages.shown,
            (QList<Message>{{QStringLiteral("Cannot delete \"") + QDir::toNativeSeparators(night) +
                                 QStringLiteral("\": ") + reason,
                             QStringLiteral("Error"), MessageIcon::Exclamation}}));
        QCOMPARE(readFile(night), QByteArray("held by the game"));
        QVERIFY(tool.fileManager.opened.isEmpty());
        QVERIFY(!QFile::exists(
            tool.dataFile(QStringLiteral("Torivane/BattleXMLs/sekigahara_battle.xml"))));
        // The tool goes on: once the game lets go, the same press succeeds.
        tool.messages.shown.clear();
        tool.click("LabelNext");
        QCOMPARE(tool.messages.shown, QList<Message>{Done});
#endif
    }

    void customMapThatCannotBeDeletedAtLoad() {
#ifdef Q_OS_WIN
        QSKIP("Windows does not let a folder's attributes deny deleting files in it; "
              "customMapThatCannotBeDeletedAtLoadOnWindows covers the failure there.");
#endif
        UiHarness tool;
        writeFile(tool.dataFile(QStringLiteral("CustomMap.pack")), "custom");
        setFolderWritable(tool.dataFolder(), false);
        {
            Unprivileged user;
            tool.start();
        }
        setFolderWritable(tool.dataFolder(), true);
        QCOMPARE(tool.messages.shown.size(), 1);
        QCOMPARE(tool.messages.shown.first().title, QStringLiteral("Error"));
        QVERIFY(tool.messages.shown.first().text.contains(QStringLiteral("CustomMap.pack")));
        // The tool goes on as usual.
        QVERIFY(tool.form()->isVisible());
        tool.enterArmyScreen();
        QVERIFY(tool.visible("LabelNext"));
    }

    void customMapThatCannotBeDeletedAtLoadOnWindows() {
#ifndef Q_OS_WIN
        QSKIP("POSIX deletes read-only files; customMapThatCannotBeDeletedAtLoad covers the "
              "failure here.");
#else
        UiHarness tool;
        const QString customMap = tool.dataFile(QStringLiteral("CustomMap.pack"));
        writeFile(customMap, "custom");
        setReadOnlyAttribute(customMap, true);
        tool.start();
        setReadOnlyAttribute(customMap, false);
        QCOMPARE(tool.messages.shown,
                 (QList<Message>{{QStringLiteral("Cannot delete \"") +
                                      QDir::toNativeSeparators(customMap) + QStringLiteral("\": ") +
                                      windowsErrorText(ERROR_ACCESS_DENIED),
                                  QStringLiteral("Error"), MessageIcon::Exclamation}}));
        QVERIFY(tool.form()->isVisible());
        tool.enterArmyScreen();
        QVERIFY(tool.visible("LabelNext"));
#endif
    }
};

QTEST_MAIN(TestGenerationUi)
#include "tst_generation_ui.moc"
