#include "FontWarmUp.h"

#ifdef TORIVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace torivane::platform {

FontWarmUp::FontWarmUp() {
#ifdef TORIVANE_HAVE_FONTCONFIG
    // Fontconfig initialises itself once, safely from any thread; Qt's own call later finds
    // the configuration loaded.
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() {
    finish();
}

void FontWarmUp::finish() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace torivane::platform
