#pragma once

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace torivane::generation {

// The UTF-8 text `utf8`, decoded and encoded again as UTF-8 with a byte-order mark in front;
// nothing when it is not valid UTF-8.
std::optional<QByteArray> withByteOrderMark(QByteArrayView utf8);

// The bytes that follow a leading UTF-8 byte-order mark; bytes without the mark as they are.
QByteArrayView withoutByteOrderMark(QByteArrayView bytes);

// Rewrites the UTF-8 file at `path` without its leading byte-order mark. A file that does not
// start with the mark is left as it is.
platform::Result StripUtf8Bom(const QString& path);

} // namespace torivane::generation
