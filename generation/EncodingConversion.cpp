#include "EncodingConversion.h"

#include <QString>

namespace torivane::generation {

namespace {
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
constexpr qsizetype ByteOrderMarkSize = 3;
} // namespace

QByteArray withByteOrderMark(QByteArrayView utf8) {
    QByteArray encoded(ByteOrderMark, ByteOrderMarkSize);
    encoded += QString::fromUtf8(utf8).toUtf8();
    return encoded;
}

QByteArrayView StripUtf8Bom(QByteArrayView bytes) {
    if (!bytes.startsWith(QByteArrayView(ByteOrderMark, ByteOrderMarkSize)))
        return bytes;
    return bytes.sliced(ByteOrderMarkSize);
}

} // namespace torivane::generation
