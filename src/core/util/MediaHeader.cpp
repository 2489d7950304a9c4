/*
 * Judges a picture or sound from a few header fields at fixed offsets, without decoding any
 * samples or pixels. CheckByName picks the check by the file's ending, and CheckSound then tells
 * WAV from Ogg by the first bytes. Every check answers with an empty string for acceptance or a
 * reason for refusal, and the first reason found is passed up unchanged. Lengths are tested before
 * fields are read, since the number reader does no bounds check of its own.
 */
#include "core/util/MediaHeader.h"

#include <fmt/core.h>

#include <cstdint>

namespace MediaHeader {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view FirstChunk = "IHDR";
constexpr std::string_view OggCapture = "OggS";
constexpr std::string_view VorbisIdentification = "\x01vorbis";
// The fixed part of an Ogg page's header, before its table of segment lengths.
constexpr size_t OggPageHeader = 27;

// The caller must make sure that at + count lies within the bytes, and count may be at most 8.
// Bytes are taken from the most significant down: 80 BB 00 00 read little-endian gives 0xBB80, or
// 48000.
uint64_t readNumber(std::string_view bytes, size_t at, size_t count, bool isBigEndian) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (isBigEndian ? i : count - 1 - i)]);
        value = value << 8 | byte;
    }
    return value;
}

// Callers divide whole numbers, so a sound of 600.9 s arrives as 600 and passes.
std::string checkLength(uint64_t seconds) {
    if (seconds > static_cast<uint64_t>(LongestSoundInSeconds))
        return fmt::format("its sound of {} s is longer than any the game plays", seconds);
    return {};
}

std::string checkChannels(uint64_t channels, uint64_t rate) {
    if (channels == 0 || channels > MostSoundChannels || rate == 0 || rate > HighestSampleRate)
        return fmt::format("its sound of {} channels at {} Hz is beyond what the game plays", channels, rate);
    return {};
}

// A RIFF file whose first chunk describes the samples; its data chunk's length gives the sound's.
std::string checkWave(std::string_view fileBytes) {
    // These come to 12, 20 and 36: the RIFF header, the first chunk's name and length, then 16
    // bytes of description.
    constexpr size_t FirstChunk = 12, Description = FirstChunk + 8, End = Description + 16;
    if (fileBytes.size() < End || fileBytes.substr(8, 8) != "WAVEfmt ")
        return "it is not a WAV sound";
    const uint64_t channels = readNumber(fileBytes, Description + 2, 2, false);
    const uint64_t rate = readNumber(fileBytes, Description + 4, 4, false);
    const uint64_t bytesPerSecond = readNumber(fileBytes, Description + 8, 4, false);
    if (std::string refusal = checkChannels(channels, rate); !refusal.empty())
        return refusal;
    // Each step skips a chunk's 8-byte head, its content and the pad byte after an odd length. A
    // 16-byte description leads from 12 to 36, and a chunk of 5 bytes takes up 14. The step is at
    // least 8, so the loop ends even on empty chunks.
    for (size_t at = FirstChunk; at + 8 <= fileBytes.size();) {
        const uint64_t length = readNumber(fileBytes, at + 4, 4, false);
        if (fileBytes.substr(at, 4) == "data")
            return bytesPerSecond == 0 ? "its samples have no rate" : checkLength(length / bytesPerSecond);
        at += 8 + length + length % 2;
    }
    return "it holds no samples";
}

} // namespace

std::string CheckPicture(std::string_view fileBytes) {
    constexpr size_t WidthAt = PngSignature.size() + 8, HeaderEnd = WidthAt + 8;
    if (fileBytes.size() < HeaderEnd || !fileBytes.starts_with(PngSignature) ||
        fileBytes.substr(PngSignature.size() + 4, FirstChunk.size()) != FirstChunk)
        return "it is not a PNG picture";
    const uint64_t width = readNumber(fileBytes, WidthAt, 4, true),
                   height = readNumber(fileBytes, WidthAt + 4, 4, true);
    // Both limits count: 8192 by 2048 is exactly the most pixels allowed, while 8192 by 8192 has
    // sides that pass but four times too many pixels.
    if (width == 0 || height == 0 || width > LargestPictureSide || height > LargestPictureSide ||
        width * height > static_cast<uint64_t>(LargestPicturePixels))
        return fmt::format("its picture of {} by {} is larger than any the game shows", width, height);
    return {};
}

std::string CheckSound(std::string_view fileBytes) {
    if (fileBytes.starts_with("RIFF"))
        return checkWave(fileBytes);
    if (fileBytes.size() < OggPageHeader || !fileBytes.starts_with(OggCapture))
        return "it is neither an Ogg nor a WAV sound";
    // The header's last byte counts the one-byte entries of the segment table, so with one segment
    // the first packet starts at 28.
    const size_t packet = OggPageHeader + static_cast<unsigned char>(fileBytes[OggPageHeader - 1]);
    if (fileBytes.size() < packet + 16 || fileBytes.substr(packet, VorbisIdentification.size()) != VorbisIdentification)
        return "it is not an Ogg Vorbis sound";
    const uint64_t channels = static_cast<unsigned char>(fileBytes[packet + 11]);
    const uint64_t rate = readNumber(fileBytes, packet + 12, 4, false);
    // This must come before the division below, as it refuses a rate of zero.
    if (std::string refusal = checkChannels(channels, rate); !refusal.empty())
        return refusal;
    // The last page's position counts the samples of the whole sound.
    const size_t lastPage = fileBytes.rfind(OggCapture);
    // The search always finds a page, at worst the first, because the file starts with the
    // capture.
    if (lastPage + OggPageHeader > fileBytes.size())
        return "its last page is cut short";
    // At 32000 Hz, a position of 3200000 gives 100 s.
    return checkLength(readNumber(fileBytes, lastPage + 6, 8, false) / rate);
}

std::string CheckByName(std::string_view path, std::string_view fileBytes) {
    if (path.ends_with(".png"))
        return CheckPicture(fileBytes);
    if (path.ends_with(".ogg") || path.ends_with(".qmb"))
        return CheckSound(fileBytes);
    return {};
}

} // namespace MediaHeader
