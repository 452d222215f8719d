#include "NumberText.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace torivane::generation {

std::string SingleToText(float value) {
    if (value == 0.0f)
        return "0";

    // Scientific form with 7 significant digits: "-d.dddddde+XX". std::to_chars rounds the
    // exact binary value and never looks at the locale.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                         std::chars_format::scientific, 6);
    if (ec != std::errc())
        return {};
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));

    const bool negative = scientific.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t exponentMark = scientific.find('e');
    std::string digits;
    for (std::size_t i = mantissaStart; i < exponentMark; ++i) {
        if (scientific[i] != '.')
            digits += scientific[i];
    }
    const int exponent = std::atoi(std::string(scientific.substr(exponentMark + 1)).c_str());

    std::string integerPart;
    std::string fraction;
    if (exponent < 0) {
        integerPart = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        integerPart =
            digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        const auto split = static_cast<std::size_t>(exponent) + 1;
        integerPart = digits.substr(0, split);
        fraction = digits.substr(split);
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    std::string text;
    if (negative)
        text += '-';
    text += integerPart;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

} // namespace torivane::generation
