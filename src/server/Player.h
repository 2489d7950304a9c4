#pragma once

#include "model/world/CampaignMapInfo.h"
#include "net/commands/PlayerSessionData.h"

#include <optional>
#include <string_view>

namespace Model {
struct Loot;
}

namespace Server {

// Everything that the server knows of one player: the record that the game is sent, and what it keeps to itself.
struct Player {
    // The answer that ended the last campaign, kept in case it never arrived.
    struct Banking {
        bool WasDoubled = false;
        int32_t VictoryPoints = 0;
        BOOST_DESCRIBE_CLASS(Banking, (), (WasDoubled, VictoryPoints), (), ())
    };

    Model::PlayerSessionData Record;
    // The plan of the island in play.
    Model::CampaignMapInfo Island;
    int RelicsFoundOnIsland = 0;
    // Of the limited bundle, since it went on offer.
    int BundlePurchases = 0;
    std::vector<std::string> PaidTutorials;
    std::optional<Banking> LastBanking;

    // A player who owns nothing and has no campaign yet.
    static Player Create(int32_t playerId, int64_t now);

    bool HasCampaign() const { return Record.Map != 0; }

    // Each of these two changes nothing and answers false if the player has too few.
    bool TrySpendGems(int64_t cost);
    bool TryTakeItem(const std::string& itemId);
    void AddItem(const std::string& itemId, int64_t count);
    // Books the gems and items, and counts the relics, which the roll has already entered. Supplies are the game's.
    void Receive(const std::vector<Model::Loot>& loot);
    // Leaves out of rolled loot what full stacks of items cannot take, so that it lists only what arrives.
    void KeepWhatFits(std::vector<Model::Loot>& loot) const;

    // Brings the cooldowns' times back to now where a clock that ran ahead left them later, and tells whether any was.
    bool ClampTimesTo(int64_t now);

    // The bought level of an Ostrel upgrade times its amount; 0 if the content has no such upgrade.
    double OstrelEffect(std::string_view idName) const;
    int OstrelUpgradeLevel(std::string_view idName) const;

    BOOST_DESCRIBE_CLASS(
        Player, (), (Record, Island, RelicsFoundOnIsland, BundlePurchases, PaidTutorials, LastBanking), (), ())
};

} // namespace Server
