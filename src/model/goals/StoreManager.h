#pragma once

#include "core/data/Def.h"
#include "core/util/Singleton.h"
#include "model/goals/SessionRecords.h"
#include "net/commands/ResultDelegates.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

namespace Model {

struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct ProcessGameUpdateEvent;
struct ShopDefinition;
struct SyncInitialSessionDataEvent;

// The store's live state: the ad cooldowns, the limited bundle on offer, and the way in to every purchase.
class StoreManager : public Singleton<StoreManager> {
public:
    struct SaveDataContainer {
        int64_t LastAdGemWatchTime = 0;
        int64_t LastAdBoostWatchTime = 0;
        bool HasSeenNewBundle = false; // Part of the save format; never set.
        BOOST_DESCRIBE_CLASS(
            SaveDataContainer, (), (LastAdGemWatchTime, LastAdBoostWatchTime, HasSeenNewBundle), (), ())
    };

    std::optional<LimitedBundleInfo> CurrentLimitedBundleInfo;
    bool SeenLimitedBundle = false;   // The store has shown the bundle, so its badge is off.
    bool HasNewLimitedBundle = false; // The bundle has yet to announce itself.

    // Totals from the player's record, as they stood when the session started.
    int TotalAdsWatched = 0;
    int HardPurchaseCount = 0;
    int HardPurchaseSum = 0;
    int64_t SoftPurchaseCount = 0;
    int64_t SoftPurchaseSum = 0;

    StoreManager();

    void ClearState();
    // Cooldowns and the bundle outlast islands and campaigns.
    void ClearStateForNewGame() {}

    // Calls onResult exactly once, perhaps before returning. For an ad offer, true means that the ad may be played.
    void TryPurchaseStoreItem(const Def<ShopDefinition>& definition, BoolResult onResult);
    // Takes the bundle off offer.
    void BoughtLimitedBundle();

    bool CanWatchAdGem();
    bool CanWatchAdBoost();
    static bool CanWatchAdGem(int64_t currentTicks, int64_t lastAdGemWatchTime);
    static bool CanWatchAdBoost(int64_t currentTicks, int64_t lastAdBoostWatchTime);
    // How long until the offer's video may be watched, in ticks; 0 once it may. Every offer paid by the same kind of
    // video shares one cooldown, so a video watched for one holds back all of them.
    int64_t AdCooldownLeft(const ShopDefinition& offer);

    // When each kind of ad last paid out, as its cooldown counts it; 0 is never. A watch stamped later than now, by a
    // clock that ran ahead, is taken as made now, and its cooldown runs from then on.
    int64_t LastAdGemWatchTime();
    int64_t LastAdBoostWatchTime();
    void SetLastAdGemWatchTime(int64_t ticks) { saveData.LastAdGemWatchTime = ticks; }
    void SetLastAdBoostWatchTime(int64_t ticks) { saveData.LastAdBoostWatchTime = ticks; }

private:
    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onSyncInitialSessionData(const SyncInitialSessionDataEvent& e);
    void onGameUpdate(const ProcessGameUpdateEvent& e);
    void clampWatchTimes();

    SaveDataContainer saveData;
};

} // namespace Model
