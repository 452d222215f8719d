#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <string_view>

namespace torivane::ui {

// The pictures of the window, compiled in as raw pixels drawn at 100 %
// (":/art/1x/<name>.pixels") and at 200 % (":/art/2x/<name>.pixels"). A drawing is taken
// straight from the executable's data the first time it is asked for, without decoding or
// copying. At any other screen scale, or at any other size, the picture is scaled smoothly from
// the nearest drawing at least as large, once, and kept: one image per picture and size, for the
// last scale asked, so the store cannot grow beyond the catalogue. It is owned by whoever owns
// the windows and must not outlive the application.
class Artwork {
public:
    // The picture at its own size for a screen of this device-pixel ratio: an image of the
    // picture's size times the ratio in device pixels, carrying the ratio, so that it is drawn
    // pixel for pixel at the picture's own size. A null image when there is no such picture.
    QImage image(std::string_view art, qreal devicePixelRatio);
    // The same for the picture stretched to `size` device-independent pixels.
    QImage image(std::string_view art, QSize size, qreal devicePixelRatio);

    // The resource path of a picture's drawing at 100 % (scale 1) or 200 % (scale 2).
    static QString resourcePath(std::string_view art, int scale);

    // The image in a resource of raw pixels, or a null image if it is not one.
    static QImage load(const QString& resourcePath);
    // The image in `size` bytes of raw pixels, drawn from those bytes in place where they are
    // aligned: they must outlive the image. A null image unless the bytes are exactly one
    // whole picture.
    static QImage fromPixels(const uchar* data, qint64 size);

private:
    QImage drawing(std::string_view art, int scale);

    QHash<QString, QImage> m_drawings; // by resource path
    struct Scaled {
        qreal ratio;
        QImage image;
    };
    QHash<QString, Scaled> m_scaled; // by picture and device-independent size
};

} // namespace torivane::ui
