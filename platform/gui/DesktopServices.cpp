#include "DesktopServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>

namespace torivane::platform {

void QtMessageBoxes::setOwner(QWidget* window) {
    m_owner = window;
}

void QtMessageBoxes::show(const Message& message) {
    QWidget* owner =
        m_owner && m_owner->isVisible() ? m_owner.data() : QApplication::activeWindow();
    QMessageBox box(owner);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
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

void QtFileDialogs::setOwner(QWidget* window) {
    m_owner = window;
}

std::optional<QString> QtFileDialogs::ask(const FileQuestion& question, bool save) {
    QFileDialog dialog(m_owner, question.title, question.folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(question.filters);
    dialog.setDefaultSuffix(question.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtFileDialogs::saveFileName(const FileQuestion& question) {
    return ask(question, true);
}

std::optional<QString> QtFileDialogs::openFileName(const FileQuestion& question) {
    return ask(question, false);
}

void DesktopFileManager::openFolder(const QString& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace torivane::platform
