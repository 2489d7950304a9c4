/*
 * Scales and fades samples in place and encodes them as WAV or Ogg Vorbis through libsndfile,
 * entirely in memory. Both formats go through encode, which gives the library callbacks onto a
 * MemoryFile and returns its bytes. The Ogg bytes then get a second pass over their page headers.
 * Encoding takes the samples as they are, so Normalise and FadeOut must come before it to be
 * heard.
 */
#include "content/sound/Recording.h"

#include "core/util/DataError.h"

#include <boost/crc.hpp>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Content {
namespace {

constexpr double OggQuality = 0.3;

// A file in memory for libsndfile to write to.
struct MemoryFile {
    std::string Bytes;
    sf_count_t Position = 0;

    static MemoryFile& From(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t Length(void* file) { return std::ssize(From(file).Bytes); }
    static sf_count_t Tell(void* file) { return From(file).Position; }
    static sf_count_t Read(void*, sf_count_t, void*) { return 0; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
        // With SEEK_END the offset counts from the end of the bytes written so far.
        return From(file).Position = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(file) : Length(file));
    }
    static sf_count_t Write(const void* data, sf_count_t count, void* file) {
        const auto size = static_cast<size_t>(count);
        // Overwrites what is there and grows the string past its end: 8 bytes written at position
        // 40 of 44 replace the last 4 and leave 48. The library needs this to go back and complete
        // a header.
        From(file).Bytes.replace(static_cast<size_t>(Tell(file)), size, static_cast<const char*>(data), size);
        From(file).Position += count;
        return count;
    }
};

std::string encode(const Recording& recording, int format) {
    MemoryFile file;
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write, MemoryFile::Tell};
    SF_INFO info{.samplerate = Recording::Rate, .channels = Recording::Channels, .format = format};
    // Declared after the file it writes to, so that it is closed first, also when an exception
    // leaves the function.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&access, SFM_WRITE, &info, &file), sf_close);
    if (!sound)
        throw DataError(std::string("Sound cannot be encoded: ") + sf_strerror(nullptr));
    double quality = OggQuality;
    // Must come before the first samples are written, as the encoder is set up with it.
    sf_command(sound.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The Vorbis encoder copies each write onto the stack, so writes are kept small.
    constexpr size_t Batch = 8192;
    // The library wants whole frames in each write. The batch is even, so no stereo pair is split:
    // 20000 samples go as 8192, 8192 and 3616.
    for (size_t at = 0; at < recording.Samples.size(); at += Batch) {
        const auto count = static_cast<sf_count_t>(std::min(Batch, recording.Samples.size() - at));
        if (sf_write_float(sound.get(), &recording.Samples[at], count) != count)
            throw DataError(std::string("Sound cannot be encoded: ") + sf_strerror(sound.get()));
    }
    // Closing writes out what the encoder still holds and completes the headers, so it must happen
    // before the bytes are taken.
    sound.reset();
    return std::move(file.Bytes);
}

void putLittleEndian(std::string& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < sizeof value; ++i)
        bytes[at + i] = static_cast<char>(value >> 8 * i);
}

// The encoder numbers its stream at random. A fixed number makes the same sound give the same bytes.
void fixSerialNumber(std::string& ogg) {
    // Offsets within an Ogg page header. The segment table follows the header, one length byte for
    // each segment, and then the data. A page with segments of 255 and 10 bytes is 27 + 2 + 265 =
    // 294 bytes long.
    constexpr size_t SerialAt = 14, ChecksumAt = 22, SegmentCountAt = 26, HeaderSize = 27;
    const auto byteAt = [&](size_t at) { return static_cast<size_t>(static_cast<unsigned char>(ogg.at(at))); };
    for (size_t page = 0, size = 0; page < ogg.size(); page += size) {
        const size_t segments = byteAt(page + SegmentCountAt);
        size = HeaderSize + segments;
        for (size_t segment = 0; segment < segments; ++segment)
            size += byteAt(page + HeaderSize + segment);
        putLittleEndian(ogg, page + SerialAt, 1);
        // The checksum covers the whole page with its own field at zero and the new serial number
        // in place, so these steps cannot change order.
        putLittleEndian(ogg, page + ChecksumAt, 0);
        putLittleEndian(ogg, page + ChecksumAt, boost::crc<32, 0x04C11DB7, 0, 0, false, false>(&ogg[page], size));
    }
}

} // namespace

void Recording::Normalise(double peak) {
    float loudest = 0;
    for (const float sample : Samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence has no level to scale from, and the gain would divide by zero.
    if (loudest == 0)
        return;
    const auto gain = static_cast<float>(peak / loudest);
    for (float& sample : Samples)
        sample *= gain;
}

void Recording::FadeOut(double seconds) {
    // A fade longer than the sound covers all of it. Counting back from the end, the factors for a
    // count of 4 are 0, 0.25, 0.5 and 0.75, so the last sample is silent.
    const size_t count = std::min(FrameAt(seconds) * Channels, Samples.size());
    for (size_t left = 0; left < count; ++left)
        Samples[Samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(count);
}

std::string Recording::ToWav() const {
    return encode(*this, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

std::string Recording::ToOgg() const {
    std::string ogg = encode(*this, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    fixSerialNumber(ogg);
    return ogg;
}

} // namespace Content
