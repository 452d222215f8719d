#pragma once

#include "Artwork.h"
#include "BattleModel.h"
#include "FormMain.h"

#include <QObject>
#include <QPointer>

namespace torivane::ui {

// Owns the lifetime of the main window: creates it at start and creates it anew on a reset.
// The battle document outlives every window; each window is a view of it.
class WindowHost : public QObject {
    Q_OBJECT

public:
    WindowHost(BattleModel& document, const WindowServices& services);
    ~WindowHost() override;

    // Creates, places, shows and loads the window; then opens the battle file, if one is named.
    void start(const QString& battleFile = {});
    FormMain* window() const { return m_window; }

private:
    FormMain* createWindow();
    void reset();

    BattleModel& m_document;
    WindowServices m_services;
    // Taken once for the tool's whole run, and shared by every window it creates.
    Artwork m_artwork;
    QPointer<FormMain> m_window;
};

} // namespace torivane::ui
