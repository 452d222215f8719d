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

namespace {

void appendUtf8(std::string& text, char32_t c) {
    const auto byte = [](char32_t bits) {
        return static_cast<char>(bits);
    };
    if (c < 0x80) {
        text += byte(c);
    } else if (c < 0x800) {
        text += byte(0xC0 | (c >> 6));
        text += byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += byte(0xE0 | (c >> 12));
        text += byte(0x80 | ((c >> 6) & 0x3F));
        text += byte(0x80 | (c & 0x3F));
    } else {
        text += byte(0xF0 | (c >> 18));
        text += byte(0x80 | ((c >> 12) & 0x3F));
        text += byte(0x80 | ((c >> 6) & 0x3F));
        text += byte(0x80 | (c & 0x3F));
    }
}

// The characters XML 1.0 allows in a document, TAB, CR and LF aside.
bool allowedInXml(char32_t c) {
    return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

std::string xmlText(const QString& value) {
    std::string text;
    text.reserve(static_cast<std::size_t>(value.size()));
    for (qsizetype i = 0; i < value.size(); ++i) {
        char32_t c = value.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(value.at(i), value.at(i + 1));
            ++i;
        }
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
        case '\t':
            text += "&#9;";
            break;
        case '\n':
            text += "&#10;";
            break;
        case '\r':
            text += "&#13;";
            break;
        default:
            // An unpaired surrogate is still a surrogate here, and left out with the rest.
            if (allowedInXml(c))
                appendUtf8(text, c);
        }
    }
    return text;
}

} // namespace torivane::generation
