#include "GenerationDriver.h"

#include "BattleFile.h"

#include "FileSystem.h"
#include "Tables.h"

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

// Copies a template from the tool's folder into the data folder, or tells the player that it
// is missing; a missing template does not stop the generation.
Result installTemplate(const QString& dataFolder, const QString& archive,
                       platform::MessageBoxes& messages) {
    const QString source = joinPath(toolFolder(dataFolder), archive);
    if (!platform::fileExists(source)) {
        messages.show({QStringLiteral("Your ") + archive + QStringLiteral(" file is missing!"),
                       QStringLiteral("File Missing"), MessageIcon::Exclamation});
        return Result::success();
    }
    return platform::copyReplacing(source, joinPath(dataFolder, archive));
}

Result installArchives(const setup::BattleSetup& setup, const GenerationRequest& request,
                       platform::MessageBoxes& messages) {
    const QString& data = request.dataFolder;
    for (const QString& archive : {NightArchive, DayArchive}) {
        if (Result removed = platform::removeIfPresent(joinPath(data, archive)); !removed)
            return removed;
    }
    if (Result installed =
            installTemplate(data, request.night ? NightArchive : DayArchive, messages);
        !installed)
        return installed;

    // The chosen map's terrain is installed; any other map's is removed.
    const setup::MapType& chosen = setup::mapOf(setup.SelectedMap);
    if (!chosen.TerrainArchive.empty()) {
        if (Result installed =
                installTemplate(data, setup::toQString(chosen.TerrainArchive), messages);
            !installed)
            return installed;
        return platform::removeIfPresent(joinPath(data, setup::toQString(chosen.ArchiveRemoved)));
    }
    for (const setup::MapType& map : setup::BattleMap) {
        if (map.TerrainArchive.empty())
            continue;
        if (Result removed =
                platform::removeIfPresent(joinPath(data, setup::toQString(map.TerrainArchive)));
            !removed)
            return removed;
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
    if (Result installed = installArchives(setup, request, services.messages); !installed) {
        services.messages.show(errorMessage(installed));
        return false;
    }

    takeSnapshot(setup, request.choices);
    const QString output = outputFolder(request.dataFolder);
    if (Result written = WriteBattleFile(setup, output, services.random); !written) {
        services.messages.show(errorMessage(written));
        return false;
    }

    services.messages.show(
        {QStringLiteral("XML FILE CREATED!"), QStringLiteral("Done"), MessageIcon::None});
    services.fileManager.openFolder(output);
    return true;
}

} // namespace torivane::generation
