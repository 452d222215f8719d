#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <string_view>

namespace torivane::ui {

// The pictures of the window, compiled in as raw pixels at 100 % (":/art/1x/<name>.pixels")
// and 200 % (":/art/2x/<name>.pixels"). An image is taken straight from the executable's data
// the first time it is asked for, without decoding or copying, and kept for as long as this
// object lives: at most two per picture, so the store cannot grow beyond the catalogue. It is
// owned by whoever owns the windows and must not outlive the application.
class Artwork {
public:
    // The picture for a screen of this device-pixel ratio: the 100 % image at ratio 1 or
    // below, the 200 % image above it (to be scaled down at 125 % or 150 %). The image
    // carries its ratio, so it is drawn at the picture's own size. A null image when there is
    // no such picture.
    QImage image(std::string_view art, qreal devicePixelRatio);

    // The resource path of a picture's image at 100 % (scale 1) or 200 % (scale 2).
    static QString resourcePath(std::string_view art, int scale);

    // The image in a resource of raw pixels, or a null image if it is not one.
    static QImage load(const QString& resourcePath);
    // The image in `size` bytes of raw pixels, drawn from those bytes in place where they are
    // aligned: they must outlive the image. A null image unless the bytes are exactly one
    // whole picture.
    static QImage fromPixels(const uchar* data, qint64 size);

private:
    QHash<QString, QImage> m_images;
};

} // namespace torivane::ui
