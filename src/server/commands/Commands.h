#pragma once

#include "server/commands/Exchange.h"

// What the server does for each command of a known player. The parameters after the first are the command's arguments,
// in the order in which they arrive.
namespace Server::Commands {

// SessionCommands.cpp. StartSession answers the request for the record, once the device has led to its player.
void StartSession(Exchange& exchange);
void LogSessionData(Exchange& exchange, std::string sessionData);
void DebugLog(Exchange& exchange, std::string text);
void LogFunnel(Exchange& exchange, int32_t funnel);
void LogRateGame(Exchange& exchange, int32_t ratingCount);
void LogTutorialCompleted(Exchange& exchange, std::string tutorialId);
void FinishTutorialWithReward(Exchange& exchange, std::string tutorialId, int32_t part);

// CampaignCommands.cpp
void StartNewCampaign(Exchange& exchange, int32_t island);
void GetCampaignIslandInfo(Exchange& exchange);
void StartCampaignIsland(Exchange& exchange);
void AdvanceToNextIsland(Exchange& exchange, std::string cargo, std::string research);
void CheatAdvanceToIsland(Exchange& exchange, int32_t island, std::string research);
void FinishCampaignObjectives(Exchange& exchange, std::string objectives);
void GetCampaignVPResultList(Exchange& exchange);
void EndCampaignAndBankVP(Exchange& exchange, bool wantsDoubling);

// ProgressionCommands.cpp
void FinalizeUpgrades(Exchange& exchange, std::string purchases);
void FinalizeLeaderPoints(Exchange& exchange, std::string stats);
void ResetLeaderPoints(Exchange& exchange);
// Tops the leader's points up to what the player has earned. A step of StartSession.
void GrantLeaderPoints(Player& player);

// LootCommands.cpp
void GetLoot(Exchange& exchange, int32_t lootPool, int32_t relicsRemaining);
void UseItem(Exchange& exchange, int32_t relicsRemaining, std::string itemId);
void UpgradeItem(Exchange& exchange, std::string itemId);
void GetMonthlyReward(Exchange& exchange);

// StoreCommands.cpp
void SpendPremiumCurrencyGeneric(Exchange& exchange, int64_t cost);
void PurchaseStoreItemWithGems(Exchange& exchange, std::string offerId);
void GetAdLoot(Exchange& exchange, std::string offerId);
// Withdraws a limited bundle that has run out and offers the next that is due. A step of StartSession.
void RotateLimitedBundle(Exchange& exchange);

} // namespace Server::Commands
