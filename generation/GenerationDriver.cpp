#include "GenerationDriver.h"

#include "BattleFile.h"

#include "FileSystem.h"
#include "Tables.h"

#include <QDir>

namespace torivane::generation {

using platform::joinPath;
using platform::Message;
using platform::MessageIcon;
using platform::Result;

namespace {

Message oops(const char* text) {
    return {QString::fromLatin1(text), QStringLiteral("Oops"), MessageIcon::None};
}

Message errorMessage(const Result& failure) {
    return {failure.errorText(), QStringLiteral("Error"), MessageIcon::Exclamation};
}

// Checks in the order the player is asked to fix them; the first failing one is shown.
std::optional<Message> refusal(const WindowChoices& choices) {
    if (choices.playerListEntries == 0)
        return oops("Please add at least one unit to your army!");
    if (choices.enemyListEntries == 0)
        return oops("Please add at least one unit to the enemy army!");
    if (choices.playerFaction.isEmpty())
        return oops("Please select your faction!");
    if (choices.enemyFaction.isEmpty())
        return oops("Please select the enemies faction!");
    return std::nullopt;
}

// "File Missing": its fixed first line, then the place where the template belongs.
Message fileMissing(const QString& archive, const QString& templatePath) {
    return {QStringLiteral("Your ") + archive + QStringLiteral(" file is missing!\n") +
                QStringLiteral("Torivane looks for it here: ") +
                QDir::toNativeSeparators(templatePath),
            QStringLiteral("File Missing"), MessageIcon::Exclamation};
}

// Adds the archives of the chosen time of day and map to `changes`: each template found in the
// tool's folder is copied into the data folder, replacing the installed one, and the archives
// that do not go with it are removed. A missing template is reported and leaves the installed
// archives of its kind as they are: the player may have put them there. It does not stop the
// generation.
Result prepareArchives(platform::FileSwitch& changes, const setup::BattleSetup& setup,
                       const GenerationRequest& request, platform::MessageBoxes& messages) {
    const QString& data = request.dataFolder;
    const QString tool = toolFolder(data);

    const QString& timeOfDay = request.night ? NightArchive : DayArchive;
    const QString timeTemplate = joinPath(tool, timeOfDay);
    if (platform::fileExists(timeTemplate)) {
        for (const QString& archive : {NightArchive, DayArchive}) {
            if (archive != timeOfDay)
                changes.prepareRemoval(joinPath(data, archive));
        }
        if (Result copied = changes.prepareCopy(timeTemplate, joinPath(data, timeOfDay)); !copied)
            return copied;
    } else {
        messages.show(fileMissing(timeOfDay, timeTemplate));
    }

    // The chosen map's terrain is installed; any other map's is removed.
    const setup::MapType& chosen = setup::mapOf(setup.SelectedMap);
    if (!chosen.TerrainArchive.empty()) {
        const QString terrain = setup::toQString(chosen.TerrainArchive);
        const QString terrainTemplate = joinPath(tool, terrain);
        if (platform::fileExists(terrainTemplate)) {
            if (Result copied = changes.prepareCopy(terrainTemplate, joinPath(data, terrain));
                !copied)
                return copied;
        } else {
            messages.show(fileMissing(terrain, terrainTemplate));
        }
        changes.prepareRemoval(joinPath(data, setup::toQString(chosen.ArchiveRemoved)));
        return Result::success();
    }
    for (const setup::MapType& map : setup::BattleMap) {
        if (!map.TerrainArchive.empty())
            changes.prepareRemoval(joinPath(data, setup::toQString(map.TerrainArchive)));
    }
    return Result::success();
}

} // namespace

QString toolFolder(const QString& dataFolder) {
    return joinPath(dataFolder, ToolFolderName);
}

QString outputFolder(const QString& dataFolder) {
    return joinPath(toolFolder(dataFolder), OutputFolderName);
}

bool runGeneration(setup::BattleSetup& setup, const GenerationRequest& request,
                   const GenerationServices& services) {
    if (const std::optional<Message> refused = refusal(request.choices)) {
        services.messages.show(*refused);
        return false;
    }
    // Everything new is made complete under temporary names first; only then are the archives
    // switched and the battle file replaced, and a failure on the way puts everything back.
    platform::FileSwitch changes;
    if (Result prepared = prepareArchives(changes, setup, request, services.messages); !prepared) {
        services.messages.show(errorMessage(prepared));
        return false;
    }
    takeSnapshot(setup, request.choices);
    const QString output = outputFolder(request.dataFolder);
    Result done = prepareBattleFile(changes, setup, output, services.random);
    if (done)
        done = changes.switchOver();
    if (!done) {
        services.messages.show(errorMessage(done));
        return false;
    }

    services.messages.show(
        {QStringLiteral("XML FILE CREATED!"), QStringLiteral("Done"), MessageIcon::None});
    services.fileManager.openFolder(output);
    return true;
}

} // namespace torivane::generation
