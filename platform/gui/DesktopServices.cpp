#include "DesktopServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>

namespace torivane::platform {

void QtMessageBoxes::show(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(message.title);
    box.setText(message.text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (message.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    box.exec();
}

void reportAtStart(const QString& text, bool isError) {
#ifdef Q_OS_WIN
    QtMessageBoxes().show({text, isError ? QStringLiteral("Error") : QStringLiteral("Torivane"),
                           isError ? MessageIcon::Exclamation : MessageIcon::Information});
#else
    const QByteArray bytes = text.toLocal8Bit() + (text.endsWith(QLatin1Char('\n')) ? "" : "\n");
    std::fputs(bytes.constData(), isError ? stderr : stdout);
#endif
}

void DesktopFileManager::openFolder(const QString& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace torivane::platform
