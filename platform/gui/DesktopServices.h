#pragma once

#include "Services.h"

#include <QPointer>

class QWidget;

namespace torivane::platform {

// A message as a message box shows it: a path quoted in it breaks onto the next line only after
// a separator, never inside a folder's or file's name (at a space or a hyphen). The characters
// that say so are invisible.
QString withPathsBrokenAtSeparators(const QString& text);

// Message boxes of the platform's widget style, modal to the tool's window.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const Message& message) override;
    bool ask(const Message& question) override;
    SaveChoice askToSave(const Message& question) override;
    void setOwner(QWidget* window) override;

private:
    QWidget* owner() const;

    QPointer<QWidget> m_owner;
};

// The platform's file dialogs, modal to the tool's window. The file name field has the focus,
// and a full path typed there is taken as it is.
class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> saveFileName(const FileQuestion& question) override;
    std::optional<QString> openFileName(const FileQuestion& question) override;
    void setOwner(QWidget* window) override;

private:
    std::optional<QString> ask(const FileQuestion& question, bool save);

    QPointer<QWidget> m_owner;
};

// The platform's standard folder dialog, modal to the window that is active; a full path
// typed into it is accepted.
class QtFolderDialog final : public FolderDialog {
public:
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
};

// Opens folders through the desktop's handler for file URLs; no command line is assembled.
class DesktopFileManager final : public FileManager {
public:
    void openFolder(const QString& folder) override;
};

// Tells the player what the command line asked for before any window exists: help, the
// version, or why the tool cannot start. On Windows, where a windowed program has no console,
// in a message box. Elsewhere on the standard output, or the standard error for a refusal; a
// refusal is also shown in a message box when the tool was not started from a terminal (from
// a menu or a desktop shortcut) and a display is there to show it on.
void reportAtStart(const QString& text, bool isError);

} // namespace torivane::platform
