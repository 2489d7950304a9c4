/*
 * Draws each channel of each texel from one seeded generator, scaled by the amplitude around a
 * middle of 0.5.
 */
#include "view/world/mesh/NoiseTexture.h"

#include "core/util/FastRandom.h"

namespace Game {

NoiseTexture::NoiseTexture(int seed, float amplitude) {
    FastRandom random(seed);
    for (glm::vec4& value : texels)
        for (int channel = 0; channel < value.length(); ++channel)
            value[channel] = 0.5f + amplitude * static_cast<float>(random.NextDouble() * 2 - 1);
}

} // namespace Game
