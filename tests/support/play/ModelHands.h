#pragma once

#include "core/state/PlainHost.h"
#include "support/play/Hands.h"

namespace Play {

// Plays the shipped content without a screen: moves are the model's own operations, and the server's rules answer in
// this process. It starts a new player on the first island, and the time of the start decides every roll.
class ModelHands : public Hands {
public:
    explicit ModelHands(int64_t startTicks);

    void Make(const Move& move) override;
    void Watch(int64_t seconds) override;
    void Leave(int64_t seconds) override;

private:
    bool tryMake(const Move& move);
    void startSession();
    void landOnIsland(bool isNewCampaign);

    PlainHost host;
};

} // namespace Play
