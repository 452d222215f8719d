#pragma once

#include "Battle.h"
#include "DataFolder.h"
#include "RandomSource.h"
#include "Services.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace torivane::generation {

// Where a generation works and whose name the player's general bears.
struct GenerationRequest {
    QString dataFolder;
    QString generalName;
};

struct GenerationServices {
    platform::MessageBoxes& messages;
    platform::FileManager& fileManager;
    platform::RandomSource& random;
};

using platform::OutputFolderName;
using platform::ToolFolderName;

QString toolFolder(const QString& dataFolder);
QString outputFolder(const QString& dataFolder);

// One press of "Continue": checks the armies and factions, installs the template archives of
// the chosen time of day and map into the data folder, writes the battle file and opens the
// output folder. A refusal is shown as it is; everything else a generation has to say goes into
// one message: the missing templates, then the failure with what to do about it, or "XML FILE
// CREATED!". A failure stops the run and leaves the data folder and the output folder as they
// were. Returns the battle file's bytes when it was written.
std::optional<QByteArray> runGeneration(const setup::Battle& battle,
                                        const GenerationRequest& request,
                                        const GenerationServices& services);

} // namespace torivane::generation
