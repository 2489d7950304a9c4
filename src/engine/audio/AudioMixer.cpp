/*
 * Stores decibels by name and turns them into amplitude factors, refreshing playing sources on
 * each change.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    parameters[parameter] = decibels;
    AudioSource::RefreshVolumes();
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found != parameters.end() ? found->second : 0;
}

float AudioMixerGroup::Gain() const {
    const float decibels = Mixer ? Mixer->GetFloat(VolumeParameter) : 0;
    // -20 dB gives 0.1 and 0 dB gives 1; positive values are capped at 1.
    return decibels > AudioMixer::MutedDecibels ? std::min(std::pow(10.0f, decibels / 20), 1.0f) : 0;
}

} // namespace Engine
