#pragma once

#include "core/services/GameNamespace.h"
#include "engine/device/Services.h"

namespace Game {

// Stands in for an advertising service: every video is a labelled five-second wait that can be closed early, without
// the reward. Nothing is fetched and nothing is sent.
class PlaceholderVideo : public RewardedVideoService {
public:
    static constexpr float LengthInSeconds = 5;

    void SetCallbacks(Callbacks newCallbacks) override { callbacks = std::move(newCallbacks); }
    void Load(const std::string& adUnitId, bool childDirected) override;
    bool IsLoaded() const override { return isLoaded; }
    void Show() override;

private:
    Callbacks callbacks;
    bool isLoaded = false;
};

} // namespace Game
