#pragma once

#include "Services.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace torivane::tests {

// Message boxes that record what they were asked to show and answer every question alike.
class RecordingMessages final : public platform::MessageBoxes {
public:
    void show(const platform::Message& message) override { shown.append(message); }
    bool ask(const platform::Message& question) override {
        asked.append(question);
        return answer;
    }
    platform::SaveChoice askToSave(const platform::Message& question) override {
        askedToSave.append(question);
        return saveChoice;
    }
    QList<platform::Message> shown;
    QList<platform::Message> asked;
    QList<platform::Message> askedToSave;
    bool answer = false; // Yes or No, for every question
    platform::SaveChoice saveChoice = platform::SaveChoice::Cancel;
};

// A folder dialog that gives the prepared answers in turn and records each time it was shown,
// with its title and start folder. Nothing (a cancel) when no answer is left.
class ScriptedFolderDialog final : public platform::FolderDialog {
public:
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override {
        shown.append({title, startFolder});
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
    QList<std::optional<QString>> answers;
    QList<std::pair<QString, QString>> shown; // title, start folder
};

} // namespace torivane::tests
