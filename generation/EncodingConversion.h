#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace torivane::generation {

// The battle document on its way to the battle file, in two stages. First it is read as UTF-8
// and encoded again as UTF-8 with a byte-order mark in front; a byte sequence that is not UTF-8
// comes out as U+FFFD, so that the result is always valid UTF-8.
QByteArray withByteOrderMark(QByteArrayView utf8);

// Then the mark is dropped: the bytes that follow a leading UTF-8 byte-order mark; bytes
// without the mark as they are.
QByteArrayView StripUtf8Bom(QByteArrayView bytes);

} // namespace torivane::generation
