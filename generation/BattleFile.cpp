#include "BattleFile.h"

#include "BattleDocument.h"
#include "EncodingConversion.h"

#include <QDir>
#include <QFileInfo>

namespace torivane::generation {

using platform::joinPath;
using platform::Result;

Result prepareBattleFile(platform::FileSwitch& changes, const setup::BattleSetup& setup,
                         const QString& outputFolder, platform::RandomSource& random) {
    if (!QFileInfo(outputFolder).isDir()) {
        return Result::failure(QStringLiteral("Cannot write the battle file: the folder \"") +
                               QDir::toNativeSeparators(outputFolder) +
                               QStringLiteral("\" does not exist"));
    }
    const QString path = joinPath(outputFolder, BattleFileName);
    const std::optional<QByteArray> marked =
        withByteOrderMark(composeBattleDocument(setup, random));
    if (!marked) {
        return Result::failure(QStringLiteral("Cannot write \"") + QDir::toNativeSeparators(path) +
                               QStringLiteral("\": the battle document is not valid UTF-8"));
    }
    for (const QString& name : StaleOutputNames)
        changes.prepareRemoval(joinPath(outputFolder, name));
    return changes.prepareWrite(path, withoutByteOrderMark(*marked));
}

Result WriteBattleFile(const setup::BattleSetup& setup, const QString& outputFolder,
                       platform::RandomSource& random) {
    platform::FileSwitch changes;
    if (Result prepared = prepareBattleFile(changes, setup, outputFolder, random); !prepared)
        return prepared;
    return changes.switchOver();
}

} // namespace torivane::generation
