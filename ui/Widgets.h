#pragma once

#include <QLabel>
#include <QString>

namespace torivane::ui {

// A label that reports a click: a press and release of the left button inside it.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A clickable picture drawn from a vector image, so it stays crisp at every screen scale.
// Unscaled pictures keep the image's own size; stretched ones fill the control.
class PictureLabel : public ClickableLabel {
    Q_OBJECT

public:
    enum class Fit { Unscaled, Stretch };

    PictureLabel(const QString& resource, Fit fit, QWidget* parent = nullptr);

    const QString& resource() const { return m_resource; }
    // Shows or removes the thin single-line border.
    void setBorder(bool on);
    bool hasBorder() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
    Fit m_fit;
};

// Draws a vector image from the resources into `target`, or nothing if it cannot be loaded.
void paintArt(QPainter& painter, const QString& resource, const QRectF& target);
// The image's own size in pixels, or an empty size.
QSize artSize(const QString& resource);

} // namespace torivane::ui
