#pragma once

#include <QSize>

#include <memory>

class QApplication;

namespace torivane::platform {

// The room a window's frame (its title bar and borders) takes around its client area, in
// pixels at 100 %: Windows' title bar and borders are the largest of the desktops'.
inline const QSize FrameAllowance(16, 39);

// The scale at which a window fits a screen. `client` is the window's client area in pixels at
// 100 %, with the frame around it (FrameAllowance); `available` the screen's area free of task
// bars, in the screen's own pixels; `screenScale` the scale the screen asks for. The screen's
// own scale where the window fits there; otherwise the largest smaller multiple of 1/8 at which
// it does, so that every control can be reached; never below 1/2.
double fittingScale(QSize client, QSize available, double screenScale);

// Makes the application object `app` draw at the scale at which a window of `client` pixels at
// 100 % fits the primary screen. Where the screen's own scale is too large, the object is made
// once more from `argc` and `argv` (the command line as it was before the first object took its
// own options from it; both must outlive the new object), with Qt's scale factor, and whatever
// factor the player set there, reduced accordingly. Programs the tool starts later see the
// player's environment as it was. Returns the scale drawn at.
double fitToScreen(std::unique_ptr<QApplication>& app, int& argc, char** argv, QSize client);

} // namespace torivane::platform
