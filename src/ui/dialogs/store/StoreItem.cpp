/*
 * Draws one offer as a card and follows its purchase from the tap to the answer. SetItem fills the
 * card through showPrice and then showBundleContents or showAmounts, after which the menu's
 * updates refresh the video and deadline texts. A tap on a price runs Purchase, and
 * onPurchaseResult then reports a refusal, records the gems spent or has StoreCheckout play the
 * video. Items are pooled and refilled, so SetItem must undo whatever the previous offer left
 * visible.
 */
#include "ui/dialogs/store/StoreItem.h"

#include "core/data/LocalizationDatabase.h"
#include "core/services/AdManager.h"
#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/items/ConsumableDefinition.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/StatTracker.h"
#include "model/goals/StoreManager.h"
#include "net/commands/CommandController.h"
#include "ui/dialogs/store/Offers.h"
#include "ui/dialogs/store/StoreCheckout.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/TimeTexts.h"

namespace Game {
namespace {

using ItemTypes = ShopDefinition::ItemInfo::ItemTypes;

constexpr Color Showcase = Color::Hex(0x8CCBD0);

// The three bindings say which fields receive the amount, the currency icon and the price, so both
// buy buttons share one layout and are still filled separately.
Node priceButton(const Binding& amount, const Binding& currency, const Binding& price, Action onTap) {
    constexpr auto Small = Theme::ButtonSize::Small;
    return Theme::ColoredButton(Palette::Go,
        Row(Theme::OutlinedText(amount, 21), Theme::Icon(currency, 28), Theme::ButtonText(price, Small)).Gap(4),
        std::move(onTap), Small)
        .Padding({6, 6, 6, 12})
        .AlignX(Align::Stretch);
}

// SetItem hides the labels that are filled through here, so a label the new offer has no text for
// stays out of sight.
void show(Label* label, std::string text) {
    label->SetText(std::move(text));
    label->SetActive(true);
}

// The consumable of the offer's first entry, if it is one.
Def<ConsumableDefinition> firstConsumable(const ShopDefinition& offer) {
    // An offer without entries and a first entry without a consumable both give null, so callers
    // need a single test.
    return offer.Items.empty() ? nullptr : offer.Items.front().Consumable;
}

} // namespace

Node StoreItem::layout() {
    Node card;
    if (shape == Shape::Bundle) {
        Node terms = Column(Theme::Heading(BIND(StoreItemName)), deal(), buyButtons()).Gap(Theme::SmallGap).Grow();
        card = Theme::ListRow(art().Width(170).AlignY(Align::Stretch), std::move(terms));
    } else {
        // A tile hides its deal texts but still has to build them, because SetItem switches those
        // labels off whichever shape the item has.
        card = Theme::Card(art().Aspect(1.35f), Theme::Heading(BIND(StoreItemName)).FontSize(24).Centered().Wraps(),
            deal().Hidden(), Spacer(), buyButtons())
                   .Gap(4)
                   .Padding(8);
    }
    return card.Tappable(OnTap(&StoreItem::ViewItem));
}

Node StoreItem::art() {
    return Stack(Theme::Icon("Art/UI/Glow.png", 120).Pin(0.5f, 0.5f), Art(BIND(StoreItemIcon)).ToPicture(),
        Theme::OutlinedText(BIND(StoreItemAmount), 38).Overlay(Align::End, Align::End).Margin({12, 4}),
        Theme::Badge(BIND(BonusAmountText), Palette::Danger)
            .As(BIND(BonusBadgeIcon))
            .Overlay(Align::Start, Align::Start)
            .Margin(6),
        Theme::Icon("Art/UI/Info.png", 32).As(BIND(InfoBadge)).Overlay(Align::End, Align::Start).Margin(4))
        .Padding(10)
        .Background({.Fill = Showcase, .Radius = 12, .Shading = 0.12f});
}

Node StoreItem::deal() {
    return Column(Theme::Body(BIND(DealDetailsText)).FontSize(21),
        Theme::Value(BIND(DealLimitText)).FontSize(20).Tint(Palette::Header),
        Theme::Value(BIND(DealTimerText)).FontSize(22).Tint(Palette::Danger))
        .Gap(2);
}

Node StoreItem::buyButtons() {
    // The flag is copied into the inner lambda, which runs on a tap, long after this method has
    // returned.
    const auto buy = [this](bool isMultiItem) { return [this, isMultiItem] { Purchase(isMultiItem); }; };
    // The second button sits in an area of its own, which SetItem hides and showPrice brings back
    // when a gem offer has a larger pack.
    return Column(priceButton(BIND(SingleBuyAmount), BIND(SingleCostButtonIcon), BIND(SingleCostButtonText), buy(false))
                      .As(BIND(SingleCostButton)),
        Column(priceButton(BIND(MultiBuyAmount), BIND(MultiCostButtonIcon), BIND(MultiCostButtonText), buy(true))
                   .As(BIND(MultiCostButton)))
            .As(BIND(MultiCostArea)))
        .Gap(Theme::SmallGap);
}

void StoreItem::SetItem(Def<ShopDefinition> offer, Def<ShopDefinition> largerPack) {
    definition = std::move(offer);
    multipleDefinition = std::move(largerPack);
    // The old bundle must be forgotten, or an ordinary bundle that reuses this item would show the
    // countdown of the limited one before it.
    limitedBundleInfo.reset();
    // Everything optional is hidden first, since the methods called further down only switch on
    // what the new offer has.
    for (Label* label : {StoreItemAmount, SingleBuyAmount, MultiBuyAmount, DealLimitText, DealTimerText})
        label->SetActive(false);
    BonusBadgeIcon->SetActive(false);
    MultiCostArea->SetActive(false);

    const Def<ConsumableDefinition> consumable = firstConsumable(*definition);
    // Only a boost that starts with a consumable opens the item window. It also takes that
    // consumable's name, where other offers look up a text by their Id.
    canViewItem = definition->CategoryTypeEnum == CategoryTypes::Boosts && consumable;
    Object().Get<Button>()->SetEnabled(canViewItem);
    InfoBadge->SetActive(canViewItem);
    StoreItemIcon->Sprite = SpriteAt(definition->Icon);
    StoreItemName->SetText(
        canViewItem ? consumable->LocalizedName() : Localize(Text::Format("Shop {0} Name", definition->Id)));

    showPrice();
    // showAmounts reads the first entry, so an offer without entries must not reach it. A bundle
    // without entries just gets an empty list.
    if (Offers::IsBundle(*definition))
        showBundleContents();
    else if (!definition->Items.empty())
        showAmounts();
}

void StoreItem::showPrice() {
    if (Offers::IsPaidByVideo(*definition)) {
        SingleCostButtonIcon->SetActive(false);
        // This raises both waiting flags, which makes the button's text get written now. With the
        // flags down, a reused item could keep the previous offer's price.
        OnAdFinished();
    } else if (definition->CostTypeEnum == CostTypes::Gems) {
        const Sprite gem = SpriteAt(Offers::Gem()->Icon);
        // The button is enabled explicitly because a video offer shown here earlier may have left
        // it disabled, and its icon hidden.
        setBuyButton(std::to_string(definition->Cost), true);
        SingleCostButtonIcon->Sprite = gem;
        SingleCostButtonIcon->SetActive(true);
        if (multipleDefinition) {
            MultiCostArea->SetActive(true);
            MultiCostButtonText->SetText(std::to_string(multipleDefinition->Cost));
            MultiCostButtonIcon->Sprite = gem;
        }
    }
}

void StoreItem::showBundleContents() {
    if (definition->Limit > 0)
        show(DealLimitText, Localize("Format Limit X", definition->Limit));
    BonusBadgeIcon->SetActive(true);
    BonusAmountText->SetText(Localize("Format Save X%", definition->Bonus));

    std::vector<std::string> lines;
    // Gems have no consumable to take a name from, so theirs comes from the resource definition.
    for (const ShopDefinition::ItemInfo& entry : definition->Items) {
        if (entry.Consumable)
            lines.push_back(Localize("Format Item Count", entry.Consumable->LocalizedName(), entry.Amount));
        else if (entry.ItemType == ItemTypes::Gems)
            lines.push_back(Localize("Format Item Count", Offers::Gem()->LocalizedName(), entry.Amount));
    }
    DealDetailsText->SetText(Text::Join(lines, "\n"));

    // Only a limited bundle has a start time to count from. For other bundles the field stays
    // empty and updateLimitedTimeText returns at once.
    if (definition->CategoryTypeEnum == CategoryTypes::LimitedBundles)
        limitedBundleInfo = StoreManager::Instance().CurrentLimitedBundleInfo;
    updateLimitedTimeText();
}

void StoreItem::showAmounts() {
    const std::vector<ShopDefinition::ItemInfo>& entries = definition->Items;
    int64_t amount = entries.front().Amount;
    if (entries.front().ItemType == ItemTypes::Gems) {
        // The second entry of a gem offer is its bonus, and the label shows the sum: entries of
        // 100 and 20 read 120. The percentage on the badge is taken from the definition, not
        // worked out from the entries.
        if (entries.size() > 1) {
            amount = Numeric::SaturatingAdd(amount, entries[1].Amount);
            BonusBadgeIcon->SetActive(true);
            BonusAmountText->SetText(Localize("Shop Gems Extra Percent", definition->Bonus));
        }
        show(StoreItemAmount, std::to_string(amount));
    } else if (entries.front().ItemType == ItemTypes::Consumable) {
        // With a larger pack the amounts move to the two buttons, for example 1 on the first and 5
        // on the second. Without one, an amount of 3 reads x3 on the picture, and a single piece
        // gets no label.
        if (multipleDefinition && !multipleDefinition->Items.empty()) {
            show(SingleBuyAmount, Localize("Format Buy X", amount));
            show(MultiBuyAmount, Localize("Format Buy X", multipleDefinition->Items.front().Amount));
        } else if (amount > 1) {
            show(StoreItemAmount, Text::Format("x{0}", amount));
        }
    }
}

void StoreItem::setBuyButton(std::string text, bool isInteractable) {
    SingleCostButtonText->SetText(std::move(text));
    SingleCostButton->SetInteractable(isInteractable);
}

void StoreItem::UpdateAdTimers() {
    // StoreCheckout calls OnAdFinished on every StoreItem below the UI, so this one may be sold
    // for gems or may not have an offer yet.
    if (definition && Offers::IsPaidByVideo(*definition))
        updateAdButtonText();
}

void StoreItem::UpdateLimitedTimers() {
    // Call this only after SetItem, since the offer is read without a null test. The menu lists an
    // item for these updates once it has been filled.
    if (definition->TimeLimitInHours > 0)
        updateLimitedTimeText();
}

void StoreItem::OnAdFinished() {
    waitingOnAdTimer = waitingOnAdToLoad = true;
    UpdateAdTimers();
}

// The button passes through three states. While the cooldown runs it is disabled and shows the
// time left, then it waits for a video to load, and once one is ready it is left alone until
// something raises waitingOnAdToLoad again.
void StoreItem::updateAdButtonText() {
    // Another offer's video may have started the cooldown that this one shares, whatever this button last showed.
    if (const int64_t left = StoreManager::Instance().AdCooldownLeft(*definition); left > 0) {
        waitingOnAdTimer = waitingOnAdToLoad = true;
        return setBuyButton(Localize("Shop WatchAd Available Time", TimeTexts::Short(left / TicksPerSecond)), false);
    }
    waitingOnAdTimer = false;
    if (waitingOnAdToLoad) {
        const AdManager& ads = *AdManager::Instance;
        // A video on screen counts as not ready even if another has loaded, so a second one cannot
        // be started over it.
        waitingOnAdToLoad = !ads.HasAdAvailable() || ads.IsShowingAd();
        setBuyButton(waitingOnAdToLoad ? ads.UnavailableCaption() : Localize("Shop WatchAd"), !waitingOnAdToLoad);
    }
}

void StoreItem::updateLimitedTimeText() {
    if (!limitedBundleInfo)
        return;
    const int64_t now = Client::Instance().CurrentTicks;
    if (limitedBundleInfo->HasExpired(now, definition->TimeLimitInHours)) {
        // The item hides before it reports. SetItem can get here too, so the menu may receive the
        // report while it is still filling its shelves.
        SetActive(false);
        Report(OnOfferEnded);
        return;
    }
    // Saturating arithmetic keeps an enormous time limit at the largest value, where wrapping
    // round would put the end in the past. A 48-hour bundle that started 3 hours ago has 45 hours
    // left.
    const int64_t end = Numeric::SaturatingAdd(
        limitedBundleInfo->StartTime, Numeric::SaturatingMultiply(TicksPerHour, definition->TimeLimitInHours));
    const Ticks::Span left = Ticks::ToSpan(end - now);
    show(DealTimerText, Localize("Format Offer Ends In h:m:s", left.TotalHours(), left.Minutes, left.Seconds));
}

void StoreItem::Purchase(bool isMultiItem) {
    // The callback keeps the offer and not just the flag, because this pooled item may hold a
    // different offer by the time the answer arrives.
    const Def<ShopDefinition> offer = isMultiItem ? multipleDefinition : definition;
    StoreManager::Instance().TryPurchaseStoreItem(
        offer, UIManager::Instance->WaitForServer(
                   Guard([this, offer](bool succeeded) { onPurchaseResult(offer, succeeded); })));
}

// Why an offer could not be bought, as its buyer is told. It is read while the purchase's result is being heard.
std::string StoreItem::refusalText(const ShopDefinition& offer) {
    using enum CommandController::Refusals;
    switch (CommandController::Instance().WhyRefused()) {
    case TooFewGems: return Localize("Error - Not Enough Gems");
    // The message names the first item of the offer that would pass the limit, judged by what the
    // player holds now.
    case AtItemLimit: return Offers::FullStackText(offer.FirstItemBeyondLimit(Offers::HeldCount).get());
    case UnknownAnswer: return Localize("Error - Unknown Answer");
    case RefusedByServer:
    case None: break;
    }
    return Localize("Error - Purchase Refused");
}

void StoreItem::onPurchaseResult(const Def<ShopDefinition>& offer, bool succeeded) {
    UIManager& ui = *UIManager::Instance;
    const auto showRefusal = [&] {
        ui.ShowPopupDialog(Localize("Title Whoops"), refusalText(*offer), Localize("Button Okay"), {});
    };
    // A full stack is reported before the payment is looked at, so video offers and gem offers
    // give the same explanation.
    if (!succeeded && CommandController::Instance().WhyRefused() == CommandController::Refusals::AtItemLimit)
        return showRefusal();
    // For a video offer success only means that the video may play. The reward is claimed by
    // StoreCheckout once the video has been watched.
    if (Offers::IsPaidByVideo(*offer)) {
        if (const int64_t left = StoreManager::Instance().AdCooldownLeft(*offer); !succeeded && left > 0) {
            updateAdButtonText();
            return ui.ShowPopupDialog(Localize("Title Whoops"),
                Localize("Error - Video Not Ready", TimeTexts::Short(left / TicksPerSecond)), Localize("Button Okay"),
                {});
        }
        if (!succeeded || !AdManager::Instance->HasAdAvailable())
            return ui.ShowErrorPopup("Error - Ad View Issue");
        // Raising the flags lets later updates enable the button again. With waitingOnAdToLoad
        // down they would skip it, and it would stay disabled after the video.
        waitingOnAdTimer = waitingOnAdToLoad = true;
        ui.StoreCheckout->PlayVideo(offer);
        setBuyButton(AdManager::Instance->UnavailableCaption(), false);
    } else if (offer->CostTypeEnum == CostTypes::Gems) {
        // Success shows nothing here, because StoreCheckout presents the loot when the award event
        // arrives.
        if (succeeded)
            StatTracker::Instance().AddSessionData("SpendSarnCoin", offer->Cost);
        else
            showRefusal();
    }
}

void StoreItem::ViewItem() {
    if (canViewItem)
        UIManager::Instance->ShowItemInfoDialog(firstConsumable(*definition));
}

} // namespace Game
