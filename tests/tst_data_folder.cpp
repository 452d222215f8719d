#include "support/Files.h"
#include "support/Recorders.h"

#include "DataFolder.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using torivane::platform::chooseDataFolder;
using torivane::platform::DataFolderServices;
using torivane::platform::findDataFolder;
using torivane::platform::rememberedDataFolder;
using torivane::tests::RecordingMessages;
using torivane::tests::ScriptedFolderDialog;

// Every row works in a fresh temporary folder with these folders in it, named by the rows:
//   game, other game   data folders with Torivane/BattleXMLs
//   exe                the executable's folder; with a "Torivane" folder where a row says so
//   bare               a folder without "Torivane"
//   blocked            a folder whose "Torivane" is a file, so that it cannot be created
//   gone               no such folder
// A start folder of "~" is the home folder. The settings live in an INI file in the same
// temporary folder, never in the developer's own.
class TestDataFolder : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;

    QString path(const QString& name) const {
        if (name.isEmpty())
            return {};
        if (name == QLatin1String("~"))
            return QDir::homePath();
        return QDir::cleanPath(m_root->filePath(name));
    }
    QString settingsFile() const { return m_root->filePath(QStringLiteral("settings.ini")); }

    void makeFolders(bool ownFolderHasTool) {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        const QDir root(m_root->path());
        for (const char* folder : {"game/Torivane/BattleXMLs", "other game/Torivane/BattleXMLs",
                                   "exe", "bare", "blocked"})
            QVERIFY(root.mkpath(QLatin1String(folder)));
        if (ownFolderHasTool)
            QVERIFY(root.mkpath(QStringLiteral("exe/Torivane")));
        else
            torivane::tests::writeFile(root.filePath(QStringLiteral("exe/Torivane")), "a file");
        torivane::tests::writeFile(root.filePath(QStringLiteral("blocked/Torivane")), "a file");
    }

    void remember(const QString& name) {
        if (name.isEmpty())
            return;
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("dataFolder"), path(name));
    }

    // What the settings file holds once the tool is done with it.
    QString rememberedNow() const {
        const QSettings settings(settingsFile(), QSettings::IniFormat);
        return rememberedDataFolder(settings);
    }

    // The folder dialog and the follow-up question, as the player saw them.
    void checkConversation(const ScriptedFolderDialog& dialog, const QStringList& starts,
                           const RecordingMessages& messages, const QStringList& asked,
                           const QStringList& shown) {
        QCOMPARE(dialog.shown.size(), starts.size());
        for (qsizetype i = 0; i < starts.size(); ++i) {
            QCOMPARE(dialog.shown.at(i).first, QStringLiteral("Select the game's data folder"));
            QCOMPARE(dialog.shown.at(i).second, path(starts.at(i)));
        }
        QCOMPARE(messages.asked.size(), asked.size());
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const torivane::platform::Message& question = messages.asked.at(i);
            QCOMPARE(question.title, QStringLiteral("Data Folder"));
            // It names the folder and says what belongs in it.
            for (const QString& part :
                 {QDir::toNativeSeparators(path(asked.at(i))), QStringLiteral("DayTime.pack"),
                  QStringLiteral("NightTime.pack"), QStringLiteral("SekigaharaFlatlands.pack"),
                  QDir::toNativeSeparators(QStringLiteral("Torivane/BattleXMLs"))})
                QVERIFY2(question.text.contains(part), qPrintable(question.text));
        }
        QStringList titles;
        for (const torivane::platform::Message& message : messages.shown) {
            titles << message.title;
            // Every "Oops" of the tool comes without an icon.
            if (message.title == QLatin1String("Oops"))
                QCOMPARE(message.icon, torivane::platform::MessageIcon::None);
        }
        QCOMPARE(titles, shown);
    }

private Q_SLOTS:
    void findTheDataFolder_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("ownFolderHasTool");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("rememberedAfter");
        const QString game = QStringLiteral("game");
        const QString other = QStringLiteral("other game");
        const QString bare = QStringLiteral("bare");
        const QString gone = QStringLiteral("gone");
        const QString home = QStringLiteral("~");
        const QString none;
        // Before the first dialog, what is asked for and why.
        const QStringList FirstStart{QStringLiteral("Data Folder")};

        QTest::newRow("the option") << other << true << game << QStringList{} << false << other
                                    << QStringList{} << QStringList{} << QStringList{} << game;
        QTest::newRow("a remembered choice, though the executable's folder holds Torivane")
            << none << true << game << QStringList{} << false << game << QStringList{}
            << QStringList{} << QStringList{} << game;
        QTest::newRow("the executable's own folder, which holds Torivane, nothing remembered")
            << none << true << none << QStringList{} << false << QStringLiteral("exe")
            << QStringList{} << QStringList{} << QStringList{} << none;
        QTest::newRow("the remembered folder")
            << none << false << game << QStringList{} << false << game << QStringList{}
            << QStringList{} << QStringList{} << game;
        QTest::newRow("the remembered folder is gone: the dialog, answered")
            << none << false << gone << QStringList{other} << false << other << QStringList{home}
            << QStringList{} << FirstStart << other;
        QTest::newRow("nothing remembered: the dialog, answered")
            << none << false << none << QStringList{game} << false << game << QStringList{home}
            << QStringList{} << FirstStart << game;
        QTest::newRow("the dialog cancelled")
            << none << false << gone << QStringList{} << false << none << QStringList{home}
            << QStringList{} << FirstStart << gone;
        QTest::newRow("a folder without Torivane, created on request")
            << none << false << none << QStringList{bare} << true << bare << QStringList{home}
            << QStringList{bare} << FirstStart << bare;
        QTest::newRow("a folder without Torivane, declined: another one chosen")
            << none << false << none << QStringList{bare, game} << false << game
            << QStringList{home, bare} << QStringList{bare} << FirstStart << game;
        QTest::newRow("a folder without Torivane, declined: the dialog cancelled")
            << none << false << none << QStringList{bare} << false << none
            << QStringList{home, bare} << QStringList{bare} << FirstStart << none;
        QTest::newRow("a folder that does not exist: the dialog again")
            << none << false << none << QStringList{gone, game} << false << game
            << QStringList{home, home} << QStringList{}
            << FirstStart + QStringList{QStringLiteral("Oops")} << game;
        QTest::newRow("Torivane cannot be created: the reason, then the dialog again")
            << none << false << none << QStringList{QStringLiteral("blocked")} << true << none
            << QStringList{home, QStringLiteral("blocked")}
            << QStringList{QStringLiteral("blocked")}
            << FirstStart + QStringList{QStringLiteral("Error")} << none;
    }

    void findTheDataFolder() {
        QFETCH(QString, option);
        QFETCH(bool, ownFolderHasTool);
        QFETCH(QString, remembered);
        QFETCH(QStringList, answers);
        QFETCH(bool, yes);
        QFETCH(QString, expected);
        QFETCH(QStringList, starts);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, shown);
        QFETCH(QString, rememberedAfter);
        makeFolders(ownFolderHasTool);
        remember(remembered);

        ScriptedFolderDialog dialog;
        for (const QString& answer : answers)
            dialog.answers.append(path(answer));
        RecordingMessages messages;
        messages.answer = yes;
        std::optional<QString> found;
        {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            found = findDataFolder(path(option), path(QStringLiteral("exe")),
                                   DataFolderServices{settings, dialog, messages});
        }

        QCOMPARE(found.value_or(QString()), path(expected));
        checkConversation(dialog, starts, messages, asked, shown);
        QCOMPARE(rememberedNow(), path(rememberedAfter));
        // Folders are created only on request, and only in the folder the question named.
        const bool created = yes && !asked.isEmpty() && expected == QLatin1String("bare");
        QCOMPARE(QFileInfo(path(QStringLiteral("bare/Torivane/BattleXMLs"))).isDir(), created);
        QVERIFY(QFileInfo(path(QStringLiteral("blocked/Torivane"))).isFile());
    }

    // The player changes the data folder from the window: the dialog starts in the folder in
    // use, and only a folder actually chosen replaces the remembered one.
    void changeTheDataFolder_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QString>("rememberedAfter");
        const QString game = QStringLiteral("game");
        const QString other = QStringLiteral("other game");
        QTest::newRow("another folder chosen")
            << QStringList{other} << other << QStringList{game} << other;
        QTest::newRow("the same folder chosen")
            << QStringList{game} << game << QStringList{game} << game;
        QTest::newRow("cancelled") << QStringList{} << QString() << QStringList{game} << game;
    }

    void changeTheDataFolder() {
        QFETCH(QStringList, answers);
        QFETCH(QString, expected);
        QFETCH(QStringList, starts);
        QFETCH(QString, rememberedAfter);
        makeFolders(false);
        remember(QStringLiteral("game"));

        ScriptedFolderDialog dialog;
        for (const QString& answer : answers)
            dialog.answers.append(path(answer));
        RecordingMessages messages;
        std::optional<QString> chosen;
        {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            chosen = chooseDataFolder(path(QStringLiteral("game")),
                                      DataFolderServices{settings, dialog, messages});
        }

        QCOMPARE(chosen.value_or(QString()), path(expected));
        checkConversation(dialog, starts, messages, {}, {});
        QCOMPARE(rememberedNow(), path(rememberedAfter));
    }

    // Settings that cannot be saved do not stop the tool: the chosen folder is used, and the
    // player learns why the next start will ask again.
    void aChoiceThatCannotBeRememberedIsStillUsed() {
        makeFolders(false);
        ScriptedFolderDialog dialog;
        dialog.answers.append(path(QStringLiteral("game")));
        RecordingMessages messages;
        // Under a file, where no settings file can be created.
        const QString unwritable = path(QStringLiteral("blocked/Torivane/settings.ini"));
        QSettings settings(unwritable, QSettings::IniFormat);
        QCOMPARE(findDataFolder({}, path(QStringLiteral("exe")), {settings, dialog, messages}),
                 std::optional(path(QStringLiteral("game"))));
        // The first start's explanation, then the reason.
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown.constLast().title, QStringLiteral("Error"));
        QVERIFY2(messages.shown.constLast().text.contains(QDir::toNativeSeparators(unwritable)),
                 qPrintable(messages.shown.constLast().text));
    }

    // A path typed with a trailing separator or a "." comes back in its plain form.
    void theChosenFolderIsCleaned() {
        makeFolders(false);
        ScriptedFolderDialog dialog;
        dialog.answers.append(path(QStringLiteral("game")) + QStringLiteral("/./"));
        RecordingMessages messages;
        QSettings settings(settingsFile(), QSettings::IniFormat);
        QCOMPARE(chooseDataFolder(QDir::homePath(), {settings, dialog, messages}),
                 std::optional(path(QStringLiteral("game"))));
        QCOMPARE(rememberedDataFolder(settings), path(QStringLiteral("game")));
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
