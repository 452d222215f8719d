#include "CommandLine.h"
#include "Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using torivane::platform::parseCommandLine;
using torivane::platform::StartRequest;
using Action = StartRequest::Action;

Q_DECLARE_METATYPE(StartRequest::Action)

class TestPlatform : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    QString existing() const { return QDir::cleanPath(m_folder.path()); }
    QString missing() const { return m_folder.filePath(QStringLiteral("no such folder")); }

private Q_SLOTS:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Torivane"));
        QCoreApplication::setApplicationVersion(QStringLiteral(TORIVANE_VERSION));
    }

    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("textContains");
        const QString tool = QStringLiteral("torivane");
        QTest::newRow("nothing: the executable's folder")
            << QStringList{tool} << Action::Run << QString() << QString();
        QTest::newRow("a data folder")
            << QStringList{tool, QStringLiteral("--data-folder"), existing()} << Action::Run
            << existing() << QString();
        QTest::newRow("a data folder with =")
            << QStringList{tool, QStringLiteral("--data-folder=") + existing()} << Action::Run
            << existing() << QString();
        QTest::newRow("a data folder that does not exist")
            << QStringList{tool, QStringLiteral("--data-folder"), missing()} << Action::Refuse
            << QString() << QDir::toNativeSeparators(missing());
        QTest::newRow("a file instead of a folder")
            << QStringList{tool, QStringLiteral("--data-folder"),
                           QCoreApplication::applicationFilePath()}
            << Action::Refuse << QString()
            << QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
        QTest::newRow("no folder after the option")
            << QStringList{tool, QStringLiteral("--data-folder")} << Action::Refuse << QString()
            << QStringLiteral("data-folder");
        QTest::newRow("an unknown option")
            << QStringList{tool, QStringLiteral("--colour")} << Action::Refuse << QString()
            << QStringLiteral("colour");
        QTest::newRow("a stray argument")
            << QStringList{tool, QStringLiteral("battle.xml")} << Action::Refuse << QString()
            << QStringLiteral("battle.xml");
        QTest::newRow("help") << QStringList{tool, QStringLiteral("--help")} << Action::ShowHelp
                              << QString() << QStringLiteral("--data-folder <DIR>");
        QTest::newRow("version") << QStringList{tool, QStringLiteral("--version")}
                                 << Action::ShowVersion << QString()
                                 << QStringLiteral("Torivane " TORIVANE_VERSION);
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, dataFolder);
        QFETCH(QString, textContains);
        const StartRequest request = parseCommandLine(arguments);
        QCOMPARE(request.action, action);
        QCOMPARE(request.dataFolder, dataFolder);
        QVERIFY2(request.text.contains(textContains), qPrintable(request.text));
    }

    // The name the system gives for the user running the tool: through the Windows API there,
    // from the user database elsewhere. Windows' environment and POSIX's id(1) name the same
    // user.
    void loginNameOfTheRunningUser() {
#ifdef Q_OS_WIN
        const QString expected = qEnvironmentVariable("USERNAME");
#else
        QProcess id;
        id.start(QStringLiteral("id"), {QStringLiteral("-un")});
        QVERIFY(id.waitForFinished(10000));
        const QString expected = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
#endif
        QVERIFY(!expected.isEmpty());
        QCOMPARE(torivane::platform::SystemLoginName().loginName(), std::optional(expected));
    }

    // The real executable, as a player's shell starts it: without a display, for --help and
    // --version.
    void theToolAnswersOnItsOwn() {
#ifdef Q_OS_WIN
        QSKIP("A windowed Windows program answers in a message box, which would wait for a "
              "click; the parse rows above cover the same answers.");
#else
        const auto run = [](const QStringList& arguments) {
            QProcess tool;
            tool.setProgram(QStringLiteral(TORIVANE_EXECUTABLE));
            tool.setArguments(arguments);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            tool.setProcessEnvironment(environment);
            tool.start();
            tool.waitForFinished(30000);
            return std::tuple(tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardOutput()),
                              QString::fromLocal8Bit(tool.readAllStandardError()));
        };
        const auto [versionCode, version, versionErrors] = run({QStringLiteral("--version")});
        QCOMPARE(versionCode, 0);
        QCOMPARE(version, QStringLiteral("Torivane " TORIVANE_VERSION "\n"));
        const auto [helpCode, help, helpErrors] = run({QStringLiteral("--help")});
        QCOMPARE(helpCode, 0);
        QVERIFY(help.contains(QStringLiteral("--data-folder <DIR>")));
        QVERIFY2(help.startsWith(QStringLiteral("Usage: ") + QStringLiteral(TORIVANE_EXECUTABLE)),
                 qPrintable(help));
        const auto [refusedCode, out, errors] = run({QStringLiteral("--data-folder"), missing()});
        QCOMPARE(refusedCode, 2);
        QVERIFY(out.isEmpty());
        // Qt may add its own notes before the tool's line.
        QVERIFY2(errors.endsWith(
                     QStringLiteral("The data folder \"%1\" does not exist.\n").arg(missing())),
                 qPrintable(errors));
#endif
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
