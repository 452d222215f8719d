#include "DesktopServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QUrl>

#include <cstdio>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace torivane::platform {

namespace {

// The texts the player reads, in the tool's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DesktopServices)
};

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

#ifndef Q_OS_WIN
// A menu or a desktop shortcut starts the tool with neither end on a terminal; a player who
// reads its output has at least one of them there.
bool startedFromTerminal() {
    return ::isatty(STDIN_FILENO) || ::isatty(STDERR_FILENO);
}

bool displayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
#endif

// A box modal to its window (to the application when it has none), with the message's title,
// text and icon. It has the thin border of a fixed-size dialog, as Windows' own message boxes
// do, rather than a resizing frame (which some window managers under Wine draw a handle for).
void setUp(QMessageBox& box, const Message& message) {
    box.setWindowModality(box.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    box.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    box.setWindowTitle(message.title);
    box.setText(withPathsBrokenAtSeparators(message.text));
    box.setIcon(boxIcon(message.icon));
    // Wide enough for its title, which the desktop would cut short on a narrow box (a short
    // message in a language whose title is long); the title bar's buttons take some room too.
    constexpr int TitleBarButtons = 110;
    const int titleWidth = box.fontMetrics().horizontalAdvance(message.title) + TitleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

// Gives the keyboard back to the window a dialog was shown over once the dialog has gone, with
// the focus where it was: some desktops (Wine's among them) leave it nowhere until a click.
class KeyboardBack {
public:
    explicit KeyboardBack(QWidget* over)
        : m_window(over ? over->window() : nullptr) {}
    KeyboardBack(const KeyboardBack&) = delete;
    KeyboardBack& operator=(const KeyboardBack&) = delete;
    ~KeyboardBack() {
        if (m_window && m_window->isVisible())
            m_window->activateWindow();
    }

private:
    QPointer<QWidget> m_window;
};

// The platform's own file dialogs, but under Wine Qt's: after Wine's, the window it was shown
// over no longer gets the keys (the desktop's focus goes nowhere) until the player clicks it.
QFileDialog::Options ownDialog() {
    return runningUnderWine() ? QFileDialog::DontUseNativeDialog : QFileDialog::Options{};
}

void showAtStart(const Message& message) {
    if (QCoreApplication::instance()) {
        QtMessageBoxes().show(message);
        return;
    }
    int argc = 1;
    char name[] = "torivane";
    char* argv[] = {name, nullptr};
    const QApplication app(argc, argv);
    QtMessageBoxes().show(message);
}

} // namespace

QString withPathsBrokenAtSeparators(const QString& text) {
    constexpr QChar ZeroWidthSpace(0x200B);
    constexpr QChar WordJoiner(0x2060);
    constexpr QChar NoBreakSpace(0x00A0);
    QString shown;
    shown.reserve(text.size() + text.size() / 8);
    // Between quotes, where a path is quoted; a quoted text without a separator is no path.
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('"'), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0) {
            shown += text.mid(at);
            break;
        }
        shown += text.mid(at, open + 1 - at);
        const QString quoted = text.mid(open + 1, close - open - 1);
        const bool path = quoted.contains(QLatin1Char('/')) || quoted.contains(QLatin1Char('\\'));
        for (const QChar c : quoted) {
            if (!path) {
                shown += c;
            } else if (c == QLatin1Char('/') || c == QLatin1Char('\\')) {
                shown += c;
                shown += ZeroWidthSpace;
            } else if (c == QLatin1Char(' ')) {
                shown += NoBreakSpace;
            } else if (c == QLatin1Char('-')) {
                shown += WordJoiner;
                shown += c;
                shown += WordJoiner;
            } else {
                shown += c;
            }
        }
        shown += QLatin1Char('"');
        at = close + 1;
    }
    return shown;
}

void QtMessageBoxes::setOwner(QWidget* window) {
    m_owner = window;
}

// The tool's window while it shows, else the window that is active.
QWidget* QtMessageBoxes::owner() const {
    return m_owner && m_owner->isVisible() ? m_owner.data() : QApplication::activeWindow();
}

void QtMessageBoxes::show(const Message& message) {
    const KeyboardBack back(owner());
    QMessageBox box(owner());
    setUp(box, message);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool QtMessageBoxes::ask(const Message& question) {
    const KeyboardBack back(owner());
    QMessageBox box(owner());
    setUp(box, question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice QtMessageBoxes::askToSave(const Message& question) {
    const KeyboardBack back(owner());
    QMessageBox box(owner());
    setUp(box, question);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

std::optional<QString> QtFolderDialog::chooseFolder(const QString& title,
                                                    const QString& startFolder) {
    const KeyboardBack back(QApplication::activeWindow());
    const QString folder = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), title, startFolder, QFileDialog::ShowDirsOnly | ownDialog());
    if (folder.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(folder);
}

void reportAtStart(const QString& text, bool isError) {
    // Help and the version come under the tool's name, which is the same in every language.
    const QString title = isError ? Text::tr("Error") : QStringLiteral("Torivane");
    const Message message{text, title,
                          isError ? MessageIcon::Exclamation : MessageIcon::Information};
#ifdef Q_OS_WIN
    showAtStart(message);
#else
    const QByteArray bytes = text.toLocal8Bit() + (text.endsWith(QLatin1Char('\n')) ? "" : "\n");
    std::fputs(bytes.constData(), isError ? stderr : stdout);
    if (isError && !startedFromTerminal() && displayAvailable()) {
        std::fflush(stderr);
        showAtStart(message);
    }
#endif
}

void QtFileDialogs::setOwner(QWidget* window) {
    m_owner = window;
}

std::optional<QString> QtFileDialogs::ask(const FileQuestion& question, bool save) {
    const KeyboardBack back(m_owner);
    QFileDialog dialog(m_owner, question.title, question.folder);
    dialog.setOptions(ownDialog());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(question.filters);
    dialog.setDefaultSuffix(question.defaultSuffix);
    if (!question.name.isEmpty())
        dialog.selectFile(question.name);
    // Large enough to show the name, size, type and date of the files.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(820, 480)));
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
