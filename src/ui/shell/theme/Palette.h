#pragma once

#include "core/services/GameNamespace.h"
#include "engine/render/Color.h"

// The colours of the interface.
namespace Game::Palette {

inline constexpr Color Paper = Color::Hex(0xFBF1DA);
inline constexpr Color Row = Color::Hex(0xF1E0BB);
inline constexpr Color RowEdge = Color::Hex(0xE4CE9F);
inline constexpr Color Ink = Color::Hex(0x3B2A1A);
inline constexpr Color SoftInk = Color::Hex(0x735A3C);
inline constexpr Color Frame = Color::Hex(0x8A5A33);
inline constexpr Color Header = Color::Hex(0x1F6F78);
inline constexpr Color Sea = Color::Hex(0x2F97A3);
inline constexpr Color Go = Color::Hex(0x5DA83C);
inline constexpr Color Danger = Color::Hex(0xD9482F);
inline constexpr Color Gold = Color::Hex(0xF2B632);
inline constexpr Color Meadow = Color::Hex(0xA9D484);
inline constexpr Color Night = Color::Hex(0x261A10);
// Good news, written on paper and on a dark plate.
inline constexpr Color Gain = Color::Hex(0x1B7F1B);
inline constexpr Color BrightGain = Color::Hex(0xA5E882);

// The pure colours in which amounts and states are painted.
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Cyan{0, 1, 1, 1};
inline constexpr Color Yellow{1, 0.9215686f, 0.0156863f, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};

} // namespace Game::Palette
