#include "EncodingConversion.h"

#include "FileSystem.h"

#include <QDir>
#include <QStringDecoder>

namespace torivane::generation {

using platform::Result;

namespace {
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype ByteOrderMarkSize = 3;
} // namespace

Result reencodeWithByteOrderMark(const QString& from, const QString& to) {
    QByteArray bytes;
    if (Result read = platform::readWholeFile(from, bytes); !read)
        return read;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        return Result::failure(QStringLiteral("Cannot convert \"") +
                               QDir::toNativeSeparators(from) +
                               QStringLiteral("\": the file is not valid UTF-8"));
    }
    QByteArray encoded(ByteOrderMark, ByteOrderMarkSize);
    encoded += text.toUtf8();
    return platform::saveAtomically(to, encoded);
}

Result StripUtf8Bom(const QString& path) {
    QByteArray bytes;
    if (Result read = platform::readWholeFile(path, bytes); !read)
        return read;
    if (!bytes.startsWith(QByteArrayView(ByteOrderMark, ByteOrderMarkSize)))
        return Result::success();
    return platform::saveAtomically(path, QByteArrayView(bytes).sliced(ByteOrderMarkSize));
}

} // namespace torivane::generation
