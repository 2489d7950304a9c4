#pragma once

#include "engine/audio/AudioMixer.h"

#include <memory>

namespace Engine {

class AudioClip;

// Plays one clip at a time through a mixer group. Without an audio device it never plays.
class AudioSource {
public:
    std::shared_ptr<AudioClip> Clip;
    AudioMixerGroup Group;
    bool Loop = false;

    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // Starts from the beginning.
    void Play();
    void Stop();
    // Also true while all audio is paused.
    bool IsPlaying() const;

    // Brings every playing source to its group's volume.
    static void RefreshVolumes();

private:
    void applyVolume() const;

    int voice = 0;
};

} // namespace Engine
