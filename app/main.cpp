#include "DesktopServices.h"
#include "RandomSource.h"
#include "Services.h"
#include "WindowHost.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torivane"));

    torivane::setup::BattleSetup battle;
    torivane::platform::QtMessageBoxes messages;
    torivane::platform::DesktopFileManager fileManager;
    torivane::platform::SystemLoginName login;
    torivane::platform::ClockSeededRandom random;
    torivane::ui::WindowHost host(
        battle, {messages, fileManager, login, random, torivane::platform::executableFolder()});
    host.start();
    return QApplication::exec();
}
