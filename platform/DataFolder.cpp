#include "DataFolder.h"

#include "FileSystem.h"

#include "Tables.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace torivane::platform {

namespace {

const QString RememberedKey = QStringLiteral("dataFolder");

// Said before the folder dialog when the tool does not know the data folder yet.
const QString FirstStartExplanation =
    QStringLiteral("Torivane installs the battles you build into the game's data folder, the "
                   "folder that holds the game's .pack files: choose it in the window that "
                   "follows.");

bool holdsToolFolder(const QString& folder) {
    return QFileInfo(joinPath(folder, ToolFolderName)).isDir();
}

QString quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// What a data folder holds for the tool, as the README lays it out.
Message setUpQuestion(const QString& folder) {
    const auto entry = [](const QString& path, const char* what) {
        return QDir::toNativeSeparators(ToolFolderName + QLatin1Char('/') + path) +
               QStringLiteral(": ") + QLatin1String(what) + QLatin1Char('\n');
    };
    QString archives;
    for (const setup::TemplateArchive& archive : setup::TemplateArchives)
        archives += entry(setup::toQString(archive.Name), archive.Purpose.data());
    const QString text =
        QStringLiteral("The folder %1 has no \"%2\" folder. In the game's data folder, "
                       "Torivane needs:\n\n")
            .arg(quoted(folder), ToolFolderName) +
        archives + entry(OutputFolderName + QLatin1Char('/'), "where the battle file is written") +
        QStringLiteral("\nCreate \"%1\" and %2 in this folder now? Then put the three template "
                       "archives from the game's modding material into \"%1\".\n\n"
                       "Choose No to pick another folder.")
            .arg(ToolFolderName, quoted(ToolFolderName + QLatin1Char('/') + OutputFolderName));
    return {text, QStringLiteral("Data Folder"), MessageIcon::Information};
}

} // namespace

QString rememberedDataFolder(const QSettings& settings) {
    return settings.value(RememberedKey).toString();
}

std::optional<QString> chooseDataFolder(const QString& startFolder,
                                        const DataFolderServices& services) {
    QString start = startFolder;
    for (;;) {
        const std::optional<QString> chosen =
            services.dialog.chooseFolder(DataFolderDialogTitle, start);
        if (!chosen)
            return std::nullopt;
        const QFileInfo info(*chosen);
        const QString folder = QDir::cleanPath(info.absoluteFilePath());
        if (!info.isDir()) {
            services.messages.show(
                {QStringLiteral("The folder %1 does not exist.").arg(quoted(folder)),
                 QStringLiteral("Oops"), MessageIcon::None});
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
                    {created.errorText(), QStringLiteral("Error"), MessageIcon::Exclamation});
                continue;
            }
        }
        services.settings.setValue(RememberedKey, folder);
        services.settings.sync();
        if (services.settings.status() != QSettings::NoError) {
            // The folder is still used for this run; only the next start asks again.
            services.messages.show(
                {QStringLiteral("Torivane cannot remember the data folder for the next start: "
                                "cannot write %1.")
                     .arg(quoted(services.settings.fileName())),
                 QStringLiteral("Error"), MessageIcon::Exclamation});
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
    services.messages.show(
        {FirstStartExplanation, QStringLiteral("Data Folder"), MessageIcon::Information});
    return chooseDataFolder(QDir::homePath(), services);
}

} // namespace torivane::platform
