#include "BattleFile.h"

#include "BattleDocument.h"
#include "EncodingConversion.h"

#include <QDir>
#include <QFileInfo>

namespace torivane::generation {

using platform::joinPath;
using platform::Result;

Result WriteBattleFile(platform::FileSwitch& changes, const setup::BattleSetup& setup,
                       const QString& outputFolder, platform::RandomSource& random,
                       QByteArray* written) {
    if (!QFileInfo(outputFolder).isDir()) {
        return Result::failure(QStringLiteral("Cannot write the battle file: the folder \"") +
                               QDir::toNativeSeparators(outputFolder) +
                               QStringLiteral("\" does not exist"));
    }
    const QByteArray marked = withByteOrderMark(composeBattleDocument(setup, random));
    const QByteArrayView document = StripUtf8Bom(marked);
    for (const QString& name : StaleOutputNames)
        changes.prepareRemoval(joinPath(outputFolder, name));
    Result prepared = changes.prepareWrite(joinPath(outputFolder, BattleFileName), document);
    if (prepared && written)
        *written = document.toByteArray();
    return prepared;
}

} // namespace torivane::generation
