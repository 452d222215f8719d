#pragma once

namespace torivane::platform {

// Source of the random portrait numbers of the generals.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // One value drawn uniformly from [0, 1).
    virtual double nextUnit() = 0;
};

// Re-seeded from a high-resolution clock before every draw, so two generations never share a
// sequence; two draws within the same clock tick may repeat a value.
class ClockSeededRandom final : public RandomSource {
public:
    double nextUnit() override;
};

} // namespace torivane::platform
