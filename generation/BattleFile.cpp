#include "BattleFile.h"

#include "BattleDocument.h"
#include "EncodingConversion.h"

#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>

namespace torivane::generation {

using platform::joinPath;
using platform::Result;

namespace {

Result removeAll(const QString& folder, std::initializer_list<QString> names) {
    for (const QString& name : names) {
        if (Result removed = platform::removeIfPresent(joinPath(folder, name)); !removed)
            return removed;
    }
    return Result::success();
}

// Leaves nothing half-made behind after a failure; the failure itself is what gets reported.
Result abandon(const QString& folder, Result failure) {
    (void)removeAll(folder, {InfoFileName, BattleFileName});
    return failure;
}

} // namespace

Result WriteBattleFile(const setup::BattleSetup& setup, const QString& outputFolder,
                       platform::RandomSource& random) {
    if (!QFileInfo(outputFolder).isDir()) {
        return Result::failure(QStringLiteral("Cannot write the battle file: the folder \"") +
                               QDir::toNativeSeparators(outputFolder) +
                               QStringLiteral("\" does not exist"));
    }
    if (Result removed = removeAll(outputFolder, {InfoFileName, BattleFileName, NoBomFileName,
                                                  WithBomFileName, SecondFileName});
        !removed)
        return removed;

    const QString infoPath = joinPath(outputFolder, InfoFileName);
    const QString battlePath = joinPath(outputFolder, BattleFileName);
    if (Result saved = platform::saveAtomically(infoPath, composeBattleDocument(setup, random));
        !saved)
        return abandon(outputFolder, saved);
    if (Result converted = reencodeWithByteOrderMark(infoPath, battlePath); !converted)
        return abandon(outputFolder, converted);
    if (Result stripped = StripUtf8Bom(battlePath); !stripped)
        return abandon(outputFolder, stripped);
    return removeAll(outputFolder, {InfoFileName, NoBomFileName, WithBomFileName, SecondFileName});
}

} // namespace torivane::generation
