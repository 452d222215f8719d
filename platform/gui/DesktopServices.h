#pragma once

#include "Services.h"

class QWidget;

namespace torivane::platform {

// Message boxes of the platform's widget style, modal to the window that is active.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const Message& message) override;
    bool ask(const Message& question) override;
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
