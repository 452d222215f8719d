#include "BattleFile.h"

#include "BattleDocument.h"
#include "EncodingConversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace torivane::generation {

using platform::joinPath;
using platform::Result;

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(BattleFile)
};

} // namespace

Result WriteBattleFile(platform::FileSwitch& changes, const setup::BattleSetup& setup,
                       const QString& outputFolder, platform::RandomSource& random,
                       QByteArray* written) {
    if (!QFileInfo(outputFolder).isDir()) {
        //: %1 is the path of the folder that the battle file (the XML file that the game reads)
        //: goes into. Like the other messages of a failed file operation, it ends without a full
        //: stop.
        return Result::failure(
            Text::tr("Cannot write the battle file: the folder \"%1\" does not exist")
                .arg(QDir::toNativeSeparators(outputFolder)));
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
