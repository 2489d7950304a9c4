#pragma once

#include "core/data/Def.h"
#include "model/goals/SessionRecords.h"
#include "ui/shell/GameView.h"

namespace Model {
struct ShopDefinition;
}

namespace Game {

class JuicyButton;

// One offer with its contents and its price, and the buttons that buy it. StoreCheckout hands over what was bought.
class StoreItem : public GameView {
public:
    // A tile shares its row with others; a bundle takes the whole width and lists its contents.
    enum class Shape { Tile, Bundle };

    explicit StoreItem(Shape shape = Shape::Tile) : shape(shape) {}

    JuicyButton* SingleCostButton = nullptr;
    Label* SingleCostButtonText = nullptr;
    Picture* SingleCostButtonIcon = nullptr;
    Label* SingleBuyAmount = nullptr;
    SceneObject* MultiCostArea = nullptr;
    JuicyButton* MultiCostButton = nullptr;
    Label* MultiCostButtonText = nullptr;
    Picture* MultiCostButtonIcon = nullptr;
    Label* MultiBuyAmount = nullptr;

    Picture* StoreItemIcon = nullptr;
    Label* StoreItemName = nullptr;
    Label* StoreItemAmount = nullptr;
    SceneObject* BonusBadgeIcon = nullptr;
    Label* BonusAmountText = nullptr;
    SceneObject* InfoBadge = nullptr;
    Label* DealTimerText = nullptr;
    Label* DealLimitText = nullptr;
    Label* DealDetailsText = nullptr;

    // Runs when a limited offer's time is up and the item has hidden itself.
    Action OnOfferEnded;

    // The second offer, if there is one, is a larger pack of the same thing and gets a button of its own.
    void SetItem(Def<ShopDefinition> offer, Def<ShopDefinition> largerPack);
    void Purchase(bool isMultiItem);
    void ViewItem();

    void UpdateAdTimers();
    void UpdateLimitedTimers();
    // Makes a video's button look at the cooldown again.
    void OnAdFinished();

private:
    Node layout() override;
    Node art();
    Node deal();
    Node buyButtons();

    void showPrice();
    void showBundleContents();
    void showAmounts();
    void setBuyButton(std::string text, bool isInteractable);
    void updateAdButtonText();
    void updateLimitedTimeText();
    void onPurchaseResult(const Def<ShopDefinition>& offer, bool succeeded);
    static std::string refusalText(const ShopDefinition& offer);

    const Shape shape;
    Def<ShopDefinition> definition;
    Def<ShopDefinition> multipleDefinition;
    std::optional<LimitedBundleInfo> limitedBundleInfo;
    // A video's button waits for the cooldown, then for a video to load, and then is ready.
    bool waitingOnAdTimer = false;
    bool waitingOnAdToLoad = false;
    bool canViewItem = false;
};

} // namespace Game
