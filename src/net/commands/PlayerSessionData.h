#pragma once

#include "core/util/JsonStream.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Model {

// The player's record as the game server keeps it, fetched at every session start. It only carries its nested texts:
// each is read by the manager that owns that state.
struct PlayerSessionData {
    // The version of the server that this game can play with.
    static constexpr int32_t SupportedServerVersion = 14;

    // The server's clock, in ticks, when it sent the record.
    int64_t SessionTime = 0;
    int32_t ServerVersion = 0;
    bool HasNewLimitedBundle = false;
    // PlayerId as it goes into a request. The server does not send it; installing the record fills it in.
    std::array<uint8_t, 4> PlayerBytes{};
    int32_t PlayerId = 0;
    int64_t CreationTime = 0;
    int64_t LastWinTime = 0;
    std::string CurrentFunnel;
    std::string LastTutorial;
    int64_t GemCount = 0;
    int64_t VictoryPoints = 0;
    int64_t TotalVictoryPoints = 0;
    int32_t RatedCount = 0;
    int64_t SessionCount = 0;
    std::string BoostInfoMap;
    std::string ItemMap;
    std::string OstrelUpgradeMap;
    std::string AdWatchInfo;
    std::string MonthlyRewardInfo;
    std::string PurchaseInfo;
    std::string RelicMap;
    std::string CurrentLimitedBundle;
    std::string LimitedBundleMap;
    std::string PurchaseMap;
    std::string LeaderStatInfo;
    // The island in play; 0 between campaigns.
    int32_t Map = 0;
    int32_t HighestMap = 1;
    // What the airship brought from the last island, to be applied while IsNewIsland holds.
    std::string UpgradesState;
    std::string AirshipResources;
    bool IsNewIsland = false;
    int32_t StartMap = 0;
    std::string CompletedCampaignObjectives;

    // Skips unknown members. Throws DataError if the text is no JSON object or a member is of the wrong kind.
    static PlayerSessionData Parse(std::string_view json);

    // Parses one of the nested texts. One that is empty, malformed or null gives an empty object.
    static std::unique_ptr<Json::Document> GetJsonData(std::string_view json);
    std::unique_ptr<Json::Document> GetPurchaseMapJsonData() const { return GetJsonData(PurchaseMap); }
    std::unique_ptr<Json::Document> GetLimitedBundleMap() const { return GetJsonData(LimitedBundleMap); }
    std::unique_ptr<Json::Document> GetOstrelUpgradeMap() const { return GetJsonData(OstrelUpgradeMap); }

    BOOST_DESCRIBE_CLASS(PlayerSessionData, (),
        (SessionTime, ServerVersion, HasNewLimitedBundle, PlayerId, CreationTime, LastWinTime, CurrentFunnel,
            LastTutorial, GemCount, VictoryPoints, TotalVictoryPoints, RatedCount, SessionCount, BoostInfoMap, ItemMap,
            OstrelUpgradeMap, AdWatchInfo, MonthlyRewardInfo, PurchaseInfo, RelicMap, CurrentLimitedBundle,
            LimitedBundleMap, PurchaseMap, LeaderStatInfo, Map, HighestMap, UpgradesState, AirshipResources,
            IsNewIsland, StartMap, CompletedCampaignObjectives),
        (), ())
};

} // namespace Model
