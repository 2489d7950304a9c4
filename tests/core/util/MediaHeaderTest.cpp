/*
 * Builds the opening bytes of PNG, Ogg Vorbis and WAV files with chosen sizes and asks
 * MediaHeader::CheckByName about them. An empty answer means that the file may be used. The sizes
 * are only claimed in the headers, with no pixels or samples behind them, so huge pictures and
 * long sounds cost nothing to test.
 */
#include "core/util/MediaHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Highest byte first, the order of PNG: 13 becomes 00 00 00 0D.
std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
        static_cast<char>(value)};
}

// Lowest byte first, the order of Ogg and WAV: 36 in four bytes becomes 24 00 00 00. At most eight
// bytes may be asked for, since a shift by 64 is undefined.
std::string littleEndian(uint64_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> (8 * i));
    return text;
}

// The 13 is the length of the header chunk: four bytes each for width and height and five more.
// The lengths given to the strings keep zero bytes from ending them. The checksum is mere filler.
std::string pictureOf(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height) +
           std::string("\x08\x06\0\0\0", 5) + "crc!";
}

// A first page with the stream's identification and a last page that counts its samples.
std::string soundOf(int channels, uint32_t rate, uint64_t samples) {
    const std::string pageStart("OggS\0\x02", 6);
    // Comes to 30 bytes, few enough for the single length byte that the page gives it.
    std::string identification = std::string("\x01vorbis", 7) + littleEndian(0, 4) + static_cast<char>(channels) +
                                 littleEndian(rate, 4) + std::string(14, '\0');
    return pageStart + littleEndian(0, 8) + std::string(12, '\0') + '\x01' + static_cast<char>(identification.size()) +
           identification + std::string("OggS\0\x04", 6) + littleEndian(samples, 8) + std::string(12, '\0') + '\0';
}

// Only the header: the data chunk's length counts samples that are not there.
std::string wave(int channels, uint32_t rate, uint32_t seconds) {
    // Two bytes a sample: stereo at 44100 makes 176,400 bytes a second, and three seconds claim
    // 529,200.
    const uint32_t bytesPerSecond = rate * static_cast<uint32_t>(channels) * 2;
    return "RIFF" + littleEndian(36, 4) + "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) +
           littleEndian(static_cast<uint64_t>(channels), 2) + littleEndian(rate, 4) + littleEndian(bytesPerSecond, 4) +
           littleEndian(static_cast<uint64_t>(channels) * 2, 2) + littleEndian(16, 2) + "data" +
           littleEndian(static_cast<uint64_t>(bytesPerSecond) * seconds, 4);
}

TEST(MediaHeader, APictureOrASoundIsHeldToTheSizesOfTheGamesOwn) {
    struct Case {
        const char* name;
        std::string bytes;
        bool isUsable;
    };
    // A width of 8192 passes and 8193 does not, but the pixels count as well: 8192 x 4096 is
    // refused although each side alone would do. Cutting the header at 20 bytes leaves the width
    // and loses the height.
    const Case cases[] = {
        {"the largest atlas", pictureOf(4096, 2048), true},
        {"a long strip", pictureOf(8192, 16), true},
        {"a store's giant", pictureOf(16384, 16384), false},
        {"a giant padded out", pictureOf(32768, 32768) + std::string(254 << 10, '\0'), false},
        {"wider than any", pictureOf(8193, 1), false},
        {"more pixels than any", pictureOf(8192, 4096), false},
        {"no pixels", pictureOf(0, 64), false},
        {"another kind of picture", "GIF89a" + std::string(40, '\0'), false},
        {"a cut header", pictureOf(64, 64).substr(0, 20), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MediaHeader::CheckByName("Art/a.png", c.bytes).empty(), c.isUsable) << c.name;

    // A day at 32 kHz has 2,764,800,000 samples, too many for a signed 32-bit count. A rate of
    // zero has to be refused before a duration is worked out from it.
    const Case sounds[] = {
        {"the longest song", soundOf(2, 32000, 100 * 32000), true},
        {"ten minutes at 48 kHz", soundOf(2, 48000, 600 * 48000), true},
        {"six channels", soundOf(6, 32000, 32000), false},
        {"96 kHz", soundOf(2, 96000, 96000), false},
        {"a whole day", soundOf(2, 32000, uint64_t{86400} * 32000), false},
        {"no samples a second", soundOf(2, 0, 0), false},
        {"a short WAV", wave(2, 44100, 3), true},
        {"a WAV of an hour", wave(2, 44100, 3600), false},
        {"a WAV of six channels", wave(6, 44100, 1), false},
        {"a RIFF that is no WAV", "RIFF" + std::string(60, '\0'), false},
        {"another kind of sound", "fLaC" + std::string(60, '\0'), false},
    };
    // Ogg and WAV share one name here, so only the bytes can tell them apart.
    for (const Case& c : sounds)
        EXPECT_EQ(MediaHeader::CheckByName("Android/music/a.qmb", c.bytes).empty(), c.isUsable) << c.name;
    // The same opening bytes are refused under a picture's name, so here it is the name that
    // exempts the file.
    EXPECT_TRUE(MediaHeader::CheckByName("ConfigData/a.json", "GIF89a").empty());
}

} // namespace
