#include "EncodingConversion.h"

#include "FileSystem.h"

#include <QStringDecoder>

namespace torivane::generation {

using platform::Result;

namespace {
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype ByteOrderMarkSize = 3;
} // namespace

std::optional<QByteArray> withByteOrderMark(QByteArrayView utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(utf8);
    if (decoder.hasError())
        return std::nullopt;
    QByteArray encoded(ByteOrderMark, ByteOrderMarkSize);
    encoded += text.toUtf8();
    return encoded;
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes) {
    if (!bytes.startsWith(QByteArrayView(ByteOrderMark, ByteOrderMarkSize)))
        return bytes;
    return bytes.sliced(ByteOrderMarkSize);
}

Result StripUtf8Bom(const QString& path) {
    QByteArray bytes;
    if (Result read = platform::readWholeFile(path, bytes); !read)
        return read;
    const QByteArrayView stripped = withoutByteOrderMark(bytes);
    if (stripped.size() == bytes.size())
        return Result::success();
    return platform::saveAtomically(path, stripped);
}

} // namespace torivane::generation
