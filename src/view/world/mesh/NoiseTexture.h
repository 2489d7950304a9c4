#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace Game {

// Four channels of smooth, repeating noise around 0.5, kept where the mesh builders can read it.
class NoiseTexture {
public:
    // No channel strays further than the amplitude from 0.5.
    NoiseTexture(int seed, float amplitude);

    glm::vec4 SampleBilinear(glm::vec2 uv) const {
        const float x = uv.x * Size, y = uv.y * Size;
        const int column = static_cast<int>(x) - (x < 0), row = static_cast<int>(y) - (y < 0);
        const auto alongRow = [&](int r) {
            const glm::vec4& left = texel(column, r);
            return left + (texel(column + 1, r) - left) * (x - static_cast<float>(column));
        };
        const glm::vec4 below = alongRow(row);
        return below + (alongRow(row + 1) - below) * (y - static_cast<float>(row));
    }

private:
    static constexpr int Size = 32;

    const glm::vec4& texel(int column, int row) const {
        return texels[(row & (Size - 1)) * Size + (column & (Size - 1))];
    }

    std::array<glm::vec4, Size * Size> texels;
};

} // namespace Game
