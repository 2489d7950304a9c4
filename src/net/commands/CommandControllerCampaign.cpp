// The commands of the session, the campaign and lasting progress, and the reports.
#include "net/commands/CommandController.h"

#include "core/state/Client.h"
#include "core/util/Json.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/LeaderStatInfo.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/RetentionManager.h"
#include "net/commands/CommandNames.h"

namespace Model {
namespace {

// Builds a handler that takes the arrival of a reply as the end of the command: it reads neither
// the result code nor any field. A caller's onResult therefore means that the server has answered,
// not that it agreed. The delegate may be empty, since Report checks for that.
NetLink::DataReceievedHandler onAnyReply(VoidResult onResult) {
    return [onResult = std::move(onResult)](NetLink::BinaryClientPayload&) { Report(onResult); };
}

// A record or a plan that the start builds on: only a success carries one, and it must be the whole reply.
NetLink::DataReceievedHandler passOnWholeText(StringResult onResult) {
    // The handler throws rather than reporting a failure, so onResult runs only with a complete
    // text. A caller that must react to a refusal has to catch it before this handler is called,
    // as GetPlayerSessionDataWithUUID does.
    return [onResult = std::move(onResult)](NetLink::BinaryClientPayload& reply) {
        if (reply.CommandResult != NetLink::CommandResults::Success)
            throw UnreadableReply("the server's answer is " + ToString(reply.CommandResult) + ", not a text");
        // The text is copied out and the reply checked for leftovers before the delegate runs, so
        // a caller never starts work on a record that is then rejected.
        const std::string text = reply.ReadString();
        EnsureReadWhole(reply);
        Report(onResult, text);
    };
}

// Of a command that reads its fields whatever the code, before they are read: any answer but a success holds none,
// which reads as zero values. A refusal that carries a charge or points is no refusal this game can trust.
void ensureNoFieldsUnlessGranted(const NetLink::BinaryClientPayload& reply) {
    // A missing code is rejected even when the reply is otherwise empty. Of the rest, a Failure
    // with nothing unread passes, while a Failure with a single field behind it throws.
    if (reply.CommandResult == NetLink::CommandResults::Null)
        throw UnreadableReply("the server's answer has no result code");
    if (reply.CommandResult != NetLink::CommandResults::Success && reply.UnreadCount() > 0)
        throw UnreadableReply("the server's answer is " + ToString(reply.CommandResult) + ", yet it carries fields");
}

// And after they are read: a success must hold them whole.
void ensureWholeIfGranted(const NetLink::BinaryClientPayload& reply) {
    // Only a success is checked, because reading the fields of an empty refusal runs past its end
    // by design, and EnsureReadWhole would throw on that.
    if (reply.CommandResult == NetLink::CommandResults::Success)
        EnsureReadWhole(reply);
}

// A list that can't be parsed costs the player only the list: the error is logged and the caller
// gets an empty one. Exceptions other than DataError pass through.
std::vector<std::string> readTextList(const std::string& json) {
    try {
        return Json::Read<std::vector<std::string>>(json);
    } catch (const DataError& error) {
        Client::LogWarning(error.what());
        return {};
    }
}

// Each entry is a kind of result and its amount, and perhaps more.
int64_t getCampaignVPResultTotal(const std::vector<std::string>& results) {
    int64_t total = 0;
    for (const std::string& entry : results) {
        // An entry with fewer than two parts is skipped, and an amount that is not a number counts
        // as 0. Entries whose second parts are 5, x and 7 thus total 12.
        if (const auto parts = Text::SplitToList(entry); parts.size() >= 2)
            total = Numeric::WrappingAdd(total, Text::TryParse<int64_t>(parts[1]).value_or(0));
    }
    return total;
}

// The flag asks for the state meant for a new island. Both ways of advancing use this helper, so
// that they send the same kind of text.
std::string researchForNewIsland() {
    return Client::Instance().Upgrades.GetUpgradesStateJson(/*isForNewIsland=*/true);
}

} // namespace

void CommandController::GetLiveServerVersion(IntResult onResult) {
    // The last argument is the way out when no reply can be used, so the caller gets a number in
    // each case: the server's own version, FailedServerVersion for an answer other than success,
    // or FallbackServerVersion. Both lambdas copy onResult because either may be the one to
    // report.
    SendServerCommandWithFallback(
        CommandNames::GetLiveServerVersion, WithoutSave, {},
        [onResult](Reply& reply) {
            Report(onResult,
                reply.CommandResult == NetLink::CommandResults::Success ? reply.ReadInt32() : FailedServerVersion);
        },
        [onResult] { Report(onResult, FallbackServerVersion); });
}

void CommandController::GetPlayerSessionDataWithUUID(
    const std::string& uuid, JsonResult onResult, VoidResult onRefused) {
    SendServerCommand(CommandNames::GetPlayerSessionDataWithUUID, WithoutSave,
        Arguments().WriteString(uuid).GetFinalizedBytes(),
        [onRecord = passOnWholeText(std::move(onResult)), onRefused = std::move(onRefused)](Reply& reply) {
            // Only a plain Failure counts as a refusal, and only if the caller gave onRefused.
            // Every other answer goes to onRecord, which passes on a success and throws for the
            // rest, including a Failure that nobody handles.
            if (onRefused && reply.CommandResult == NetLink::CommandResults::Failure)
                onRefused();
            else
                onRecord(reply);
        });
}

void CommandController::StartNewCampaign(int32_t island, VoidResult onResult) {
    SendServerCommand(CommandNames::StartNewCampaign, WithoutSave, Arguments().WriteInt32(island).GetFinalizedBytes(),
        onAnyReply(std::move(onResult)));
}

void CommandController::GetCampaignIslandInfo(JsonResult onResult) {
    SendServerCommand(CommandNames::GetCampaignIslandInfo, WithoutSave, {}, passOnWholeText(std::move(onResult)));
}

void CommandController::StartCampaignIsland() {
    SendServerCommand(CommandNames::StartCampaignIsland, WithoutSave);
}

void CommandController::AdvanceToNextIsland(VoidResult onResult) {
    Arguments arguments;
    // The fields carry no names, so their order is what tells them apart: first the airship's
    // resources, then the research. Both are taken from the client's state at the moment of the
    // call, so that state must be up to date before advancing.
    arguments.WriteString(Client::Instance().Inventory.GetAirshipResourcesJson()).WriteString(researchForNewIsland());
    SendServerCommand(
        CommandNames::AdvanceToNextIsland, WithoutSave, arguments.GetFinalizedBytes(), onAnyReply(std::move(onResult)));
}

void CommandController::AdvanceToIsland(int32_t islandNumber, VoidResult onResult) {
    // The command's name differs from the method's. Unlike AdvanceToNextIsland, it sends the
    // number of the island and the research, but no airship resources.
    SendServerCommand(CommandNames::CheatAdvanceToIsland, WithoutSave,
        Arguments().WriteInt32(islandNumber).WriteString(researchForNewIsland()).GetFinalizedBytes(),
        onAnyReply(std::move(onResult)));
}

void CommandController::FinishCampaignObjectives(const std::vector<int>& completedIds) {
    SendServerCommand(CommandNames::FinishCampaignObjectives, WithSave,
        Arguments().WriteString(Json::Write(completedIds)).GetFinalizedBytes());
}

void CommandController::GetCampaignVPResultList(VPResult onResult) {
    SendServerCommand(CommandNames::GetCampaignVPResultList, WithoutSave, {},
        [onResult = std::move(onResult)](Reply& reply) { Report(onResult, readTextList(reply.ReadString())); });
}

void CommandController::GetCampaignVPResultTotal(IntResult onResult) {
    // Asks for the list again and adds it up here, so each call costs a request. An unreadable
    // list arrives empty and gives a total of 0.
    GetCampaignVPResultList([onResult = std::move(onResult)](const std::vector<std::string>& results) {
        // The sum is kept in 64 bits and only its low 32 bits are reported, so a total beyond the
        // range of int32_t wraps instead of stopping at the limit.
        Report(onResult, Numeric::Low32(getCampaignVPResultTotal(results)));
    });
}

void CommandController::EndCampaignAndBankVP(bool isDoublingWithCurrency, IntResult onResult) {
    SendServerCommand(CommandNames::EndCampaignAndBankVP, WithoutSave,
        Arguments().WriteBool(isDoublingWithCurrency).GetFinalizedBytes(),
        [onResult = std::move(onResult)](Reply& reply) {
            Client& client = Client::Instance();
            // Both checks stand around the reads and before any change to the inventory, so a
            // malformed reply throws with gems and points untouched. The fields must be read in
            // the order charge, then points.
            ensureNoFieldsUnlessGranted(reply);
            const bool isCharged = reply.ReadBool();
            const int32_t victoryPoints = reply.ReadInt32();
            ensureWholeIfGranted(reply);
            // The charge follows the server's flag, not isDoublingWithCurrency, which is only the
            // request. A refusal reads as no charge and 0 points: nothing is taken, 0 is added and
            // 0 is reported.
            if (isCharged)
                client.Inventory.SubtractResource(ResourceIds::Gem, client.CurrentVariables->DoubleVPCost);
            // The same amount goes to the balance and to the running total. A reply of 120 raises
            // both by 120, already doubled or not as the server decided, since nothing is
            // multiplied here.
            client.Inventory.AddResource(ResourceIds::VictoryPoints, victoryPoints);
            client.Inventory.AddResource(ResourceIds::TotalVictoryPoints, victoryPoints);
            Report(onResult, victoryPoints);
        });
}

void CommandController::FinalizeUpgrades(const std::string& cachedUpgrades, VoidResult onResult) {
    SendServerCommand(CommandNames::FinalizeUpgrades, WithoutSave,
        Arguments().WriteString(cachedUpgrades).GetFinalizedBytes(), onAnyReply(std::move(onResult)));
}

void CommandController::FinalizeLeaderPoints(const LeaderStatInfo& statInfo, VoidResult onResult) {
    SendServerCommand(CommandNames::FinalizeLeaderPoints, WithoutSave,
        Arguments().WriteString(statInfo.ToString()).GetFinalizedBytes(), onAnyReply(std::move(onResult)));
}

void CommandController::ResetLeaderPoints(StringResult onResult) {
    SendServerCommand(CommandNames::ResetLeaderPoints, WithSave, {}, [onResult = std::move(onResult)](Reply& reply) {
        Client& client = Client::Instance();
        // Follows the same order as EndCampaignAndBankVP: check, read, check, and only then
        // charge. The price comes from the variables in force when the reply arrives.
        ensureNoFieldsUnlessGranted(reply);
        const bool isCharged = reply.ReadBool();
        const std::string stats = reply.ReadString();
        ensureWholeIfGranted(reply);
        if (isCharged)
            client.Inventory.SubtractResource(ResourceIds::Gem, client.CurrentVariables->ResetStatsCost);
        Report(onResult, stats);
    });
}

// Like the reports below it, this passes no handler for the reply, so the caller does not learn
// the outcome.
void CommandController::LogSessionData(const std::string& sessionData) {
    SendServerCommand(
        CommandNames::LogSessionData, WithoutSave, Arguments().WriteString(sessionData).GetFinalizedBytes());
}

void CommandController::LogFunnel(Funnels funnel) {
    // Drops steps that lie behind the current one. With the current funnel at value 5, a 4 is not
    // sent, while 5 and 6 are, so reporting the current step again still makes a request.
    if (funnel < RetentionManager::Instance().CurrentFunnel)
        return;
    // The step travels as its number, so renumbering the enumerators would change what the server
    // is told.
    SendServerCommand(
        CommandNames::LogFunnel, WithoutSave, Arguments().WriteInt32(static_cast<int32_t>(funnel)).GetFinalizedBytes());
}

void CommandController::LogTutorialCompleted(const std::string& tutorialId) {
    SendServerCommand(
        CommandNames::LogTutorialCompleted, WithoutSave, Arguments().WriteString(tutorialId).GetFinalizedBytes());
}

void CommandController::LogRateGame(int32_t ratingCount) {
    SendServerCommand(CommandNames::LogRateGame, WithoutSave, Arguments().WriteInt32(ratingCount).GetFinalizedBytes());
}

void CommandController::SendDebugLog(const std::string& log) {
    SendServerCommand(CommandNames::DebugLog, WithoutSave, Arguments().WriteString(log).GetFinalizedBytes());
}

} // namespace Model
