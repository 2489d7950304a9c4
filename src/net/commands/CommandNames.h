/*
 * Gives each command sent by the controller one shared spelling, so that the game and its server
 * arrive at the same hash. Each constant's text equals its identifier, and since the hash comes
 * from the text, changing a text on one side alone leaves the other unable to recognise the
 * command. Renaming only the constant does not affect the wire.
 */
#pragma once

#include <string_view>

// The names whose hashes identify the commands on the wire, for the game and for its server.
namespace Model::CommandNames {

constexpr std::string_view AdvanceToNextIsland = "AdvanceToNextIsland";
// Sent by AdvanceToIsland, so a search for the method's name does not lead straight here.
constexpr std::string_view CheatAdvanceToIsland = "CheatAdvanceToIsland";
constexpr std::string_view DebugLog = "DebugLog";
constexpr std::string_view EndCampaignAndBankVP = "EndCampaignAndBankVP";
constexpr std::string_view FinalizeLeaderPoints = "FinalizeLeaderPoints";
constexpr std::string_view FinalizeUpgrades = "FinalizeUpgrades";
constexpr std::string_view FinishCampaignObjectives = "FinishCampaignObjectives";
constexpr std::string_view FinishTutorialWithReward = "FinishTutorialWithReward";
constexpr std::string_view GetAdLoot = "GetAdLoot";
constexpr std::string_view GetCampaignIslandInfo = "GetCampaignIslandInfo";
constexpr std::string_view GetCampaignVPResultList = "GetCampaignVPResultList";
constexpr std::string_view GetLiveServerVersion = "GetLiveServerVersion";
constexpr std::string_view GetLoot = "GetLoot";
constexpr std::string_view GetMonthlyReward = "GetMonthlyReward";
constexpr std::string_view GetPlayerSessionDataWithUUID = "GetPlayerSessionDataWithUUID";
constexpr std::string_view LogFunnel = "LogFunnel";
constexpr std::string_view LogRateGame = "LogRateGame";
constexpr std::string_view LogSessionData = "LogSessionData";
constexpr std::string_view LogTutorialCompleted = "LogTutorialCompleted";
constexpr std::string_view PurchaseStoreItemWithGems = "PurchaseStoreItemWithGems";
constexpr std::string_view ResetLeaderPoints = "ResetLeaderPoints";
// Shared by all purchases that go through spendGems. The request carries only the cost, so the
// server is not told what was bought.
constexpr std::string_view SpendPremiumCurrencyGeneric = "SpendPremiumCurrencyGeneric";
constexpr std::string_view StartCampaignIsland = "StartCampaignIsland";
constexpr std::string_view StartNewCampaign = "StartNewCampaign";
constexpr std::string_view UpgradeItem = "UpgradeItem";
constexpr std::string_view UseItem = "UseItem";

} // namespace Model::CommandNames
