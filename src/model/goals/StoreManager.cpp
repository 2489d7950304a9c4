/*
 * Keeps the state behind the store: when ads were last watched, what the player has bought and
 * which limited bundle is on offer. Purchases are routed by cost type to CommandController. Saved
 * ad times come in with the game state, and the session data then sets them again together with
 * the totals and the bundle. Game updates later withdraw the bundle once its time is up. Cooldown
 * questions go through the two getters, which first pull back watch times that lie in the future.
 */
#include "model/goals/StoreManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/StoredState.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/SavedState.h"
#include "model/goals/ShopDatabase.h"
#include "net/commands/CommandController.h"
#include "net/commands/PlayerSessionData.h"

namespace Model {

StoreManager::StoreManager() {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &StoreManager::onSaveGameState);
    events.AddListener(this, &StoreManager::onLoadGameState);
    events.AddListener(this, &StoreManager::onSyncInitialSessionData);
    events.AddListener(this, &StoreManager::onGameUpdate);
}

void StoreManager::ClearState() {
    saveData = {};
}

void StoreManager::TryPurchaseStoreItem(const Def<ShopDefinition>& definition, BoolResult onResult) {
    // An inactive offer is treated as having no cost type, so it falls through to the refusal at
    // the end, as does any type this method does not handle.
    const CostTypes costType = definition->Active ? definition->CostTypeEnum : CostTypes::None;
    if (costType == CostTypes::Gems)
        CommandController::Instance().PurchaseStoreItemWithGems(definition, std::move(onResult));
    else if (costType == CostTypes::AdGems || costType == CostTypes::AdBoosts)
        CommandController::Instance().WatchAd(definition, onResult);
    else if (onResult)
        onResult(false);
}

void StoreManager::BoughtLimitedBundle() {
    CurrentLimitedBundleInfo.reset();
}

bool StoreManager::CanWatchAdGem() {
    // The getter is used instead of the saved field so that a time in the future is clamped before
    // the cooldown is worked out.
    return CanWatchAdGem(Client::Instance().CurrentTicks, LastAdGemWatchTime());
}

bool StoreManager::CanWatchAdBoost() {
    return CanWatchAdBoost(Client::Instance().CurrentTicks, LastAdBoostWatchTime());
}

int64_t StoreManager::LastAdGemWatchTime() {
    clampWatchTimes();
    return saveData.LastAdGemWatchTime;
}

int64_t StoreManager::LastAdBoostWatchTime() {
    clampWatchTimes();
    return saveData.LastAdBoostWatchTime;
}

// Copies both times into an AdWatchInfo, lets it limit them to the current ticks and stores them
// back when it reports a change. The correction therefore sticks: the cooldown counts from the
// moment it was first noticed and does not restart at each call.
void StoreManager::clampWatchTimes() {
    AdWatchInfo ads{
        .LastAdBoostWatchTime = saveData.LastAdBoostWatchTime, .LastAdGemWatchTime = saveData.LastAdGemWatchTime};
    if (ads.ClampTo(Client::Instance().CurrentTicks)) {
        saveData.LastAdBoostWatchTime = ads.LastAdBoostWatchTime;
        saveData.LastAdGemWatchTime = ads.LastAdGemWatchTime;
    }
}

// Works on the times it is given and clamps nothing itself, so a caller with its own times must
// deal with future ones.
bool StoreManager::CanWatchAdGem(int64_t currentTicks, int64_t lastAdGemWatchTime) {
    const int cooldown = Client::Instance().CurrentAppVariables->AdGemCooldown;
    return AdWatchInfo::CooldownLeft(currentTicks, lastAdGemWatchTime, cooldown) == 0;
}

bool StoreManager::CanWatchAdBoost(int64_t currentTicks, int64_t lastAdBoostWatchTime) {
    const int cooldown = Client::Instance().CurrentAppVariables->AdBoostCooldown;
    return AdWatchInfo::CooldownLeft(currentTicks, lastAdBoostWatchTime, cooldown) == 0;
}

int64_t StoreManager::AdCooldownLeft(const ShopDefinition& offer) {
    // Offers that are not paid by AdGems use the boost cooldown, so the result has meaning only
    // for the two ad types.
    const bool isForGems = offer.CostTypeEnum == CostTypes::AdGems;
    const AppVariablesDefinition& settings = *Client::Instance().CurrentAppVariables;
    return AdWatchInfo::CooldownLeft(Client::Instance().CurrentTicks,
        isForGems ? LastAdGemWatchTime() : LastAdBoostWatchTime(),
        isForGems ? settings.AdGemCooldown : settings.AdBoostCooldown);
}

void StoreManager::onSaveGameState(const GameStateSaveEvent& e) {
    e.GameState.StoreManager = Json::Write(saveData);
}

void StoreManager::onLoadGameState(const GameStateLoadEvent& e) {
    // The player's record brings the ad times again at every start.
    saveData = ReadSavedState<Json::Droppable<SaveDataContainer>>("StoreManager", e.GameState.StoreManager).Value;
}

void StoreManager::onSyncInitialSessionData(const SyncInitialSessionDataEvent& e) {
    // These times replace the ones from the save, whether they are earlier or later.
    const AdWatchInfo ads = AdWatchInfo::Parse(e.SessionData.AdWatchInfo);
    saveData.LastAdBoostWatchTime = ads.LastAdBoostWatchTime;
    saveData.LastAdGemWatchTime = ads.LastAdGemWatchTime;
    TotalAdsWatched = ads.TotalAdsWatched;

    const PurchaseInfo purchases = PurchaseInfo::Parse(e.SessionData.PurchaseInfo);
    HardPurchaseCount = purchases.HardPurchaseCount;
    HardPurchaseSum = purchases.HardPurchaseSum;
    SoftPurchaseCount = purchases.SoftPurchaseCount;
    SoftPurchaseSum = purchases.SoftPurchaseSum;

    // The bundle state starts from nothing on offer and nothing to show. The early returns below
    // rely on this to leave no bundle from before.
    CurrentLimitedBundleInfo.reset();
    SeenLimitedBundle = true;
    if (e.SessionData.CurrentLimitedBundle.empty())
        return;

    const LimitedBundleInfo bundle = LimitedBundleInfo::Parse(e.SessionData.CurrentLimitedBundle);
    const Def<ShopDefinition> offer = ShopDatabase::Instance().GetDefinitionById(bundle.ShopId);
    if (!offer)
        StoredState::ReportUnknown("offer", bundle.ShopId);
    // An unknown offer has been reported by now and is dropped. An offer of cost type Sku is
    // dropped without a report.
    if (!offer || offer->CostTypeEnum == CostTypes::Sku)
        return;

    CurrentLimitedBundleInfo = bundle;
    HasNewLimitedBundle = e.SessionData.HasNewLimitedBundle;
    // A new bundle counts as unseen, one that was announced before as seen.
    SeenLimitedBundle = !HasNewLimitedBundle;
}

void StoreManager::onGameUpdate(const ProcessGameUpdateEvent&) {
    if (!CurrentLimitedBundleInfo)
        return;
    // The offer is looked up at each update because the time limit belongs to its definition. If
    // the definition is gone, the bundle goes too.
    const Def<ShopDefinition> offer = ShopDatabase::Instance().GetDefinitionById(CurrentLimitedBundleInfo->ShopId);
    if (!offer || CurrentLimitedBundleInfo->HasExpired(Client::Instance().CurrentTicks, offer->TimeLimitInHours))
        CurrentLimitedBundleInfo.reset();
}

} // namespace Model
