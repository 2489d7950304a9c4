#pragma once

#include <string>
#include <string_view>

// What a picture or a sound says of its size, read from its header before anything is decoded. One that would take
// far more memory than any of the game's own is refused, whoever sent it.
namespace MediaHeader {

// The game's largest picture is an atlas of 4096 by 2048.
inline constexpr int LargestPictureSide = 8192;
inline constexpr long long LargestPicturePixels = 4096LL * 4096;
// The game's longest song is 100 s of stereo at 32 kHz.
inline constexpr int MostSoundChannels = 2;
inline constexpr int HighestSampleRate = 48000;
inline constexpr long long LongestSoundInSeconds = 600;

// Empty when the bytes are a PNG picture within the limits; otherwise what is wrong with them.
std::string CheckPicture(std::string_view fileBytes);
// The same for an Ogg Vorbis or a WAV sound.
std::string CheckSound(std::string_view fileBytes);
// Checks a picture or a sound by the ending of its file's name (".png"; ".ogg" or ".qmb", a bundle of one song).
// Any other file passes.
std::string CheckByName(std::string_view path, std::string_view fileBytes);

} // namespace MediaHeader
