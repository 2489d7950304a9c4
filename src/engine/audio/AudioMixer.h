#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {

// Named volumes in decibels: 0 is full level, and is what a volume has until it is set.
class AudioMixer {
public:
    // This and anything lower is silence.
    static constexpr float MutedDecibels = -80;

    // Sounds that are playing follow at once.
    void SetFloat(const std::string& parameter, float decibels);
    float GetFloat(const std::string& parameter) const;

private:
    std::map<std::string, float> parameters;
};

// The sources that one of a mixer's volumes controls.
struct AudioMixerGroup {
    std::shared_ptr<AudioMixer> Mixer;
    std::string VolumeParameter;

    // The factor on the amplitude, from 0 to 1.
    float Gain() const;
};

} // namespace Engine
