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
    QString dataFolder; // empty: none given, the tool looks for it (see findDataFolder)
    QString text;
    QString battleFile;    // empty: none given; otherwise absolute and cleaned
    QString battleCode;    // a battle code or link ("TRV1-…", "torivane:TRV1-…"), read at start
    QString language = {}; // empty: none given; otherwise the code of a language it speaks
};

// Reads the tool's command line (`arguments` with the program's name first):
//   --help, --version, --data-folder DIR, --language CODE, and at most one FILE, a battle file
//   to open (also as a "file:" link, as desktops hand them over), or a battle code or
//   "torivane:" link.
// A DIR that is not an existing folder, or a FILE that is not an existing file, is refused
// with a message that names it and says why, as is a language the tool does not speak (the
// message names those it does); a code is read when the window opens. Needs no application
// object, so that a terminal without a display can still ask for help; its texts are in the
// language installed when it runs.
StartRequest parseCommandLine(const QStringList& arguments);

// The CODE of --language CODE (or --language=CODE), as given, before the command line is read
// as a whole: the texts of that reading are in the language asked for. Empty when none is given.
QString requestedLanguage(const QStringList& arguments);

} // namespace torivane::platform
