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
    QString dataFolder;
    QString text;
};

// Reads the tool's command line (`arguments` with the program's name first):
//   --help, --version, --data-folder DIR.
// Without --data-folder the data folder is `executableFolder`, where the tool is installed.
// A DIR that is not an existing folder is refused with a message that names it.
StartRequest parseCommandLine(const QStringList& arguments, const QString& executableFolder);

} // namespace torivane::platform
