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
// The battle file of the last generation is never among them.
Result abandon(const QString& folder, Result failure) {
    (void)removeAll(folder, {InfoFileName, WithBomFileName});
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
    if (Result removed =
            removeAll(outputFolder, {InfoFileName, NoBomFileName, WithBomFileName, SecondFileName});
        !removed)
        return removed;

    // The new battle is made beside the old one, which it replaces only once it is complete.
    const QString infoPath = joinPath(outputFolder, InfoFileName);
    const QString withBomPath = joinPath(outputFolder, WithBomFileName);
    if (Result saved = platform::saveAtomically(infoPath, composeBattleDocument(setup, random));
        !saved)
        return abandon(outputFolder, saved);
    if (Result converted = reencodeWithByteOrderMark(infoPath, withBomPath); !converted)
        return abandon(outputFolder, converted);
    if (Result stripped = StripUtf8Bom(withBomPath); !stripped)
        return abandon(outputFolder, stripped);
    if (Result replaced =
            platform::replaceFile(withBomPath, joinPath(outputFolder, BattleFileName));
        !replaced)
        return abandon(outputFolder, replaced);
    return removeAll(outputFolder, {InfoFileName});
}

} // namespace torivane::generation
