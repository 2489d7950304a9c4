#pragma once

#include <cstdint>
#include <random>

namespace Content {

// Seeded chance for artwork and sound. It avoids the standard distributions, whose results differ between libraries.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine(seed) {}

    double Between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine()) / (std::mt19937::max() + 1.0);
    }

private:
    std::mt19937 engine;
};

} // namespace Content
