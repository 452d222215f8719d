#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace torivane::platform {

enum class MessageIcon { None, Exclamation, Information };

// A modal message with one OK button.
struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;

    friend bool operator==(const Message&, const Message&) = default;
};

// The answers to "save the changes before they are lost?".
enum class SaveChoice { Save, Discard, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Returns once the player has closed the message.
    virtual void show(const Message& message) = 0;
    // Asks a question with the buttons Yes and No; true when the player answered Yes. Closing
    // the box answers No.
    virtual bool ask(const Message& question) = 0;
    // Asks whether to save changes that would otherwise be lost, with the buttons Save (the
    // default, for Enter), Discard and Cancel (for Escape, and closing the box).
    virtual SaveChoice askToSave(const Message& question) = 0;
    // The window the messages belong to: they show over it and block it while they are open.
    virtual void setOwner(QWidget* window) { (void)window; }
};

// What a file dialog asks.
struct FileQuestion {
    QString title;
    QString folder;        // where the dialog opens
    QStringList filters;   // e.g. "Torivane battles (*.torivane)"
    QString defaultSuffix; // added to a name typed without one, when saving
    QString name = {};     // the name proposed for the file, when saving

    friend bool operator==(const FileQuestion&, const FileQuestion&) = default;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file the player names to save to, or nothing when the dialog was cancelled.
    virtual std::optional<QString> saveFileName(const FileQuestion& question) = 0;
    // The existing file the player picks, or nothing when the dialog was cancelled.
    virtual std::optional<QString> openFileName(const FileQuestion& question) = 0;
    // The window the dialogs belong to.
    virtual void setOwner(QWidget* window) { (void)window; }
};

class FolderDialog {
public:
    virtual ~FolderDialog() = default;
    // Lets the player pick an existing folder, starting in `startFolder`; nothing when the
    // player cancelled. The folder comes back as an absolute path.
    virtual std::optional<QString> chooseFolder(const QString& title,
                                                const QString& startFolder) = 0;
};

class FileManager {
public:
    virtual ~FileManager() = default;
    // Opens the folder in the platform's file manager without waiting for it.
    virtual void openFolder(const QString& folder) = 0;
};

class LoginNameSource {
public:
    virtual ~LoginNameSource() = default;
    // The current user's login name, or nothing when the system cannot tell.
    virtual std::optional<QString> loginName() = 0;
};

// The login name of the user running the tool, asked from the operating system.
class SystemLoginName final : public LoginNameSource {
public:
    std::optional<QString> loginName() override;
};

// The folder that holds the executable: the game's data folder when the tool is installed.
QString executableFolder();

// True for the Windows build running under Wine on Linux, whose own dialogs do not give the
// keyboard back to the window they were shown over.
bool runningUnderWine();

} // namespace torivane::platform
