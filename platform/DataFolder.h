#pragma once

#include "Services.h"

#include <QString>

#include <optional>

class QSettings;

namespace torivane::platform {

// The tool's own folder inside the game's data folder, and the folder in it where the battle
// file is written.
inline const QString ToolFolderName = QStringLiteral("Torivane");
inline const QString OutputFolderName = QStringLiteral("BattleXMLs");

// The title of the folder dialog that asks for the game's data folder, in the tool's language.
QString dataFolderDialogTitle();

// The outside world that finding the data folder reaches: where the choice is remembered, the
// folder dialog, and the message boxes of the follow-up question.
struct DataFolderServices {
    QSettings& settings;
    FolderDialog& dialog;
    MessageBoxes& messages;
};

// The game's data folder for this run, the first of:
//   1. `optionFolder`, the folder named on the command line, when not empty;
//   2. the folder chosen last time, remembered in the settings, if it still exists: a choice
//      lasts, also where the tool lies beside a "Torivane" folder;
//   3. `executableFolder`, when it holds a folder named "Torivane" (the tool copied into the
//      game's data folder);
//   4. a folder the player chooses now (see chooseDataFolder), starting in the home folder,
//      after one sentence that says what is asked for and why.
// Nothing when the player cancelled the choice: the tool then ends without a window.
std::optional<QString> findDataFolder(const QString& optionFolder, const QString& executableFolder,
                                      const DataFolderServices& services);

// Asks the player for the game's data folder with the folder dialog, starting in
// `startFolder`. A folder without a "Torivane" folder gets a follow-up that says what belongs
// there and offers to create "Torivane" and "Torivane/BattleXMLs"; answering No goes back to
// the dialog. The chosen folder is remembered for the next start (a settings file that cannot
// be written is reported) and returned, absolute and cleaned. Nothing when the player
// cancelled the dialog; the remembered folder then stays.
std::optional<QString> chooseDataFolder(const QString& startFolder,
                                        const DataFolderServices& services);

// The folder remembered by chooseDataFolder, whether or not it still exists; empty when none.
QString rememberedDataFolder(const QSettings& settings);

} // namespace torivane::platform
