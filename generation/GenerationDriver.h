#pragma once

#include "Snapshot.h"

#include "BattleSetup.h"
#include "DataFolder.h"
#include "RandomSource.h"
#include "Services.h"

#include <QString>

namespace torivane::generation {

// Everything a press of "Continue" reads from the window.
struct GenerationRequest {
    WindowChoices choices;
    bool night = false;
    QString dataFolder;
};

struct GenerationServices {
    platform::MessageBoxes& messages;
    platform::FileManager& fileManager;
    platform::RandomSource& random;
};

using platform::OutputFolderName;
using platform::ToolFolderName;
// The templates of the time of day, in the tool's folder; the generation installs one of them
// into the data folder.
inline const QString DayArchive = QStringLiteral("DayTime.pack");
inline const QString NightArchive = QStringLiteral("NightTime.pack");

QString toolFolder(const QString& dataFolder);
QString outputFolder(const QString& dataFolder);

// One press of "Continue": checks the armies and factions, installs the template archives of
// the chosen time of day and map into the data folder, takes the snapshot, writes the battle
// file and opens the output folder. Every refusal and failure is shown to the player. A failure
// stops the run, leaves the battle as composed and the data folder and the output folder as they
// were. Returns true when the battle file was written.
bool runGeneration(setup::BattleSetup& setup, const GenerationRequest& request,
                   const GenerationServices& services);

} // namespace torivane::generation
