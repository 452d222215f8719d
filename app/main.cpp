#include "CommandLine.h"
#include "DesktopServices.h"
#include "FontWarmUp.h"
#include "RandomSource.h"
#include "Services.h"
#include "WindowHost.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    torivane::platform::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torivane"));
    QApplication::setApplicationVersion(QStringLiteral(TORIVANE_VERSION));

    using torivane::platform::StartRequest;
    const StartRequest request = torivane::platform::parseCommandLine(
        QApplication::arguments(), torivane::platform::executableFolder());
    if (request.action != StartRequest::Action::Run) {
        const bool refused = request.action == StartRequest::Action::Refuse;
        torivane::platform::reportAtStart(request.text, refused);
        return refused ? 2 : 0;
    }

    fonts.finish();
    torivane::setup::BattleSetup battle;
    torivane::platform::QtMessageBoxes messages;
    torivane::platform::DesktopFileManager fileManager;
    torivane::platform::SystemLoginName login;
    torivane::platform::ClockSeededRandom random;
    torivane::ui::WindowHost host(battle,
                                  {messages, fileManager, login, random, request.dataFolder});
    host.start();
    return QApplication::exec();
}
