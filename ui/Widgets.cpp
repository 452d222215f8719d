#include "Widgets.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace torivane::ui {

namespace {

// Each image is parsed once and drawn from then on.
QSvgRenderer* renderer(const QString& resource) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(resource);
    if (it == cache.end())
        it = cache.insert(resource, std::make_shared<QSvgRenderer>(resource));
    return it.value()->isValid() ? it.value().get() : nullptr;
}

} // namespace

void paintArt(QPainter& painter, const QString& resource, const QRectF& target) {
    QSvgRenderer* svg = renderer(resource);
    if (!svg || target.isEmpty())
        return;
    // Each picture is drawn once per size and screen scale, then reused at every repaint.
    static QHash<QString, QPixmap> drawn;
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels = (target.size() * scale).toSize();
    const QString key = resource + QLatin1Char('@') + QString::number(pixels.width()) +
                        QLatin1Char('x') + QString::number(pixels.height());
    auto it = drawn.find(key);
    if (it == drawn.end()) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        svg->render(&imagePainter);
        imagePainter.end();
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(scale);
        it = drawn.insert(key, pixmap);
    }
    painter.drawPixmap(target.topLeft(), it.value());
}

QSize artSize(const QString& resource) {
    QSvgRenderer* svg = renderer(resource);
    return svg ? svg->defaultSize() : QSize();
}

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

PictureLabel::PictureLabel(const QString& resource, Fit fit, QWidget* parent)
    : ClickableLabel(parent)
    , m_resource(resource)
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
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = contentsRect();
    if (m_fit == Fit::Stretch) {
        paintArt(painter, m_resource, area);
    } else {
        painter.setClipRect(area);
        paintArt(painter, m_resource, QRectF(area.topLeft(), QSizeF(artSize(m_resource))));
    }
}

} // namespace torivane::ui
