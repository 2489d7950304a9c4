/*
 * Spends and grants the two kinds of growth: upgrades bought with victory points, and the leader's
 * stat points. Upgrades are priced here one by one, while the leader's stats arrive as a finished
 * text that is compared with the stored one before it replaces it. GrantLeaderPoints runs at each
 * session start and makes up the difference to what the player's progress has earned.
 */
#include "server/commands/Commands.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/progression/LeaderStatInfo.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "server/RecordMaps.h"

namespace Server::Commands {
namespace {

using namespace Model;

constexpr std::string_view ExtraLeaderPointsUpgrade = "MaxLeaderPoints";

} // namespace

void FinalizeUpgrades(Exchange& exchange, std::string purchases) {
    PlayerSessionData& record = exchange.Record;
    EditMap<int>(record.OstrelUpgradeMap, [&](auto& levels) {
        // Each entry buys one level, so an id listed twice buys two. One refusal drops the whole
        // list.
        for (const int id : ReadJsonArgument<std::vector<int>>(purchases)) {
            const auto upgrade = OstrelProgressionDatabase::Instance().GetOstrelUpgradeDefinitionById(id);
            RefuseUnless(upgrade != nullptr);
            int& level = levels[upgrade->IdAsString];
            // Checked against what the earlier entries have left: with 10 points and a first cost
            // of 3, the second purchase is judged on 7.
            RefuseUnless(upgrade->VerifyCanLevelUpUpgrade(level, record.VictoryPoints, record.TotalVictoryPoints));
            // The cost is looked up for the level held before the purchase, and the level rises
            // afterwards.
            record.VictoryPoints -= upgrade->GetUpgradeCost(level++);
        }
    });
}

void FinalizeLeaderPoints(Exchange& exchange, std::string stats) {
    const auto current = LeaderStatInfo::Parse(exchange.Record.LeaderStatInfo);
    const auto next = LeaderStatInfo::Parse(stats);
    // The text is stored as it came, so it has to be exactly what the server would write for the
    // same stats.
    RejectUnless(next.ToString() == stats);
    // Resets and the tribe cannot be changed by this command; just the points may move, by a valid
    // step.
    RefuseUnless(next.ResetCount == current.ResetCount && next.Tribe == current.Tribe && current.IsValidDelta(next));
    exchange.Record.LeaderStatInfo = stats;
}

void ResetLeaderPoints(Exchange& exchange) {
    auto stats = LeaderStatInfo::Parse(exchange.Record.LeaderStatInfo);
    // With no points to take back, as when the request comes twice, nothing is charged or counted.
    const bool isCharged = stats.HasSpentPoints() && stats.ResetCount > 0;
    RefuseUnless(!isCharged || exchange.Player.TrySpendGems(Client::Instance().CurrentVariables->ResetStatsCost));
    if (stats.HasSpentPoints())
        stats.ResetStats();
    exchange.Record.LeaderStatInfo = stats.ToString();
    exchange.Reply.WriteBool(isCharged).WriteString(exchange.Record.LeaderStatInfo);
}

void GrantLeaderPoints(Player& player) {
    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    // Held in 64 bits, so the product below is computed in 64 bits before it is narrowed. With a
    // start of 3, 2 per island, HighestMap 5 and an extra of 1, the player has earned 3 + 4 * 2 +
    // 1 = 12.
    const int64_t islandsPassed = player.Record.HighestMap - 1;
    const auto earned =
        Numeric::Saturate<int>(variables.LeaderStatsStart + islandsPassed * variables.LeaderStatsPerIsland +
                               Numeric::ToInt32(player.OstrelEffect(ExtraLeaderPointsUpgrade)));

    auto stats = LeaderStatInfo::Parse(player.Record.LeaderStatInfo);
    // Adds just what is missing: of 12 earned, a total of 9 gets 3 more, and a total of 14 gets
    // and loses nothing. Running this every session therefore pays nothing twice.
    stats.AvailablePoints += std::max(earned - stats.GetTotalPoints(), 0);
    player.Record.LeaderStatInfo = stats.ToString();
}

} // namespace Server::Commands
