/*
 * Moves a player's record through a campaign: a start, a landing, the voyage to the next island
 * and the end, where points are banked. sailTo puts the record on the way to an island and
 * endCampaign clears it; a new start runs both, in that order. IsNewIsland is set from setting
 * sail until StartCampaignIsland notes the landing, and together with LastBanking it lets a
 * request that arrives twice be told from a new one. The commands throw to refuse, so a record
 * changed halfway is dropped with the copy they work on.
 */
#include "server/commands/Commands.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/progression/OstrelBonus.h"
#include "model/economy/progression/StartingIslands.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/ObjectiveTypes.h"
#include "server/IslandPlanner.h"
#include "server/VictoryPoints.h"

#include <set>

namespace Server::Commands {
namespace {

using namespace Model;

// Island 1 is open to everyone. Any other needs at least one level of the Maps upgrade, and must
// also be open for the highest island the player has reached.
bool mayStartOn(const Player& player, int island) {
    return island == 1 ||
           (player.OstrelUpgradeLevel(Features::Maps) > 0 && StartingIslands::IsOpen(island, player.Record.HighestMap));
}

// What the airship carries is handed back to the game with every record, so it has to be readable.
template <class T>
std::string checkedFreight(std::string json) {
    // Empty text means nothing is carried and is stored as it is. Other text is parsed for the
    // check alone: the result is dropped and the text is kept unchanged.
    if (!json.empty())
        ReadJsonArgument<T>(json);
    return json;
}

void sailTo(Exchange& exchange, int island, std::string cargo, std::string research) {
    PlayerSessionData& record = exchange.Record;
    record.AirshipResources = checkedFreight<std::vector<std::string>>(std::move(cargo));
    record.UpgradesState = checkedFreight<Upgrades::SaveDataContainer>(std::move(research));
    record.Map = island;
    // A mark that never falls: with HighestMap at 7, sailing to island 3 leaves it at 7.
    record.HighestMap = std::max(record.HighestMap, island);
    record.IsNewIsland = true;
    // The plan is drawn once, here, and kept with the player, so GetCampaignIslandInfo gives the
    // same island however often it is asked.
    exchange.Player.Island = PlanIsland(island, exchange.Random);
    // The relic budget is per island. Left standing, the old count would be taken off what the new
    // island may still give.
    exchange.Player.RelicsFoundOnIsland = 0;
}

// Both sums grow by the same amount, but upgrades are paid from VictoryPoints alone, so the total
// keeps what was ever banked. StartMap and HighestMap outlive the campaign.
void endCampaign(PlayerSessionData& record, int32_t victoryPoints) {
    record.VictoryPoints = Numeric::SaturatingAdd(record.VictoryPoints, victoryPoints);
    record.TotalVictoryPoints = Numeric::SaturatingAdd(record.TotalVictoryPoints, victoryPoints);
    record.Map = 0;
    record.IsNewIsland = false;
    record.AirshipResources.clear();
    record.UpgradesState.clear();
    record.CompletedCampaignObjectives = "[]";
}

} // namespace

void StartNewCampaign(Exchange& exchange, int32_t island) {
    RejectUnless(island >= 1);
    PlayerSessionData& record = exchange.Record;
    // A start on island 3 leaves Map and StartMap at 3 with IsNewIsland set, and the same request
    // again matches all three. Carried out twice, it would end the campaign just begun and draw
    // another island.
    const bool isRepeat = record.IsNewIsland && record.Map == island && record.StartMap == island;
    if (isRepeat)
        return;
    RefuseUnless(mayStartOn(exchange.Player, island));
    // A campaign that is still running gives up its island, but not its points.
    endCampaign(record, Numeric::Saturate<int32_t>(VictoryPoints::EarnedBy(exchange.Player).Total()));
    // Set here and not in sailTo, because it has to stay put while the campaign moves on from
    // island to island.
    record.StartMap = island;
    sailTo(exchange, island, "", "");
}

void GetCampaignIslandInfo(Exchange& exchange) {
    RefuseUnless(exchange.Player.HasCampaign());
    exchange.Reply.WriteString(Json::Write(exchange.Player.Island));
}

void StartCampaignIsland(Exchange& exchange) {
    RefuseUnless(exchange.Player.HasCampaign());
    exchange.Record.IsNewIsland = false;
}

void AdvanceToNextIsland(Exchange& exchange, std::string cargo, std::string research) {
    RefuseUnless(exchange.Player.HasCampaign());
    // Nobody can leave an island that they have not landed on, so this is the last request over again.
    if (exchange.Record.IsNewIsland)
        return;
    exchange.Record.LastWinTime = exchange.Now;
    sailTo(exchange, Numeric::SaturatingAdd(exchange.Record.Map, 1), std::move(cargo), std::move(research));
}

void CheatAdvanceToIsland(Exchange& exchange, int32_t island, std::string research) {
    RefuseUnless(exchange.AllowsCheats);
    RejectUnless(island >= 1);
    // Keeps the start from lying beyond the current island: for a campaign begun on island 5, a
    // jump to 3 moves the start to 3, while a jump to 8 leaves it at 5. A running campaign goes on
    // and banks nothing.
    if (!exchange.Player.HasCampaign() || island < exchange.Record.StartMap)
        exchange.Record.StartMap = island;
    sailTo(exchange, island, "", std::move(research));
}

void FinishCampaignObjectives(Exchange& exchange, std::string objectives) {
    // The set merges old and new and drops duplicates: with [1,4] stored, a request of [4,2]
    // stores [1,2,4]. Sending it again changes nothing.
    std::set<int> completed;
    for (const int objective : ReadJsonArgument<std::vector<int>>(objectives)) {
        RejectUnless(objective >= 0 && objective < static_cast<int>(CampaignObjectiveTypes::COUNT));
        completed.insert(objective);
    }
    RefuseUnless(exchange.Player.HasCampaign());
    std::string& stored = exchange.Record.CompletedCampaignObjectives;
    for (const int objective : Json::Read<std::vector<int>>(stored))
        completed.insert(objective);
    stored = Json::Write(std::vector(completed.begin(), completed.end()));
}

void GetCampaignVPResultList(Exchange& exchange) {
    exchange.Reply.WriteString(Json::Write(VictoryPoints::EarnedBy(exchange.Player).ToResultList()));
}

void EndCampaignAndBankVP(Exchange& exchange, bool wantsDoubling) {
    Player& player = exchange.Player;
    if (player.HasCampaign()) {
        // Counted before endCampaign clears the record.
        const int64_t earned = VictoryPoints::EarnedBy(player).Total();
        // With nothing earned there is nothing to double, so the wish is ignored and no gems are
        // taken.
        const bool isDoubled = wantsDoubling && earned > 0;
        RefuseUnless(!isDoubled || player.TrySpendGems(Client::Instance().CurrentVariables->DoubleVPCost));
        // Kept with the player beyond the end of the campaign, so that a resent request can be
        // answered without banking twice. 1500 points doubled are stored as 3000, and that is also
        // the sum banked.
        player.LastBanking = {
            isDoubled, Numeric::Saturate<int32_t>(Numeric::SaturatingMultiply(earned, isDoubled ? 2 : 1))};
        endCampaign(player.Record, player.LastBanking->VictoryPoints);
    } else {
        // A game that never heard the answer has booked nothing yet, and is told the same again.
        RefuseUnless(exchange.MayBeResent && player.LastBanking);
    }
    exchange.Reply.WriteBool(player.LastBanking->WasDoubled).WriteInt32(player.LastBanking->VictoryPoints);
}

} // namespace Server::Commands
