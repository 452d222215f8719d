#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace torivane::ui {

// Where a window of `frame` size goes on a screen whose available area is `available`: centred
// on it, then `shiftLeft` pixels to the left. Where that puts part of the window off the area, the
// window moves back onto it as far as it fits; a window wider or taller than the area keeps its
// top-left corner, and with it the title bar, on the area. Returns the frame's top-left corner.
QPoint windowPlacement(const QRect& available, const QSize& frame, int shiftLeft);

} // namespace torivane::ui
