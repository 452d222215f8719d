#include "Artwork.h"

#include "ArtPixels.h"

#include <QResource>

#include <cstring>

namespace torivane::ui {

QString Artwork::resourcePath(std::string_view art, int scale) {
    return (scale == 1 ? QStringLiteral(":/art/1x/") : QStringLiteral(":/art/2x/")) +
           QString::fromUtf8(art.data(), static_cast<qsizetype>(art.size())) +
           QStringLiteral(".pixels");
}

QImage Artwork::load(const QString& resourcePath) {
    const QResource resource(resourcePath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // The resource data lives as long as the executable.
    return fromPixels(resource.data(), resource.size());
}

QImage Artwork::fromPixels(const uchar* data, qint64 size) {
    assets::PixelsHeader header;
    if (!data || size < static_cast<qint64>(sizeof header))
        return {};
    std::memcpy(&header, data, sizeof header);
    constexpr std::uint32_t Largest = 8192;
    if (std::memcmp(header.magic, assets::PixelsHeader().magic, sizeof header.magic) != 0 ||
        header.width == 0 || header.height == 0 || header.width > Largest ||
        header.height > Largest ||
        size != static_cast<qint64>(sizeof header) + qint64(header.width) * header.height * 4)
        return {};
    const uchar* pixels = data + sizeof header;
    const QImage wrapped(pixels, static_cast<int>(header.width), static_cast<int>(header.height),
                         header.opaque ? QImage::Format_RGB32
                                       : QImage::Format_ARGB32_Premultiplied);
    // Rows must be 32-bit aligned to be used in place; otherwise the picture is copied once.
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? wrapped : wrapped.copy();
}

QImage Artwork::image(std::string_view art, qreal devicePixelRatio) {
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    const QString path = resourcePath(art, scale);
    auto it = m_images.constFind(path);
    if (it == m_images.constEnd()) {
        QImage loaded = load(path);
        loaded.setDevicePixelRatio(scale);
        it = m_images.insert(path, loaded);
    }
    return it.value();
}

} // namespace torivane::ui
