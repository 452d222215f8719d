#pragma once

#include <string>

namespace torivane::generation {

// The text of a single-precision number in the battle file: 7 significant digits rounded to
// the nearest, positional notation, a full stop as decimal separator whatever the locale,
// no trailing zeros of the fraction, and no full stop without fraction digits.
std::string SingleToText(float value);

} // namespace torivane::generation
