#include "BattleFiles.h"

#include "BattleCode.h"
#include "BattleFile.h"
#include "SavedBattle.h"

#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>

namespace torivane::generation {

using platform::joinPath;
using platform::Result;

namespace {

const QString LastBattleName = QStringLiteral("Last Battle");
const QString UnsavedBattleName = QStringLiteral("Unsaved Battle");
const QString CustomMapName = QStringLiteral("CustomMap.pack");

QString quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

bool hasSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace

BattleFiles::BattleFiles(QString dataFolder)
    : m_dataFolder(std::move(dataFolder)) {}

QString BattleFiles::battlesFolder() const {
    return joinPath(toolFolder(m_dataFolder), QStringLiteral("Battles"));
}

QString BattleFiles::battleFilePath() const {
    return joinPath(outputFolder(m_dataFolder), BattleFileName);
}

QString BattleFiles::keptBattlePath() const {
    return joinPath(battlesFolder(), LastBattleName + QLatin1Char('.') + SavedBattleSuffix);
}

QString BattleFiles::unsavedBattlePath() const {
    return joinPath(battlesFolder(), UnsavedBattleName + QLatin1Char('.') + SavedBattleSuffix);
}

Result BattleFiles::keepUnsaved(const setup::Battle& battle) const {
    if (Result made = platform::createFolders(battlesFolder()); !made)
        return made;
    return platform::saveAtomically(unsavedBattlePath(), saveBattleDocument(battle));
}

QString BattleFiles::openFolder() const {
    const QString folder = battlesFolder();
    return QFileInfo(folder).isDir() ? folder : toolFolder(m_dataFolder);
}

QString BattleFiles::saveFolder() const {
    const QString folder = battlesFolder();
    if (QFileInfo(toolFolder(m_dataFolder)).isDir())
        (void)platform::createFolders(folder);
    return QFileInfo(folder).isDir() ? folder : m_dataFolder;
}

Result BattleFiles::removeCustomMap() const {
    return platform::removeIfPresent(joinPath(m_dataFolder, CustomMapName));
}

bool BattleFiles::isSavedBattle(const QString& path) {
    return hasSuffix(path, SavedBattleSuffix);
}

bool BattleFiles::isBattleXml(const QString& path) {
    return hasSuffix(path, QStringLiteral("xml"));
}

Result BattleFiles::save(const setup::Battle& battle, const QString& path) const {
    QString target = path;
    if (QFileInfo(target).suffix().isEmpty())
        target += QLatin1Char('.') + SavedBattleSuffix;
    return platform::saveAtomically(target, saveBattleDocument(battle));
}

ReadBattle BattleFiles::open(const QString& path) const {
    if (!isBattleXml(path))
        return readSavedBattleFile(path);
    QByteArray bytes;
    if (Result read = platform::readSmallFile(path, BattleFileSizeLimit, bytes); !read)
        return {std::nullopt, read.errorText(), {}};
    return readBattleDocument(bytes, path);
}

ReadBattle BattleFiles::paste(const Pasted& pasted) const {
    const QString source = QStringLiteral("clipboard");
    if (pasted.tooLarge) {
        return {std::nullopt,
                QStringLiteral("The clipboard holds more than %1, which no battle is.")
                    .arg(platform::sizeText(BattleFileSizeLimit)),
                {}};
    }
    if (!pasted.battleDocument.isEmpty())
        return readSavedBattle(pasted.battleDocument, source);
    if (pasted.localFiles.size() == 1)
        return open(pasted.localFiles.constFirst());
    const ReadCode code = findBattleCode(pasted.text);
    if (code.battle)
        return {code.battle, {}, {}};
    if (code.found)
        return {std::nullopt, code.error, {}};
    if (pasted.text.trimmed().startsWith(QLatin1Char('{')))
        return readSavedBattle(pasted.text.toUtf8(), source);
    return {std::nullopt,
            QStringLiteral("There is no battle on the clipboard: copy a battle code, a chat line "
                           "with one, or a Torivane battle or its file, and paste again."),
            {}};
}

InstalledArchives BattleFiles::installedArchives() const {
    InstalledArchives installed;
    installed.night =
        platform::fileExists(joinPath(m_dataFolder, setup::toQString(setup::NightArchive)));
    for (const setup::MapType& map : setup::BattleMap) {
        if (!map.TerrainArchive.empty() &&
            platform::fileExists(joinPath(m_dataFolder, setup::toQString(map.TerrainArchive)))) {
            installed.terrainMap = &map;
            break;
        }
    }
    return installed;
}

ReadBattle BattleFiles::openLastBattle() const {
    const QString battleFile = battleFilePath();
    if (!QFileInfo::exists(battleFile)) {
        return {std::nullopt,
                QStringLiteral("There is no last battle yet: %1 does not exist. Compose a battle "
                               "and press \"Continue\", and Torivane keeps it for next time.")
                    .arg(quoted(battleFile)),
                {}};
    }
    QByteArray bytes;
    if (Result read = platform::readSmallFile(battleFile, BattleFileSizeLimit, bytes); !read)
        return {std::nullopt, read.errorText(), {}};
    const QString kept = keptBattlePath();
    if (platform::fileExists(kept)) {
        QByteArray belongsTo;
        ReadBattle saved = readSavedBattleFile(kept, &belongsTo);
        if (saved.battle && belongsTo == battleFileChecksum(bytes))
            return saved;
    }
    return readBattleDocument(bytes, battleFile, installedArchives());
}

bool BattleFiles::generate(const setup::Battle& battle, const QString& generalName,
                           const GenerationServices& services) const {
    const std::optional<QByteArray> written =
        runGeneration(battle, {m_dataFolder, generalName}, services);
    if (!written)
        return false;
    if (platform::createFolders(battlesFolder()))
        (void)platform::saveAtomically(keptBattlePath(),
                                       saveBattleDocument(battle, battleFileChecksum(*written)));
    return true;
}

} // namespace torivane::generation
