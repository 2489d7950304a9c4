#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

// A sound, from the bytes of an Ogg or WAV file.
class AudioClip {
public:
    // A decoded clip is unpacked whole; a streamed one as it plays. One streamed clip can play at a time.
    enum class Storage { Decoded, Streamed };

    const std::string Name;

    AudioClip(std::string name, std::string fileBytes, Storage storage);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // A decoded clip; null, with a warning, if there is no such file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // Readies the clip ahead of its first play. False without an audio device, or if the bytes are no sound.
    bool LoadAudioData();
    // Stops the clip wherever it is playing.
    void UnloadAudioData();

private:
    friend class AudioSource;

    std::string fileBytes;
    Storage storage;
    Mix_Chunk* samples = nullptr;
    _Mix_Music* stream = nullptr;
};

} // namespace Engine
