#include "LineWriter.h"

namespace torivane::generation {

namespace {
constexpr std::string_view LineEnd = "\r\n";
}

void LineWriter::line(int depth, std::string_view text) {
    m_out.append(static_cast<std::size_t>(depth), '\t');
    m_out += text;
    m_out += LineEnd;
}

void LineWriter::lineAfterEmpty(int depth, std::string_view text) {
    m_out += LineEnd;
    line(depth, text);
}

void LineWriter::lineThenEmpty(int depth, std::string_view text) {
    line(depth, text);
    m_out += LineEnd;
}

std::string xmlText(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    std::string text;
    text.reserve(static_cast<std::size_t>(utf8.size()));
    for (const char c : utf8) {
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\'':
            text += "&apos;";
            break;
        default:
            text += c;
        }
    }
    return text;
}

} // namespace torivane::generation
