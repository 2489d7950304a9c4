/*
 * Converts colours between bytes and floats and does the arithmetic on them. Bytes become floats
 * by division by 255 and return through a clamp and rounding, so that a byte survives the round
 * trip unchanged. Float channels may leave the range from 0 to 1 in between, since only ToBytes
 * limits them.
 */
#pragma once

#include <cstdint>

namespace Engine {

// A colour with eight bits a channel, as pictures store it.
struct Color32 {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Color32&) const = default;
};

// A colour with channels from 0 to 1 and straight alpha.
struct Color {
    float R = 0, G = 0, B = 0, A = 1;

    // From the usual 0xRRGGBB notation.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // fromByte masks off the higher bits that the shifts leave. 0x336699 gives 0.2, 0.4 and
        // 0.6.
        return {fromByte(rgb >> 16), fromByte(rgb >> 8), fromByte(rgb), alpha};
    }
    static constexpr Color From(Color32 c) { return {fromByte(c.R), fromByte(c.G), fromByte(c.B), fromByte(c.A)}; }
    static constexpr Color Lerp(Color from, Color to, float t) {
        return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
    }

    constexpr Color32 ToBytes() const { return {toByte(R), toByte(G), toByte(B), toByte(A)}; }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color Premultiplied() const { return {R * A, G * A, B * A, A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;

    static const Color White, Black, Clear;

private:
    static constexpr float fromByte(uint32_t bits) { return static_cast<float>(bits & 0xFF) / 255; }
    static constexpr uint8_t toByte(float channel) {
        // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. NaN fails both
        // comparisons and gives 0.
        return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
    }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

} // namespace Engine
