/*
 * Shows one item and carries out its use or upgrade through CommandController. Both SetItemInfo
 * overloads start from the same reset, and the one for an owned item then turns on the use button,
 * the chest and the upgrade offer as they apply. Loot from a use waits in chestLootResult until
 * the chest animation calls ShowLootBoxLoot, or goes to the popup at once when no chest is
 * showing. An upgrade is paid for with gems or a watched video, and on success the dialog fills
 * itself again with the better item.
 */
#include "ui/dialogs/items/ItemInfoDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/services/AdManager.h"
#include "core/services/AudioManager.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Routine.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/goals/ShopDefinition.h"
#include "net/commands/CommandController.h"
#include "ui/dialogs/items/ChestAnimation.h"
#include "ui/dialogs/items/ItemView.h"
#include "ui/dialogs/store/Offers.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

constexpr float PictureSize = 200;

bool isChest(const ConsumableDefinition& definition) {
    return definition.ConsumableTypeEnum == ConsumableTypes::LootBox;
}

// The cost is tested before it is read, so a definition without one matches neither gems nor a
// video.
bool isUpgradedFor(CostInfo::CostTypes costType, const ConsumableDefinition& definition) {
    return definition.HasUpgrade() && definition.UpgradeCost && definition.UpgradeCost->CostType == costType;
}

} // namespace

Node ItemInfoDialog::layout() {
    constexpr auto Small = Theme::ButtonSize::Small;
    // Both pictures share one place, and SetItemInfo and showChest keep just one of them active.
    // The chest is bound twice: as the animator that takes triggers and as the object to show or
    // hide.
    Node picture = Stack(Stack(Theme::Icon(BIND(ItemIconBG), PictureSize), Theme::Icon(BIND(ItemIcon), 150))
                             .AlignItems(Align::Center)
                             .As(BIND(ItemArea)),
        AnimatedChest(BIND(ClosedIcon), BIND(OpenedIcon), PictureSize)
            .As(BIND(OpenItemAnimator))
            .As(BIND(OpenItemArea)));
    Node price = Row(Theme::Icon(BIND(UpgradeButtonIcon), 32), Theme::ButtonText(BIND(UpgradeButtonText), Small));
    Node offer = Theme::ListRow(Stack(Theme::Icon(BIND(UpgradeGlow), 80), Theme::Icon(BIND(UpgradeIcon), 62))
                                    .Size(80)
                                    .AlignItems(Align::Center),
        Theme::Body(BIND(UpgradeText)).Grow(),
        Theme::ColoredButton(Palette::Gold, price.Gap(Theme::SmallGap), OnTap(&ItemInfoDialog::UpgradeItem), Small)
            .Width(180)
            .As(BIND(UpgradeButton)));

    return Theme::Dialog(Key{"Title Item Info"},
        Theme::CloseButton(OnTap(&ItemInfoDialog::OnClose)).As(BIND(CloseButton)),
        picture.Height(PictureSize).AlignItems(Align::Center), Theme::Heading(BIND(ItemName)).FontSize(38).Centered(),
        Theme::Body(BIND(ItemDescription)).Centered().Padding({20, 0, 20, 6}),
        Theme::PrimaryButton(BIND(ButtonText), OnTap(&ItemInfoDialog::UseItem)).As(BIND(UseButton)).Margin({0, 4}),
        offer.As(BIND(UpgradeArea)));
}

void ItemInfoDialog::OnCreate() {
    // Game updates recheck the video, so a waiting button can turn on while the player looks at
    // the item.
    ListenWhileShown(&ItemInfoDialog::onProcessGameUpdate);
}

// Also the first step of the other overload, so it must undo whatever an earlier item left behind,
// including a close button locked by an opening chest. It leaves itemInfo alone, which is why the
// use button and upgrade area have to stay hidden here: their handlers would act on the earlier
// item.
void ItemInfoDialog::SetItemInfo(const Def<ConsumableDefinition>& definition) {
    CloseButton->SetInteractable(true);
    UseButton->SetActive(false);
    chestLootResult.clear();

    const bool isTimed = definition->TimeInHours > 0 || definition->TimeInMinutes > 0;
    const std::string description = definition->GetDescription();
    ItemName->SetText(definition->LocalizedName());
    ItemDescription->SetText(isTimed ? Localize("Format Boost With Extra Time", description) : description);

    OpenItemArea->SetActive(false);
    ItemArea->SetActive(true);
    ItemIcon->Sprite = SpriteAt(definition->Icon);
    ItemView::ShowTierGlow(*ItemIconBG, *definition);

    // While this is false, updateAdButtonText does nothing, so a video that loads cannot change
    // the button of an item without a video offer.
    hasAdButton = false;
    UpgradeArea->SetActive(false);
}

// The item must not be null, as its definition is read at once.
void ItemInfoDialog::SetItemInfo(std::shared_ptr<ItemInfo> item) {
    itemInfo = std::move(item);
    const ConsumableDefinition& definition = *itemInfo->Definition;
    SetItemInfo(itemInfo->Definition);

    const char* useKey = isChest(definition) ? "Button Open" : "Button Use";
    // With a count of 0 the button offers more of the item, and UseItem makes the same test to
    // open the upsell instead of sending a command.
    ButtonText->SetText(Localize(itemInfo->Value == 0 ? "Button Get More" : useKey));
    UseButton->SetActive(true);
    UseButton->SetInteractable(true);
    if (isChest(definition))
        showChest(definition);
    // With none in hand, the player would sit through a video for nothing.
    if (definition.HasUpgrade() && itemInfo->Value > 0)
        showUpgradeOffer(definition);
}

void ItemInfoDialog::showChest(const ConsumableDefinition& definition) {
    ItemArea->SetActive(false);
    OpenItemArea->SetActive(true);
    ClosedIcon->Sprite = SpriteAt(definition.Icon);
    // The open picture is found by name: "a.png" is paired with "a-opened.png".
    OpenedIcon->Sprite = SpriteAt(Text::Replace(definition.Icon, ".png", "-opened.png"));
    // The animator may still stand in Opened from an earlier chest, so it is sent back to the
    // closed pose.
    OpenItemAnimator->SetTrigger("Idle");
}

void ItemInfoDialog::showUpgradeOffer(const ConsumableDefinition& definition) {
    const auto target = ItemDatabase::Instance().GetDefinitionById(definition.UpgradeTo);
    // An unknown upgrade target leaves the area hidden, as the reset in SetItemInfo left it.
    if (!target)
        return;
    UpgradeArea->SetActive(true);
    UpgradeIcon->Sprite = SpriteAt(target->Icon);
    ItemView::ShowTierGlow(*UpgradeGlow, *target);
    UpgradeText->SetText(Localize("Format Upgrade Item To", target->LocalizedName()));

    if (isUpgradedFor(CostInfo::CostTypes::Ad, definition)) {
        UpgradeButtonIcon->Sprite = SpriteAt("Art/Shop/adicon.png");
        // The flag must be set before updateAdButtonText, which ignores items without it. The
        // button starts disabled and is enabled at once if a video is ready.
        hasAdButton = true;
        setAdButtonEnabled(false);
        updateAdButtonText();
    } else if (isUpgradedFor(CostInfo::CostTypes::Gems, definition)) {
        UpgradeButtonText->SetText(std::to_string(definition.UpgradeCost->Amount));
        if (const auto gem = ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Gem))
            UpgradeButtonIcon->Sprite = SpriteAt(gem->Icon);
        // An earlier video offer may have hidden the icon and disabled the button, so both are
        // turned on again.
        UpgradeButtonIcon->SetActive(true);
        UpgradeButton->SetInteractable(true);
    }
}

// Keeps the waiting flag and the button in step: disabled means waiting for a video, and the
// caption then comes from AdManager and the icon is hidden.
void ItemInfoDialog::setAdButtonEnabled(bool isEnabled) {
    waitingOnAdToLoad = !isEnabled;
    UpgradeButtonText->SetText(isEnabled ? Localize("Button Watch Ad") : AdManager::Instance->UnavailableCaption());
    UpgradeButton->SetInteractable(isEnabled);
    UpgradeButtonIcon->SetActive(isEnabled);
}

void ItemInfoDialog::updateAdButtonText() {
    // Only a waiting button is touched, so repeated updates do not set an enabled one again. A
    // video still playing keeps it disabled.
    if (hasAdButton && waitingOnAdToLoad && AdManager::Instance->HasAdAvailable() &&
        !AdManager::Instance->IsShowingAd())
        setAdButtonEnabled(true);
}

void ItemInfoDialog::OnAdFinished() {
    waitingOnAdToLoad = true;
    updateAdButtonText();
}

void ItemInfoDialog::UseItem() {
    if (itemInfo->Value == 0)
        return showUpsell();
    // The definition is copied into the callback because itemInfo may hold another item by the
    // time the answer comes. A missing result is treated as empty loot, which closes the dialog.
    const auto onResult = [this, definition = itemInfo->Definition](const std::optional<std::vector<Loot>>& loot) {
        onItemUsed(*definition, loot.value_or(std::vector<Loot>()));
    };
    CommandController::Instance().UseItem(itemInfo, UIManager::Instance->WaitForServer(Guard(onResult)));
}

void ItemInfoDialog::showUpsell() {
    UIManager::Instance->ShowUpsellDialogForItem(CategoryTypes::Boosts, itemInfo->Definition);
    OnClose();
}

void ItemInfoDialog::onItemUsed(const ConsumableDefinition& definition, const std::vector<Loot>& loot) {
    if (definition.ConsumableTypeEnum == ConsumableTypes::Boost)
        AudioManager::Instance->PlayUseBoost();
    if (loot.empty())
        return OnClose();

    // From here until the loot is handed over the dialog must stay open. The close button is
    // locked, and the filled chestLootResult makes IsOpeningChest hold back the back key.
    CloseButton->SetInteractable(false);
    UseButton->SetInteractable(false);
    UpgradeArea->SetActive(false);
    if (isChest(definition))
        AudioManager::Instance->PlayOpenChest();
    // Stored before the routine starts, since ShowLootBoxLoot reads it from here when the
    // animation ends.
    chestLootResult = loot;
    // The back key may have closed the dialog while the server was asked.
    if (OpenItemArea->IsActive())
        StartRoutine(openChestAfterDelay());
    else
        ShowLootBoxLoot();
}

// The trigger waits for the end of the frame. The animator's last state then calls
// ShowLootBoxLoot, so nothing here waits for the animation.
Routine ItemInfoDialog::openChestAfterDelay() {
    co_await EndOfFrame{};
    OpenItemAnimator->SetTrigger("Open");
}

void ItemInfoDialog::ShowLootBoxLoot() {
    // The exchange empties the member as it hands the loot over, which ends IsOpeningChest and
    // keeps the same loot from being passed on twice.
    UIManager::Instance->ShowLootResultsDialog(std::exchange(chestLootResult, {}), /*isPopup=*/true);
    OnClose();
}

void ItemInfoDialog::UpgradeItem() {
    const ConsumableDefinition& definition = *itemInfo->Definition;
    // Into a full stack the upgrade would add nothing, so it costs no gems and no video either.
    if (Offers::IsFull(definition.UpgradeTo)) {
        const auto target = ItemDatabase::Instance().GetDefinitionById(definition.UpgradeTo);
        UIManager::Instance->ShowPopupDialog(
            Localize("Title Whoops"), Offers::FullStackText(target.get()), Localize("Button Okay"), {});
        return;
    }
    if (isUpgradedFor(CostInfo::CostTypes::Gems, definition)) {
        // The upgrade is sent only if the gems suffice.
        if (UIManager::Instance->HasGemsOrUpsell(definition.UpgradeCost->Amount))
            upgradeItem();
    } else if (isUpgradedFor(CostInfo::CostTypes::Ad, definition)) {
        AdManager::Instance->ShowAd(UIManager::Instance->WaitForServer(
            Guard([this](bool success, bool gotReward) { onAdFinished(success, gotReward); })));
        // Sets the button waiting again, so that updateAdButtonText can enable it for a further
        // video.
        setAdButtonEnabled(false);
    }
}

// The button is brought up to date first, whatever the outcome. Then there are three cases: a
// failed video and one closed early each show their own error, and only a reward leads to the
// upgrade.
void ItemInfoDialog::onAdFinished(bool success, bool gotReward) {
    // Setting a waiting button disabled again renews its caption. The flag is tested because the
    // dialog may have moved on to an item without a video offer.
    if (hasAdButton && waitingOnAdToLoad)
        setAdButtonEnabled(false);
    updateAdButtonText();
    if (!success)
        UIManager::Instance->ShowErrorPopup("Error - Ad View Issue");
    else if (gotReward)
        upgradeItem();
    else
        UIManager::Instance->ShowErrorPopup("Error - Video Closed Early");
}

void ItemInfoDialog::upgradeItem() {
    // The target's id is copied now, since itemInfo may change before the answer.
    const auto onResult = [this, targetId = itemInfo->Definition->UpgradeTo](bool wasUpgraded) {
        const auto upgraded = Client::Instance().Inventory.GetItemInfo(targetId);
        if (wasUpgraded && upgraded) {
            AudioManager::Instance->PlayUpgradeItem();
            // Fills the whole dialog again, so an upgraded item that has an upgrade of its own
            // offers that next. After a failure the old item stays on show.
            SetItemInfo(upgraded);
        }
    };
    CommandController::Instance().UpgradeItem(itemInfo, UIManager::Instance->WaitForServer(Guard(onResult)));
}

} // namespace Game
