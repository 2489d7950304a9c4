#pragma once

#include "core/services/GameNamespace.h"
#include "engine/canvas/Node.h"
#include "model/economy/resources/ResourceDefinition.h"
#include "model/goals/ShopDefinition.h"

// What the windows that sell offers have in common.
namespace Game::Offers {

bool IsPaidByVideo(const ShopDefinition& offer);
bool IsBundle(const ShopDefinition& offer);
// Whether buying it once takes it off sale.
bool SellsOut(const ShopDefinition& offer);
// The category's offers that can be bought now, in the order of the shelves.
std::vector<Def<ShopDefinition>> OnSale(CategoryTypes category);

// How many of an item the player holds, and the words for a stack that can take no more.
int64_t HeldCount(const std::string& itemId);
bool IsFull(const std::string& itemId);
// The words name the item and the limit, in that order.
std::string FullStackText(const ConsumableDefinition* item, const char* words = "Error - Item At Limit");

Def<ResourceDefinition> Gem();
// The player's gems on a dark plate. The binding is for a LiveResourceWidget*.
Node Purse(const Binding& widget);

} // namespace Game::Offers
