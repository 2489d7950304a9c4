#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

// A sound, from the bytes of an Ogg or WAV file. A clip keeps those bytes only while they can still become sound: a
// decoded clip drops them once unpacked, and without an audio device no clip keeps them at all.
class AudioClip {
public:
    // A decoded clip is unpacked whole; a streamed one as it plays. One streamed clip can play at a time.
    enum class Storage { Decoded, Streamed };

    const std::string Name;

    AudioClip(std::string name, std::string fileBytes, Storage storage);
    // A streamed clip that reads its file as it plays, so that little of it is in memory at any time.
    static std::shared_ptr<AudioClip> Stream(std::string name, std::string path);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    // A decoded clip; null, with a warning, if there is no such file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // Readies the clip ahead of its first play. False without an audio device, or if the bytes are no sound.
    bool LoadAudioData();
    // Stops the clip wherever it is playing. A decoded clip cannot be readied again, as its bytes are gone.
    void UnloadAudioData();

    // What the clip keeps of its file.
    size_t FileBytesHeld() const { return fileBytes.size(); }

private:
    friend class AudioSource;

    std::string fileBytes;
    // Where a clip streamed from its file reads it.
    std::string filePath;
    Storage storage;
    Mix_Chunk* samples = nullptr;
    _Mix_Music* stream = nullptr;
};

} // namespace Engine
