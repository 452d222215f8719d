#include "CommandLine.h"
#include "DesktopServices.h"
#include "FontWarmUp.h"
#include "RandomSource.h"
#include "Services.h"
#include "WindowHost.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    using torivane::platform::StartRequest;
    QApplication::setApplicationName(QStringLiteral("Torivane"));
    QApplication::setApplicationVersion(QStringLiteral(TORIVANE_VERSION));
#ifdef Q_OS_WIN
    // A windowed Windows program answers the command line in message boxes, and Windows passes
    // the arguments as wide text, which only the application object reads.
    auto app = std::make_unique<QApplication>(argc, argv);
    const StartRequest request = torivane::platform::parseCommandLine(QApplication::arguments());
#else
    // Elsewhere --help and --version answer on the terminal, even one without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartRequest request = torivane::platform::parseCommandLine(arguments);
    std::unique_ptr<QApplication> app;
#endif
    if (request.action != StartRequest::Action::Run) {
        const bool refused = request.action == StartRequest::Action::Refuse;
        torivane::platform::reportAtStart(request.text, refused);
        return refused ? 2 : 0;
    }

    torivane::platform::FontWarmUp fonts;
    if (!app)
        app = std::make_unique<QApplication>(argc, argv);
    const QString dataFolder =
        request.dataFolder.isEmpty() ? torivane::platform::executableFolder() : request.dataFolder;
    fonts.finish();
    torivane::ui::BattleModel battle;
    torivane::platform::QtMessageBoxes messages;
    torivane::platform::QtFileDialogs dialogs;
    torivane::platform::DesktopFileManager fileManager;
    torivane::platform::SystemLoginName login;
    torivane::platform::ClockSeededRandom random;
    torivane::ui::WindowHost host(battle,
                                  {messages, fileManager, login, random, dialogs, dataFolder});
    host.start();
    return QApplication::exec();
}
