#include "ScreenFit.h"

#include <QApplication>
#include <QScreen>

#include <cmath>

namespace torivane::platform {

namespace {
constexpr double Step = 1.0 / 8;
constexpr double SmallestScale = 0.5;

bool fits(QSize window, QSize available, double scale) {
    return window.width() * scale <= available.width() &&
           window.height() * scale <= available.height();
}
} // namespace

double fittingScale(QSize client, QSize available, double screenScale) {
    const QSize window = client + FrameAllowance;
    if (fits(window, available, screenScale))
        return screenScale;
    // The largest multiple of the step below the screen's scale: 1.375 below 1.5 and below 1.4.
    double scale = std::ceil(screenScale / Step - 1e-9) * Step - Step;
    while (scale > SmallestScale && !fits(window, available, scale))
        scale -= Step;
    return std::max(scale, SmallestScale);
}

double fitToScreen(std::unique_ptr<QApplication>& app, int& argc, char** argv, QSize client) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const double screenScale = screen->devicePixelRatio();
    const QSize available = screen->availableGeometry().size() * screenScale;
    const double scale = fittingScale(client, available, screenScale);
    if (scale == screenScale)
        return scale;
    // Qt reads its scale factor when the application object is made; it multiplies the
    // screen's own scale.
    const char* const Name = "QT_SCALE_FACTOR";
    const bool playerSet = qEnvironmentVariableIsSet(Name);
    const QByteArray playerFactor = qgetenv(Name);
    bool valid = false;
    const double factor = playerFactor.toDouble(&valid);
    const double reduced = (valid && factor > 0 ? factor : 1.0) * scale / screenScale;
    app.reset();
    qputenv(Name, QByteArray::number(reduced, 'g', 17));
    app = std::make_unique<QApplication>(argc, argv);
    if (playerSet)
        qputenv(Name, playerFactor);
    else
        qunsetenv(Name);
    return scale;
}

} // namespace torivane::platform
