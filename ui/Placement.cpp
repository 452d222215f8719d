#include "Placement.h"

#include <algorithm>

namespace torivane::ui {

QPoint windowPlacement(const QRect& available, const QSize& frame, int shiftLeft) {
    const QPoint centred =
        available.center() - QPoint(frame.width() / 2, frame.height() / 2) - QPoint(shiftLeft, 0);
    // The right and bottom edges are pulled in first, the left and top edges last, so that
    // these win when the window is larger than the area.
    const auto onto = [](int at, int first, int last, int length) {
        return std::max(std::min(at, last + 1 - length), first);
    };
    return {onto(centred.x(), available.left(), available.right(), frame.width()),
            onto(centred.y(), available.top(), available.bottom(), frame.height())};
}

} // namespace torivane::ui
