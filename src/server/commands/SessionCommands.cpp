/*
 * Opens a session and takes in what the game reports about itself: logs, funnel steps, ratings and
 * tutorials. StartSession brings the record up to date and then sends it whole, so each step that
 * changes it has to come before the reply. Progress reports move the record forward or leave it
 * alone, which makes late or repeated ones harmless.
 */
#include "server/commands/Commands.h"

#include "core/util/EnumUtil.h"
#include "model/goals/Funnels.h"
#include "model/goals/TutorialDatabase.h"
#include "model/goals/TutorialManager.h"
#include "server/PlayerStore.h"

namespace Server::Commands {
namespace {

using namespace Model;

// The game asks only whether the last tutorial is done, so nothing may replace that one.
void noteFinished(PlayerSessionData& record, const std::string& tutorialId) {
    if (record.LastTutorial != TutorialManager::FinalTutorialId)
        record.LastTutorial = tutorialId;
}

} // namespace

void StartSession(Exchange& exchange) {
    PlayerSessionData& record = exchange.Record;
    record.SessionTime = exchange.Now;
    record.ServerVersion = PlayerSessionData::SupportedServerVersion;
    // Counted before RotateLimitedBundle runs, since the conditions of a bundle are given this
    // number.
    ++record.SessionCount;
    // The record itself now tells the game what it banked.
    exchange.Player.LastBanking.reset();
    GrantLeaderPoints(exchange.Player);
    RotateLimitedBundle(exchange);
    exchange.Reply.WriteString(Json::Write(record));
}

void LogSessionData(Exchange& exchange, std::string sessionData) {
    exchange.Store.AddReport(exchange.Record.PlayerId, exchange.Now, "session", sessionData);
}

void DebugLog(Exchange& exchange, std::string text) {
    exchange.Store.AddReport(exchange.Record.PlayerId, exchange.Now, "debug", text);
}

void LogFunnel(Exchange& exchange, int32_t funnel) {
    const std::string_view name = EnumUtil<Funnels>::Name(Funnels{funnel});
    // A number that is no known funnel has no name, and is turned away before it can reach the
    // record.
    RejectUnless(!name.empty());
    // The funnel just moves forward: a step at or before the stored one changes nothing.
    if (Funnels{funnel} > EnumUtil<Funnels>::TryParse(exchange.Record.CurrentFunnel))
        exchange.Record.CurrentFunnel = name;
}

void LogRateGame(Exchange& exchange, int32_t ratingCount) {
    RejectUnless(ratingCount >= 0);
    // Keeps the larger count, so an old report that arrives late cannot lower it.
    exchange.Record.RatedCount = std::max(exchange.Record.RatedCount, ratingCount);
}

void LogTutorialCompleted(Exchange& exchange, std::string tutorialId) {
    RefuseUnless(TutorialDatabase::Instance().HasDefinition(tutorialId));
    noteFinished(exchange.Record, tutorialId);
}

void FinishTutorialWithReward(Exchange& exchange, std::string tutorialId, int32_t part) {
    RejectUnless(part >= 1);
    const auto definition = TutorialDatabase::Instance().GetDefinitionByIdAndPart(tutorialId, part);
    std::vector<std::string>& paid = exchange.Player.PaidTutorials;
    // Payment is noted by tutorial id without the part, so one part is paid per tutorial: once any
    // part has been paid, a request for another part of the same id is refused.
    RefuseUnless(definition && definition->IsReward() && std::ranges::count(paid, tutorialId) == 0);
    paid.push_back(tutorialId);
    noteFinished(exchange.Record, tutorialId);

    LootPayload payload = exchange.NewPayload();
    definition->PutRewardInPayload(payload, /*relicsRemaining=*/0, &exchange.Record);
    exchange.Award(payload);
}

} // namespace Server::Commands
