#include "TextFit.h"

#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <initializer_list>

namespace torivane::ui {

namespace {
constexpr double Step = 0.25;

bool within(const QFont& font, const QString& text, QSizeF room, int flags) {
    // Wrapped text is laid out in the room's width; unwrapped text as wide as it is.
    const QRectF bounds = QFontMetricsF(font).boundingRect(
        QRectF(0, 0, flags & Qt::TextWordWrap ? room.width() : 1e6, 1e6), flags, text);
    return bounds.width() <= room.width() + 0.01 && bounds.height() <= room.height() + 0.01;
}
} // namespace

FittedText fitText(const QString& text, const QFont& design, QSizeF room, Wrap wrap) {
    const double designSize = design.pointSizeF();
    const double floor = designSize * FontFloor;
    QFont font = design;
    const std::initializer_list<int> ways = wrap == Wrap::Always
                                                ? std::initializer_list<int>{Qt::TextWordWrap}
                                                : std::initializer_list<int>{0, Qt::TextWordWrap};
    for (const int flags : ways) {
        // Down in steps, the floor itself last.
        for (double size = designSize; size > floor - Step; size -= Step) {
            font.setPointSizeF(std::max(size, floor));
            if (within(font, text, room, flags))
                return {font, flags != 0, true};
        }
    }
    font.setPointSizeF(std::max(floor, 1.0));
    return {font, true, false};
}

} // namespace torivane::ui
