#pragma once

#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

namespace torivane::tests {

// A language of its own for tests: every text of the tool and of Qt comes back 40 % longer and
// in brackets, "[ContinueCon]". It shows whether every word fits where a longer language's would,
// and any text that does not go through the translation at all stands out unbracketed.
class PseudoTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        if (source.isEmpty())
            return source;
        // The padding repeats the text's own letters, so that it is as wide as more of the
        // same language would be; it holds no placeholder and no line break.
        QString letters = source;
        letters.remove(QRegularExpression(QStringLiteral("%L?n|%\\d+|\\n")));
        if (letters.isEmpty())
            letters = QStringLiteral("x");
        const qsizetype padding = std::max<qsizetype>((source.size() * 4 + 9) / 10 - 2, 0);
        QString pad;
        for (qsizetype i = 0; i < padding; ++i)
            pad += letters.at(i % letters.size());
        return QLatin1Char('[') + source + pad + QLatin1Char(']');
    }
};

} // namespace torivane::tests
