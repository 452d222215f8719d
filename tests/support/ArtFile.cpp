// The UI tests draw the artwork from the build's resource file (assets/art.rcc) rather than
// each carrying a copy of its pixels: the file is registered before main() runs.
#include <QResource>
#include <QString>
#include <QtGlobal>

namespace {

void registerArtFile() {
    const QString file = QStringLiteral(TORIVANE_ART_FILE);
    if (!QResource::registerResource(file))
        qFatal("Cannot register the artwork's resource file %s", qPrintable(file));
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerArtFile)
