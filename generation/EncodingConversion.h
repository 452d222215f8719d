#pragma once

#include "Result.h"

#include <QString>

namespace torivane::generation {

// Reads `from` as UTF-8 text and saves it to `to` as UTF-8 with a byte-order mark.
platform::Result reencodeWithByteOrderMark(const QString& from, const QString& to);

// Rewrites the UTF-8 file at `path` without its leading byte-order mark. A file that does not
// start with the mark is left as it is.
platform::Result StripUtf8Bom(const QString& path);

} // namespace torivane::generation
