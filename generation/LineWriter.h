#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace torivane::generation {

// Appends the lines of the battle file: each line is its depth in TABs, its text and CR LF.
// An empty line holds nothing but CR LF.
class LineWriter {
public:
    explicit LineWriter(std::string& out)
        : m_out(out) {}

    void line(int depth, std::string_view text);
    // The line with an empty line before it.
    void lineAfterEmpty(int depth, std::string_view text);
    // The line with an empty line after it.
    void lineThenEmpty(int depth, std::string_view text);

private:
    std::string& m_out;
};

// A value from the battle setup as attribute or element text: UTF-8, with the five XML
// special characters escaped and TAB, CR and LF written as character references, so that the
// value stays on its line and reads back as it was. Characters that XML 1.0 does not allow at
// all (the other control characters, unpaired surrogates, U+FFFE and U+FFFF) are left out.
std::string xmlText(const QString& value);

} // namespace torivane::generation
