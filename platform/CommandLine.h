#pragma once

#include <QString>
#include <QStringList>

namespace torivane::platform {

// What the command line asks of the tool.
struct StartRequest {
    enum class Action {
        Run,         // open the window on `dataFolder`
        ShowHelp,    // show `text` and stop
        ShowVersion, // show `text` and stop
        Refuse,      // show `text` as an error and stop with a failure
    };
    Action action = Action::Run;
    QString dataFolder; // empty: the folder that holds the executable
    QString text;
};

// Reads the tool's command line (`arguments` with the program's name first):
//   --help, --version, --data-folder DIR.
// Without --data-folder the data folder is the executable's own, where the tool is installed.
// A DIR that is not an existing folder is refused with a message that names it. Needs no
// application object, so that a terminal without a display can still ask for help.
StartRequest parseCommandLine(const QStringList& arguments);

} // namespace torivane::platform
