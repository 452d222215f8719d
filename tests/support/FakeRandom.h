#pragma once

#include "RandomSource.h"

#include <QList>

namespace torivane::tests {

// Hands out chosen portrait numbers, in order, then repeats the last one.
class PortraitSequence final : public platform::RandomSource {
public:
    explicit PortraitSequence(QList<int> numbers)
        : m_numbers(std::move(numbers)) {}

    double nextUnit() override {
        const int n =
            m_numbers.isEmpty() ? 0 : m_numbers.at(std::min(m_next, m_numbers.size() - 1));
        ++m_next;
        return (n + 0.5) / 80.0;
    }

    qsizetype draws() const { return m_next; }

private:
    QList<int> m_numbers;
    qsizetype m_next = 0;
};

// Returns the same raw value at every draw.
class FixedUnit final : public platform::RandomSource {
public:
    explicit FixedUnit(double value)
        : m_value(value) {}
    double nextUnit() override { return m_value; }

private:
    double m_value;
};

} // namespace torivane::tests
