#include "GenerationDriver.h"

#include "BattleFile.h"
#include "Snapshot.h"

#include "FileSystem.h"
#include "Tables.h"

#include <QCoreApplication>
#include <QDir>

namespace torivane::generation {

using platform::joinPath;
using platform::Message;
using platform::MessageIcon;
using platform::Result;

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(GenerationDriver)
};

Message oops(const QString& text) {
    //: The title of a message that refuses to generate a battle that is not composed yet.
    return {text, Text::tr("Oops"), MessageIcon::None};
}

// Checks in the order the player is asked to fix them; the first failing one is shown.
std::optional<Message> refusal(const setup::Battle& battle) {
    if (!battle.map) {
        //: The title of the message that asks for a battle map before a generation.
        const QString title = Text::tr("Select Battle");
        return Message{Text::tr("Select a battle map to use!"), title, MessageIcon::None};
    }
    if (battle.player.units.empty())
        return oops(Text::tr("Please add at least one unit to your army!"));
    if (battle.enemy.units.empty())
        return oops(Text::tr("Please add at least one unit to the enemy army!"));
    if (!battle.player.faction)
        return oops(Text::tr("Please select your faction!"));
    if (!battle.enemy.faction)
        return oops(Text::tr("Please select the enemies faction!"));
    return std::nullopt;
}

// A missing template: its fixed first line, then the place where it belongs.
QString fileMissing(const QString& archive, const QString& templatePath) {
    //: %1 is the file name of a template archive, such as DayTime.pack, which stays as it is;
    //: %2 is the path where Torivane looks for it.
    return Text::tr("Your %1 file is missing!\nTorivane looks for it here: \"%2\"")
        .arg(archive, QDir::toNativeSeparators(templatePath));
}

// Adds the archives of the chosen time of day and map to `changes`: each template found in the
// tool's folder is copied into the data folder, replacing the installed one, and the archives
// that do not go with it are removed. A missing template is reported and leaves the installed
// archives of its kind as they are: the player may have put them there. It does not stop the
// generation.
Result prepareArchives(platform::FileSwitch& changes, const setup::Battle& battle,
                       const QString& data, QStringList& missing) {
    const QString tool = toolFolder(data);

    const QString timeOfDay =
        setup::toQString(battle.night ? setup::NightArchive : setup::DayArchive);
    const QString timeTemplate = joinPath(tool, timeOfDay);
    if (platform::fileExists(timeTemplate)) {
        for (const std::string_view archive : {setup::NightArchive, setup::DayArchive}) {
            if (setup::toQString(archive) != timeOfDay)
                changes.prepareRemoval(joinPath(data, setup::toQString(archive)));
        }
        if (Result copied = changes.prepareCopy(timeTemplate, joinPath(data, timeOfDay)); !copied)
            return copied;
    } else {
        missing << fileMissing(timeOfDay, timeTemplate);
    }

    // The chosen map's terrain is installed; any other map's is removed.
    const setup::MapType& chosen = *battle.map;
    if (!chosen.TerrainArchive.empty()) {
        const QString terrain = setup::toQString(chosen.TerrainArchive);
        const QString terrainTemplate = joinPath(tool, terrain);
        if (platform::fileExists(terrainTemplate)) {
            if (Result copied = changes.prepareCopy(terrainTemplate, joinPath(data, terrain));
                !copied)
                return copied;
        } else {
            missing << fileMissing(terrain, terrainTemplate);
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

// Names the copies that an interrupted change left of files that are missing now.
QString oldCopiesMessage(const QStringList& copies) {
    QStringList lines;
    for (const QString& line : copies)
        lines << QStringLiteral("  ") + line;
    //: %1 is the list of those files, one a line.
    return Text::tr("An earlier change in the data folder was interrupted, and these files are "
                    "missing; their old copies are still there, for you to rename back:\n%1")
        .arg(lines.join(QLatin1Char('\n')));
}

} // namespace

QString toolFolder(const QString& dataFolder) {
    return joinPath(dataFolder, ToolFolderName);
}

QString outputFolder(const QString& dataFolder) {
    return joinPath(toolFolder(dataFolder), OutputFolderName);
}

std::optional<QByteArray> runGeneration(const setup::Battle& battle,
                                        const GenerationRequest& request,
                                        const GenerationServices& services) {
    if (const std::optional<Message> refused = refusal(battle)) {
        services.messages.show(*refused);
        return std::nullopt;
    }
    // Everything new is made complete under temporary names first; only then are the archives
    // switched and the battle file replaced, and a failure on the way puts everything back.
    platform::FileSwitch changes;
    QStringList said; // what the one message of this generation says, paragraph by paragraph
    Result done = prepareArchives(changes, battle, request.dataFolder, said);
    const QString output = outputFolder(request.dataFolder);
    QByteArray written;
    if (done) {
        done = WriteBattleFile(changes, takeSnapshot(battle, request.generalName), output,
                               services.random, &written);
    }
    if (done)
        done = changes.switchOver();
    // Copies that an earlier, interrupted change set aside, of files that are gone since.
    if (const QStringList kept = changes.oldCopiesKept(); !kept.isEmpty())
        said << oldCopiesMessage(kept);
    const bool allWell = said.isEmpty();
    if (!done) {
        said << done.errorText()
             //: %1 is the path of the data folder. "Data Folder…" is the caption of the window's
             //: button: write it as that button is captioned.
             << Text::tr("Make \"%1\" writable, and close the game if it holds a file there, or "
                         "choose another data folder with \"Data Folder\u2026\".")
                    .arg(QDir::toNativeSeparators(request.dataFolder));
        //: The title of the message of a generation that failed.
        services.messages.show(
            {said.join(QStringLiteral("\n\n")), Text::tr("Error"), MessageIcon::Exclamation});
        return std::nullopt;
    }

    //: Said when the battle file, the XML file that the game reads, is written.
    said << Text::tr("XML FILE CREATED!");
    //: The title of the message of a generation that wrote the battle file.
    services.messages.show({said.join(QStringLiteral("\n\n")), Text::tr("Done"),
                            allWell ? MessageIcon::None : MessageIcon::Exclamation});
    services.fileManager.openFolder(output);
    return written;
}

} // namespace torivane::generation
