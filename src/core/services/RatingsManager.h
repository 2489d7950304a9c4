#pragma once

#include "core/util/Singleton.h"

#include <functional>

namespace Game {

// Decides when a player has played enough to be asked for a store rating, and asks more rarely each time.
class RatingsManager : public Singleton<RatingsManager> {
public:
    using FallbackRatingFunction = std::function<void()>;

    int LastPlayedVersion = -1;
    int LastRatedVersion = -1;
    // Since the version was first played, or since the last prompt.
    int GamesPlayedThisVersion = 0;
    int NagCount = 0;

    // Only the first call counts.
    void Init(int requiredSessionGamesForAsk = 5, int rateGamesPlayedRate = 3, int currentGameVersion = 0);
    void OnGamePlayed();
    // True only when the platform showed its own prompt; when one is due and it does not, the fallback runs.
    bool AskForNativeRatingIfConditionsAreMet(const FallbackRatingFunction& onFallbackRatingFunction);
    void OnRateButton();

private:
    void restartCount(int promptsShown);

    int gamesThisSession = 0;
    int requiredSessionGamesForAsk = 5;
    int rateGamesPlayedRate = 3;
    int currentGameVersion = 0;
    bool initialized = false;
};

} // namespace Game
