#pragma once

#include <string>
#include <vector>

namespace Content {

// Stereo sound in memory.
struct Recording {
    static constexpr int Rate = 32000;
    static constexpr size_t Channels = 2;

    static size_t FrameAt(double seconds) { return static_cast<size_t>(seconds * Rate); }

    explicit Recording(double seconds) : Samples(FrameAt(seconds) * Channels) {}

    [[nodiscard]] size_t Frames() const { return Samples.size() / Channels; }
    // Scales the sound so that its loudest sample has this level.
    void Normalise(double peak);
    void FadeOut(double seconds);

    [[nodiscard]] std::string ToWav() const;
    [[nodiscard]] std::string ToOgg() const;

    std::vector<float> Samples; // left and right in turn
};

} // namespace Content
