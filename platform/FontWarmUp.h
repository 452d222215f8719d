#pragma once

#include <thread>

namespace torivane::platform {

// Loads the system's font configuration on a second thread while the application connects to
// the display and builds its window, so that the first text drawn does not wait for it. Where
// the platform has no such configuration to load (Windows), it does nothing. The thread is
// joined when the object goes.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace torivane::platform
