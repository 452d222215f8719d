#pragma once

#include "Services.h"

class QWidget;

namespace torivane::platform {

// Message boxes of the platform's widget style, modal to the window that is active.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const Message& message) override;
};

// Opens folders through the desktop's handler for file URLs; no command line is assembled.
class DesktopFileManager final : public FileManager {
public:
    void openFolder(const QString& folder) override;
};

} // namespace torivane::platform
