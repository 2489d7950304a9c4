#include "engine/audio/Audio.h"

#include "core/util/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace Engine::Audio {

namespace {

constexpr int SamplesPerSecond = 44100;
constexpr int Stereo = 2;
constexpr int SamplesPerBuffer = 1024;
constexpr int EveryChannel = -1;

bool open = false;
bool paused = false;
bool background = false;

// The mixer marks a paused channel with the tick count at which the pause began, and a mark of 0 reads as not paused,
// so a pause within the first millisecond after the tick count starts would be lost.
void waitForFirstTick() {
    while (SDL_GetTicks64() == 0)
        SDL_Delay(1);
}

} // namespace

void Open() {
    if (open)
        return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(SamplesPerSecond, MIX_DEFAULT_FORMAT, Stereo, SamplesPerBuffer) == 0;
    if (open) {
        Mix_AllocateChannels(ChannelCount);
        waitForFirstTick();
    } else
        Log::Info(std::string("Playing without sound: ") + SDL_GetError());
}

void Close() {
    if (!open)
        return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

bool IsOpen() {
    return open;
}

void SetPaused(bool isPaused) {
    paused = isPaused;
    ApplyHolds();
}

void SetInBackground(bool inBackground) {
    background = inBackground;
    ApplyHolds();
}

void ApplyHolds() {
    if (!open)
        return;
    if (paused || background) {
        Mix_Pause(EveryChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(EveryChannel);
        Mix_ResumeMusic();
    }
}

bool IsPaused() {
    return paused;
}

} // namespace Engine::Audio
