#pragma once

#include "core/data/Def.h"
#include "core/util/Singleton.h"
#include "net/commands/ResultDelegates.h"
#include "net/commands/ServerReply.h"
#include "net/link/IAsyncSocketClient.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

namespace Model {

class ItemInfo;
class StructureEntity;
struct LeaderStatInfo;
struct ShopDefinition;
enum class Funnels : int;

// The only road to the game server. Replies arrive on the transport's thread and wait in a queue, so that every
// handler and result delegate runs on the main thread, one a frame.
//
// A command that is refused here calls its delegate at once. After a reply that says the game and the server disagree,
// the mismatch hook runs and the delegate never does.
class CommandController : public Singleton<CommandController> {
public:
    // Why a command that spends or grants did not go through.
    enum class Refusals {
        None,
        // Refused here, before anything was sent.
        TooFewGems,
        AtItemLimit,
        // The server's answer.
        RefusedByServer,
        UnknownAnswer,
    };

    static constexpr size_t MaxQueuedTasks = 100;
    // What GetLiveServerVersion reports for a server that does not understand the question.
    static constexpr int32_t FallbackServerVersion = 6;
    // What it reports when no answer came, a version that no server has.
    static constexpr int32_t FailedServerVersion = 0;

    // Requests still waiting in the old transport are abandoned. The server-down hook may run on any thread.
    void SetNetClient(std::shared_ptr<NetLink::IAsyncSocketClient> asyncSocketClient, VoidResult serverMismatchHook,
        NetLink::VoidResult serverDownHook);
    void Start();
    void Disconnect();
    // Sends again what a Disconnect left unanswered. For the app's return to the foreground.
    void ResumeWaitingRequests();
    // Whether a reply, or the news that the server is down, has yet to reach the queue.
    bool HasRequestInFlight() const;

    // Without a transport, a request is dropped.
    void SendServerCommand(std::string_view commandName, bool shouldSaveGame, const NetLink::Bytes& argBytes = {},
        NetLink::DataReceievedHandler onHandleResult = {});
    // As above, but onFallback takes the place of the mismatch hook.
    void SendServerCommandWithFallback(std::string_view commandName, bool shouldSaveGame,
        const NetLink::Bytes& argBytes, NetLink::DataReceievedHandler onHandleResult, VoidResult onFallback);
    static NetLink::Bytes PackageCommand(std::string_view commandName, const NetLink::Bytes& argBytes);

    // Safe on any thread. The task is dropped if the queue is full.
    void ScheduleMainThreadTask(MainThreadTask newTask);
    // Runs the oldest task, if there is one.
    void ProcessTaskQueueOnMainThread();
    bool HasQueuedTasks() const;
    // Whether a reply has asked for a save since the last call.
    bool IsRequestingSave();
    // While the mismatch hook runs for a reply in which the server says why it cannot keep the players' records: why.
    const std::optional<StoreFault>& FaultOfServerStore() const { return storeFault; }
    // While the mismatch hook runs for a reply that could not be read whole, or that answers another request: what
    // was wrong with it. Nothing of such a reply was applied, and it asked for no save.
    const std::optional<std::string>& UnreadableAnswer() const { return unreadableAnswer; }
    // While a delegate hears that a command which spends or grants did not go through: why. Otherwise None.
    Refusals WhyRefused() const { return whyRefused; }

    // The session and the campaign.
    void GetLiveServerVersion(IntResult onResult);
    // A server that takes no more new players for now refuses a device that it does not know, and onRefused hears
    // of it in place of onResult.
    void GetPlayerSessionDataWithUUID(const std::string& uuid, JsonResult onResult, VoidResult onRefused = {});
    void StartNewCampaign(int32_t island, VoidResult onResult);
    void GetCampaignIslandInfo(JsonResult onResult);
    void StartCampaignIsland();
    void AdvanceToNextIsland(VoidResult onResult);
    // A cheat, which a server refuses unless it allows them.
    void AdvanceToIsland(int32_t islandNumber, VoidResult onResult);
    void FinishCampaignObjectives(const std::vector<int>& completedIds);
    void GetCampaignVPResultList(VPResult onResult);
    void GetCampaignVPResultTotal(IntResult onResult);
    void EndCampaignAndBankVP(bool isDoublingWithCurrency, IntResult onResult);

    // Progress that outlives a campaign.
    void FinalizeUpgrades(const std::string& cachedUpgrades, VoidResult onResult);
    void FinalizeLeaderPoints(const LeaderStatInfo& statInfo, VoidResult onResult);
    void ResetLeaderPoints(StringResult onResult);

    // Spending gems, and the store.
    void FillAirshipWithPremiumCurrency(int64_t cost, std::shared_ptr<StructureEntity> airship, BoolResult onResult);
    void CompleteResearchWithPremiumCurrency(BoolResult onResult);
    void PurchaseStoreItemWithGems(Def<ShopDefinition> definition, BoolResult onResult);
    // Sends nothing: tells whether the offer's video may be played now.
    void WatchAd(const Def<ShopDefinition>& definition, const BoolResult& onResult);
    void GetAdLoot(Def<ShopDefinition> definition, BoolResult onResult);

    // Loot and items. The loot is in the inventory by the time the delegate hears of it.
    void GetLoot(int32_t lootPoolRuntimeEnum, LootResult onResult);
    void GetMonthlyReward(BoolResult onResult);
    void FinishTutorialWithReward(const std::string& tutorialId, int32_t tutorialPart, LootResult onResult);
    void UseItem(const std::shared_ptr<ItemInfo>& item, OptionalLootResult onResult);
    void UpgradeItem(const std::shared_ptr<ItemInfo>& item, BoolResult onResult);

    // Reports, whose replies nobody waits for.
    void LogSessionData(const std::string& sessionData);
    void LogFunnel(Funnels funnel);
    void LogTutorialCompleted(const std::string& tutorialId);
    void LogRateGame(int32_t ratingCount);
    void SendDebugLog(const std::string& log);

private:
    using Reply = NetLink::BinaryClientPayload;
    using Arguments = NetLink::BinaryClientPayload;

    static constexpr bool WithSave = true;
    static constexpr bool WithoutSave = false;

    void send(std::string_view commandName, const NetLink::Bytes& argBytes, NetLink::DataReceievedHandler onReply);
    void deliver(NetLink::BinaryClientPayload& reply, const std::string& commandName, bool shouldSaveGame,
        const NetLink::DataReceievedHandler& handler);
    void spendGems(int64_t cost, VoidResult onPaid, BoolResult onResult);
    void reportUnreadable(const std::string& what);
    // From the transport's thread.
    void reportAnswerToAnother(const std::string& commandName);
    // Tells the delegate of the refusal, with its reason for the time of the call.
    template <class Delegate, class... Values>
    void refuse(Refusals why, const Delegate& onResult, const Values&... values);
    // Whether the server granted the command. If not, the delegate hears of the refusal with the values given. A reply
    // without a result code cannot be read, and throws UnreadableReply.
    template <class Delegate, class... Values>
    bool isGranted(const Reply& reply, const Delegate& onResult, const Values&... refusedValues);
    // A handler that applies the reply and reports true once the server granted the command. The application reads
    // every field before it changes anything.
    NetLink::DataReceievedHandler onGranted(std::function<void(Reply&)> apply, BoolResult onResult);
    // A handler that adds the reply's loot once the server granted the command, and reports it.
    NetLink::DataReceievedHandler awardingLoot(bool isReward, LootResult onResult);

    std::shared_ptr<NetLink::IAsyncSocketClient> netClient;
    bool isRunning = false;
    std::atomic<bool> queueSaveGame = false;
    std::deque<MainThreadTask> taskQueue;
    mutable std::mutex queueLock;
    VoidResult onServerMismatch;
    NetLink::VoidResult onServerDown;
    std::optional<StoreFault> storeFault;
    std::optional<std::string> unreadableAnswer;
    Refusals whyRefused = Refusals::None;
};

template <class Delegate, class... Values>
void CommandController::refuse(Refusals why, const Delegate& onResult, const Values&... values) {
    struct Restore {
        Refusals& reason;
        ~Restore() { reason = Refusals::None; }
    } restore{whyRefused = why};
    Report(onResult, values...);
}

template <class Delegate, class... Values>
bool CommandController::isGranted(const Reply& reply, const Delegate& onResult, const Values&... refusedValues) {
    switch (reply.CommandResult) {
    case NetLink::CommandResults::Success: return true;
    case NetLink::CommandResults::Null: throw UnreadableReply("the server's answer has no result code");
    case NetLink::CommandResults::Failure: refuse(Refusals::RefusedByServer, onResult, refusedValues...); break;
    default: refuse(Refusals::UnknownAnswer, onResult, refusedValues...); break;
    }
    return false;
}

} // namespace Model
