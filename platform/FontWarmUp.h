#pragma once

#include <thread>

namespace torivane::platform {

// Loads the system's font configuration on a second thread while the application connects to
// the display, so that the window's first text does not have to load it. Where the platform has
// no such configuration to load (Windows), it does nothing.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    // Waits until the configuration is loaded. Call it before the first text is laid out: Qt
    // would otherwise load a second copy of its own rather than wait.
    void finish();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace torivane::platform
