/*
 * Works out a campaign's points afresh from the player's record and formats them for the result
 * screen, storing nothing in the player. EarnedBy fills in islands and objectives first, because
 * the passive bonus is a share of their sum.
 */
#include "server/VictoryPoints.h"

#include "core/state/Client.h"
#include "core/util/Json.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "model/economy/progression/OstrelBonus.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "server/Player.h"

namespace Server {
namespace {

using namespace Model;
using Numeric::SaturatingAdd;
using Numeric::SaturatingMultiply;

// The numbers go into the result lines, so the order matters. Event is not listed here but keeps
// Passive at 3.
enum class ResultKind { Islands, Objectives, Event, Passive };

// Keeps a share such as 0.29 of 100 from being cut down to 28.
constexpr double RoundingSlack = 1e-9;

double passiveShare(const Player& player) {
    const auto upgrade =
        OstrelProgressionDatabase::Instance().FindOstrelUpgradeDefinitionByIdName(Bonuses::BonusVP.IdName);
    if (!upgrade)
        return 0;
    // The lowest of the three wins: level 3 at 0.05 gives 0.15, which a cap of 0.1 cuts to 0.1.
    return std::min({player.OstrelEffect(upgrade->IdName), upgrade->MaxOstrelBonus, upgrade->MaxTotalBonus});
}

std::string resultLine(ResultKind kind, int64_t amount) {
    return Text::Format("{0},{1}", static_cast<int>(kind), amount);
}

} // namespace

VictoryPoints VictoryPoints::EarnedBy(const Player& player) {
    if (!player.HasCampaign())
        return {};
    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    const PlayerSessionData& record = player.Record;
    const int64_t islands = record.Map - record.StartMap;
    // Island n is worth the base plus n - 1 increments. From StartMap 3 to Map 6, islands 3, 4 and
    // 5 bring 2 + 3 + 4 = 9, here 3 * 2 + 3 * 2 / 2.
    const int64_t increments = islands * (record.StartMap - 1) + islands * (islands - 1) / 2;

    VictoryPoints earned;
    earned.Islands =
        SaturatingAdd(islands * variables.MapVPBase, SaturatingMultiply(increments, variables.MapVPIncrement));
    earned.Objectives =
        std::ssize(Json::Read<std::vector<int>>(record.CompletedCampaignObjectives)) * variables.CampaignObjectiveVP;
    // Passive is still 0 at this point, so Total gives islands and objectives alone.
    earned.Passive = Numeric::Scale(earned.Total(), passiveShare(player) + RoundingSlack);
    return earned;
}

int64_t VictoryPoints::Total() const {
    return SaturatingAdd(SaturatingAdd(Islands, Objectives), Passive);
}

std::vector<std::string> VictoryPoints::ToResultList() const {
    return {resultLine(ResultKind::Islands, Islands), resultLine(ResultKind::Objectives, Objectives),
        resultLine(ResultKind::Passive, Passive)};
}

} // namespace Server
