/*
 * Counts the games played and decides when a rating prompt is due. The counters live in
 * Preferences, so they carry over between runs; Init reads them back and has to come before the
 * other calls, which would otherwise store counts started from the defaults.
 */
#include "core/services/RatingsManager.h"

#include "core/services/GameNamespace.h"
#include "core/services/NativeBridges.h"
#include "engine/device/Preferences.h"

#include <cstdint>
#include <utility>

namespace Game {

namespace {

constexpr const char* PlayedVersionKey = "RatePlayVersion";
constexpr const char* RatedVersionKey = "RatedVersion";
constexpr const char* GamesKey = "RateGames";
constexpr const char* AskCountKey = "RateAskCount";

void store(const char* key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

} // namespace

void RatingsManager::Init(int sessionGames, int gamesPlayedRate, int gameVersion) {
    if (std::exchange(initialized, true))
        return;
    requiredSessionGamesForAsk = sessionGames;
    rateGamesPlayedRate = gamesPlayedRate;
    currentGameVersion = gameVersion;
    LastPlayedVersion = Preferences::GetInt(PlayedVersionKey, -1);
    LastRatedVersion = Preferences::GetInt(RatedVersionKey, -1);
    GamesPlayedThisVersion = Preferences::GetInt(GamesKey);
    NagCount = Preferences::GetInt(AskCountKey);
}

void RatingsManager::OnGamePlayed() {
    ++gamesThisSession;
    // Saved after each game, so the count survives if the program is killed.
    store(GamesKey, ++GamesPlayedThisVersion);
}

bool RatingsManager::AskForNativeRatingIfConditionsAreMet(const FallbackRatingFunction& onFallbackRatingFunction) {
    // A version that has been rated is not asked about again.
    if (currentGameVersion == LastRatedVersion)
        return false;
    // A newer version starts both counters afresh. The stored default of -1 makes version 0 count
    // as new too.
    if (LastPlayedVersion < currentGameVersion) {
        LastPlayedVersion = currentGameVersion;
        store(PlayedVersionKey, LastPlayedVersion);
        restartCount(0);
    }
    // Both limits must be met. With a rate of 3 and a NagCount of 2, the next prompt needs 3 * 3 =
    // 9 games. The product is taken in 64 bits so that it cannot overflow.
    if (gamesThisSession < requiredSessionGamesForAsk ||
        GamesPlayedThisVersion < rateGamesPlayedRate * (int64_t{NagCount} + 1))
        return false;

    // Restarted before the prompt is requested, so the fallback counts as a prompt too.
    gamesThisSession = 0;
    restartCount(NagCount + 1);
    if (Kivo::NativeReviewRequest::RequestReview()) {
        OnRateButton();
        return true;
    }
    if (onFallbackRatingFunction)
        onFallbackRatingFunction();
    return false;
}

void RatingsManager::OnRateButton() {
    LastRatedVersion = currentGameVersion;
    store(RatedVersionKey, LastRatedVersion);
}

void RatingsManager::restartCount(int promptsShown) {
    GamesPlayedThisVersion = 0;
    NagCount = promptsShown;
    store(GamesKey, GamesPlayedThisVersion);
    store(AskCountKey, NagCount);
}

} // namespace Game
