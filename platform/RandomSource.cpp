#include "RandomSource.h"

#include <chrono>
#include <random>

namespace torivane::platform {

double ClockSeededRandom::nextUnit() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937_64 engine(static_cast<std::mt19937_64::result_type>(ticks));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double value = unit(engine);
    // Some standard libraries can return the upper bound through rounding.
    return value < 1.0 ? value : 0.0;
}

} // namespace torivane::platform
