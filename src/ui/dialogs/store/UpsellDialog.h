#pragma once

#include "core/data/Def.h"
#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Model {
enum class CategoryTypes;
struct ConsumableDefinition;
struct ProcessGameUpdateEvent;
struct ShopDefinition;
struct StorePurchaseAwardedEvent;
} // namespace Model

namespace Game {

class LiveResourceWidget;
class StoreItem;

// Offers gems, or more of one item, over the window in which the player ran short.
class UpsellDialog : public Window {
public:
    Label* HeaderText = nullptr;
    LiveResourceWidget* PremiumResourceWidget = nullptr;
    PooledList<StoreItem>* StoreItemArea = nullptr;

    // Precedes showing. With an item, only offers of nothing but that item are listed.
    void SetUpsellData(CategoryTypes categoryType, const Def<ConsumableDefinition>& definition = nullptr);
    void OnClose() { SetActive(false); }

private:
    void OnBackKey() override { OnClose(); }
    Node layout() override;
    void OnCreate() override;
    void OnEnable() override;
    bool matches(const ShopDefinition& offer) const;
    void onGameUpdate(const ProcessGameUpdateEvent& e);
    void onPurchaseAwarded(const StorePurchaseAwardedEvent&) { OnClose(); }

    CategoryTypes upsellCategoryType{};
    std::string upsellConsumableId;
};

} // namespace Game
