/*
 * Turns the bytes or the path of a sound file into SDL_mixer data on demand. Load and Stream only
 * make the clip; LoadAudioData does the decoding or opens the stream, and AudioSource calls it
 * before each play. After that either samples or stream is set, depending on the storage.
 */
#include "engine/audio/AudioClip.h"

#include "core/util/Log.h"
#include "core/util/Numeric.h"
#include "core/util/SafeFile.h"
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>

#include <utility>

namespace Engine {

// The test of the device happens once, here: a clip made from bytes before the device opens stays
// empty for good.
AudioClip::AudioClip(std::string name, std::string fileBytes, Storage storage)
    : Name(std::move(name)), fileBytes(Audio::IsOpen() ? std::move(fileBytes) : std::string()), storage(storage) {}

std::shared_ptr<AudioClip> AudioClip::Stream(std::string name, std::string path) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::string(), Storage::Streamed);
    clip->filePath = std::move(path);
    return clip;
}

AudioClip::~AudioClip() {
    UnloadAudioData();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto bytes = SafeFile::Read(path);
    if (!bytes) {
        Log::Warning("Missing sound: " + path);
        return nullptr;
    }
    return std::make_shared<AudioClip>(path, std::move(*bytes), Storage::Decoded);
}

bool AudioClip::LoadAudioData() {
    if (!Audio::IsOpen())
        return false;
    // Makes repeated calls cheap, so every play can ask.
    if (samples || stream)
        return true;

    // SDL reads this memory in place, so fileBytes must stay unchanged for as long as a stream
    // made from it lives.
    SDL_RWops* file = filePath.empty() ? SDL_RWFromConstMem(fileBytes.data(), Numeric::Saturate<int>(fileBytes.size()))
                                       : SDL_RWFromFile(filePath.c_str(), "rb");
    if (file && storage == Storage::Streamed)
        stream = Mix_LoadMUS_RW(file, /*freesrc=*/1);
    else if (file)
        samples = Mix_LoadWAV_RW(file, /*freesrc=*/1);
    // The samples are a copy; a stream goes on reading.
    if (storage == Storage::Decoded)
        fileBytes = std::string();
    if (samples || stream)
        return true;
    Log::Warning("Unreadable sound " + Name + ": " + Mix_GetError());
    return false;
}

void AudioClip::UnloadAudioData() {
    // Clearing the pointer first lets the destructor run after an explicit unload without freeing
    // twice.
    if (samples)
        Mix_FreeChunk(std::exchange(samples, nullptr));
    // Closing the device unloads the decoders that a stream would call on its way out.
    if (Mix_Music* music = std::exchange(stream, nullptr); music && Audio::IsOpen())
        Mix_FreeMusic(music);
}

} // namespace Engine
