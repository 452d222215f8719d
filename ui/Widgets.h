#pragma once

#include "Artwork.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <string_view>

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

// A clickable picture of the artwork, drawn from the image that suits the screen's scale.
// Unscaled pictures keep the image's own size; stretched ones fill the control.
class PictureLabel : public ClickableLabel {
    Q_OBJECT

public:
    enum class Fit { Unscaled, Stretch };

    PictureLabel(Artwork& artwork, std::string_view art, Fit fit, QWidget* parent = nullptr);

    // The picture's name in the artwork.
    std::string_view art() const { return m_art; }
    // Shows or removes the thin single-line border.
    void setBorder(bool on);
    bool hasBorder() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork& m_artwork;
    std::string_view m_art;
    Fit m_fit;
    // A stretched picture, scaled once for its current size and screen scale.
    QImage m_scaled;
};

} // namespace torivane::ui
