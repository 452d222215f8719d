#include "DataFolder.h"

#include "FileSystem.h"

#include "Tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace torivane::platform {

namespace {

// The texts the player reads, in the tool's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DataFolder)
};

const QString RememberedKey = QStringLiteral("dataFolder");

// Said before the folder dialog when the tool does not know the data folder yet.
QString firstStartExplanation() {
    //: Torivane is the tool's name; .pack is the ending of the game's archive files.
    return Text::tr("Torivane installs the battles you build into the game's data folder, the "
                    "folder that holds the game's .pack files: choose it in the window that "
                    "follows.");
}

// The title of the messages about the data folder.
QString dataFolderTitle() {
    //: The title of the messages that ask for the game's data folder.
    return Text::tr("Data Folder");
}

QString errorTitle() {
    return Text::tr("Error");
}

bool holdsToolFolder(const QString& folder) {
    return QFileInfo(joinPath(folder, ToolFolderName)).isDir();
}

QString quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// What a data folder holds for the tool, as the README lays it out.
Message setUpQuestion(const QString& folder) {
    const auto entry = [](const QString& path, const QString& what) {
        return QDir::toNativeSeparators(ToolFolderName + QLatin1Char('/') + path) +
               QStringLiteral(": ") + what + QLatin1Char('\n');
    };
    //: %1 is the folder the player chose, in quotes; %2 the name of the tool's folder, Torivane,
    //: which stays as it is. The second Torivane is the tool's name. A list of what the tool's
    //: folder holds follows.
    const QString missing =
        Text::tr("The folder %1 has no \"%2\" folder. In the game's data folder, Torivane needs:")
            .arg(quoted(folder), ToolFolderName);
    QString archives;
    for (const setup::TemplateArchive& archive : setup::TemplateArchives)
        archives += entry(setup::toQString(archive.Name), setup::purpose(archive));
    //: What the folder Torivane/BattleXMLs/ is for, in the list of what the tool's folder holds.
    const QString output = Text::tr("where the battle file is written");
    //: %1 is the name of the tool's folder, Torivane, and %2 the folder in it for the battle
    //: file, "Torivane/BattleXMLs" in quotes; names that stay as they are.
    const QString create =
        Text::tr("Create \"%1\" and %2 in this folder now? Then put the three template archives "
                 "from the game's modding material into \"%1\".")
            .arg(ToolFolderName, quoted(ToolFolderName + QLatin1Char('/') + OutputFolderName));
    //: No is the button of this question that declines it, as the message box names it.
    const QString decline = Text::tr("Choose No to pick another folder.");
    const QString text = missing + QStringLiteral("\n\n") + archives +
                         entry(OutputFolderName + QLatin1Char('/'), output) + QLatin1Char('\n') +
                         create + QStringLiteral("\n\n") + decline;
    return {text, dataFolderTitle(), MessageIcon::Information};
}

} // namespace

QString dataFolderDialogTitle() {
    return Text::tr("Select the game's data folder");
}

QString rememberedDataFolder(const QSettings& settings) {
    return settings.value(RememberedKey).toString();
}

std::optional<QString> chooseDataFolder(const QString& startFolder,
                                        const DataFolderServices& services) {
    QString start = startFolder;
    for (;;) {
        const std::optional<QString> chosen =
            services.dialog.chooseFolder(dataFolderDialogTitle(), start);
        if (!chosen)
            return std::nullopt;
        const QFileInfo info(*chosen);
        const QString folder = QDir::cleanPath(info.absoluteFilePath());
        if (!info.isDir()) {
            //: %1 is the folder the player named in the folder dialog, in quotes.
            const QString missing = Text::tr("The folder %1 does not exist.").arg(quoted(folder));
            //: The title of a message about a slip of the player's, such as a folder that is
            //: not there.
            services.messages.show({missing, Text::tr("Oops"), MessageIcon::None});
            continue;
        }
        start = folder;
        if (!holdsToolFolder(folder)) {
            if (!services.messages.ask(setUpQuestion(folder)))
                continue;
            const Result created =
                createFolders(joinPath(joinPath(folder, ToolFolderName), OutputFolderName));
            if (!created) {
                services.messages.show(
                    {created.errorText(), errorTitle(), MessageIcon::Exclamation});
                continue;
            }
        }
        services.settings.setValue(RememberedKey, folder);
        services.settings.sync();
        if (services.settings.status() != QSettings::NoError) {
            // The folder is still used for this run; only the next start asks again.
            //: Torivane is the tool's name; %1 the file that holds its settings, in quotes.
            const QString unsaved = Text::tr("Torivane cannot remember the data folder for the "
                                             "next start: cannot write %1.")
                                        .arg(quoted(services.settings.fileName()));
            services.messages.show({unsaved, errorTitle(), MessageIcon::Exclamation});
        }
        return folder;
    }
}

std::optional<QString> findDataFolder(const QString& optionFolder, const QString& executableFolder,
                                      const DataFolderServices& services) {
    if (!optionFolder.isEmpty())
        return optionFolder;
    // A choice the player made lasts, wherever the tool lies.
    const QString remembered = rememberedDataFolder(services.settings);
    if (QDir::isAbsolutePath(remembered) && QFileInfo(remembered).isDir())
        return remembered;
    if (holdsToolFolder(executableFolder))
        return executableFolder;
    services.messages.show({firstStartExplanation(), dataFolderTitle(), MessageIcon::Information});
    return chooseDataFolder(QDir::homePath(), services);
}

} // namespace torivane::platform
