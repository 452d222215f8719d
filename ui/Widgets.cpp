#include "Widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace torivane::ui {

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

PictureLabel::PictureLabel(Artwork& artwork, std::string_view art, Fit fit, QWidget* parent)
    : ClickableLabel(parent)
    , m_artwork(artwork)
    , m_art(art)
    , m_fit(fit) {
    setLineWidth(1);
}

void PictureLabel::setBorder(bool on) {
    setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

bool PictureLabel::hasBorder() const {
    return frameShape() == QFrame::Box;
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    const qreal ratio = devicePixelRatioF();
    const QImage image = m_artwork.image(m_art, ratio);
    if (image.isNull())
        return;
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    // Drawn pixel for pixel: the image is scaled once when the size or the scale changes.
    const QSizeF target =
        m_fit == Fit::Unscaled ? image.deviceIndependentSize() : QSizeF(area.size());
    const QSize pixels = (target * ratio).toSize();
    if (image.size() == pixels) {
        painter.drawImage(area.topLeft(), image);
        return;
    }
    if (m_scaled.size() != pixels || m_scaled.devicePixelRatio() != ratio) {
        m_scaled = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.drawImage(area.topLeft(), m_scaled);
}

} // namespace torivane::ui
