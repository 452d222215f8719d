#pragma once

#include "Artwork.h"
#include "FormMain.h"

#include <QObject>
#include <QPointer>

namespace torivane::ui {

// Owns the lifetime of the main window: creates it at start and creates it anew on a reset.
class WindowHost : public QObject {
    Q_OBJECT

public:
    WindowHost(setup::BattleSetup& setup, const WindowServices& services);
    ~WindowHost() override;

    // Creates, places and shows the window.
    void start();
    FormMain* window() const { return m_window; }

private:
    FormMain* createWindow();
    void reset();

    setup::BattleSetup& m_setup;
    WindowServices m_services;
    // Decoded once for the tool's whole run, and shared by every window it creates.
    Artwork m_artwork;
    QPointer<FormMain> m_window;
};

} // namespace torivane::ui
