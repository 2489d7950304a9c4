/*
 * Builds a WAV header and its samples in memory, as 8-bit mono.
 */
#pragma once

#include <cstdint>
#include <string>

// The bytes of a WAV file that holds nothing but silence.
inline std::string SilentWav(int milliseconds) {
    constexpr uint32_t Rate = 8000;
    // One byte a sample: 500 ms gives 4000 samples and a RIFF size of 4036.
    const uint32_t samples = Rate * milliseconds / 1000;
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const std::string plainMono = word(0x0001'0001), oneByteSamples = word(0x0008'0001);
    // Unsigned 8-bit samples rest at 0x80, not zero.
    return "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + plainMono + word(Rate) + word(Rate) + oneByteSamples +
           "data" + word(samples) + std::string(samples, '\x80');
}
