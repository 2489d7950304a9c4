/*
 * Opens windows that lie over the current screen instead of replacing it. Overlays are moved into
 * the overlay layer and shown with ask; where the content should be in place first, the setter
 * runs between raiseOverlay and ask. Plain messages share GenericDialog, while the update notice
 * goes through the loading screen. Only ShowDomainRequiredDialog can close the menus underneath,
 * and only when it is not used as a popup.
 */
#include "ui/shell/UIManager.h"

#include "core/app/LoadingScreen.h"
#include "core/data/LocalizationDatabase.h"
#include "core/services/AudioManager.h"
#include "core/services/NativeBridges.h"
#include "core/state/Client.h"
#include "engine/device/Device.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/RetentionManager.h"
#include "model/goals/ShopDefinition.h"
#include "model/goals/StatTracker.h"
#include "ui/dialogs/encounters/DomainRequiredDialog.h"
#include "ui/dialogs/items/ItemInfoDialog.h"
#include "ui/dialogs/progression/LeaderStatsDialog.h"
#include "ui/dialogs/relics/RelicCollectionCompletedDialog.h"
#include "ui/dialogs/relics/RelicInfoDialog.h"
#include "ui/dialogs/results/LootResultsDialog.h"
#include "ui/dialogs/retention/RateUsDialog.h"
#include "ui/dialogs/store/LimitedTimeOfferDialog.h"
#include "ui/dialogs/store/UpsellDialog.h"
#include "ui/shell/building/BuildingManagementScreen.h"
#include "ui/shell/popups/GenericDialog.h"

namespace Game {

void UIManager::ShowBuildingManagementScreen() {
    openOverlay(*BuildingManagementScreen);
    finishOpening(FrameRates::High, "OpenBuildingManagement");
}

void UIManager::ShowLeaderStatsDialog() {
    openOverlay(*LeaderStatsDialog);
    finishOpening(FrameRates::High, "OpenLeaderStats");
}

void UIManager::ShowRateUsDialog() {
    // Logged before it is known which prompt will appear, so both ways are covered.
    RetentionManager::Instance().LogRateUs();
    // When the native request succeeds, the game's own dialog is skipped. The two session keys
    // tell which way was taken.
    if (Kivo::NativeReviewRequest::RequestReview()) {
        StatTracker::Instance().AddSessionData("OpenNewRate", 1);
        return;
    }
    openOverlay(*RateUsDialog);
    RateUsDialog->Setup();
    StatTracker::Instance().AddSessionData("OpenOldRate", 1);
}

void UIManager::ShowRelicInfoDialog(
    const Def<RelicCollectionDefinition>& relicCollection, int relicId, bool isNew, bool justCompletedCollection) {
    raiseOverlay(*RelicInfoDialog);
    // Set between raising and asking, so that a closed dialog does not appear with the previous
    // relic still in it.
    RelicInfoDialog->SetRelic(relicCollection, relicId, isNew, justCompletedCollection);
    ask(*RelicInfoDialog);
}

// Does not call raiseOverlay, so the dialog is shown in whatever layer it already has.
void UIManager::ShowRelicCollectionCompletedDialog(const Def<RelicCollectionDefinition>& relicCollection) {
    RelicCollectionCompletedDialog->SetCollection(relicCollection);
    ask(*RelicCollectionCompletedDialog);
}

// Unlike the overload that takes a definition, this one shows the dialog first and fills it
// afterwards.
void UIManager::ShowItemInfoDialog(const std::shared_ptr<ItemInfo>& itemInfo) {
    openOverlay(*ItemInfoDialog);
    ItemInfoDialog->SetItemInfo(itemInfo);
}

void UIManager::ShowItemInfoDialog(const Def<ConsumableDefinition>& definition) {
    raiseOverlay(*ItemInfoDialog);
    ItemInfoDialog->SetItemInfo(definition);
    ask(*ItemInfoDialog);
}

void UIManager::ShowLootResultsDialog(const std::vector<Loot>& lootList, bool isPopup) {
    raiseOverlay(*LootResultsDialog);
    LootResultsDialog->SetLoot(lootList, isPopup);
    ask(*LootResultsDialog);
}

void UIManager::ShowLootResultsDialog(const std::vector<Loot>& lootList, bool isPopup, const std::string& title,
    const std::string& infoText, Action onClose) {
    raiseOverlay(*LootResultsDialog);
    LootResultsDialog->SetLoot(lootList, isPopup);
    LootResultsDialog->SetText(title, infoText, std::move(onClose));
    ask(*LootResultsDialog);
}

void UIManager::ShowPremiumCurrencyUpsell() {
    ShowUpsellDialogForItem(CategoryTypes::Gems, nullptr);
}

// Checks the balance and spends nothing. Having exactly the price is enough: with 50 gems a price
// of 50 gives true, while a price of 51 opens the upsell and gives false. On false the player has
// already been shown the offer, so a caller can simply stop.
bool UIManager::HasGemsOrUpsell(int64_t price) {
    if (Client::Instance().Inventory.GetResourceInfo(ResourceIds::Gem).Value() >= price)
        return true;
    ShowPremiumCurrencyUpsell();
    return false;
}

void UIManager::ShowUpsellDialogForItem(CategoryTypes categoryType, const Def<ConsumableDefinition>& definition) {
    raiseOverlay(*UpsellDialog);
    UpsellDialog->SetUpsellData(categoryType, definition);
    ask(*UpsellDialog);
}

void UIManager::ShowLimitedTimeOfferDialog(const Def<ShopDefinition>& shopDefinition) {
    raiseOverlay(*LimitedTimeOfferDialog);
    LimitedTimeOfferDialog->SetData(shopDefinition);
    ask(*LimitedTimeOfferDialog);
}

void UIManager::ShowDomainRequiredDialog(bool isPopup) {
    // Has to come before the opening, since hideAllMenus closes overlay windows too and would take
    // this dialog with them. As a popup the dialog leaves the menus and the frame rate as they
    // are.
    if (!isPopup)
        hideAllMenus(true);
    openOverlay(*DomainRequiredDialog);
    DomainRequiredDialog->IsPopup = isPopup;
    AudioManager::Instance->PlayOpenDialog();
    if (!isPopup)
        setFrameRate(FrameRates::Low);
}

void UIManager::ShowPopupDialog(const std::string& title, const std::string& content, const std::string& buttonText,
    Action onOkayCallback, Action onCloseCallback) {
    // One dialog serves both overloads and ShowErrorPopup, so a second message while one is up
    // works on the same window instead of stacking another.
    GenericDialog->SetActive(true);
    GenericDialog->SetData(title, content, buttonText, std::move(onOkayCallback), std::move(onCloseCallback));
    AudioManager::Instance->PlayOpenDialog();
}

void UIManager::ShowPopupDialog(
    const std::string& title, const std::string& content, const std::string& buttonText, Action onCloseCallback) {
    GenericDialog->SetActive(true);
    GenericDialog->SetData(title, content, buttonText, std::move(onCloseCallback));
    AudioManager::Instance->PlayOpenDialog();
}

// Takes a localization key, not finished text; selectStructure, for one, passes "Error - No Room
// To Build".
void UIManager::ShowErrorPopup(std::string_view messageKey, Action onCloseCallback) {
    ShowPopupDialog(
        Localize("Title Whoops"), Localize(messageKey), Localize("Button Okay"), std::move(onCloseCallback));
}

void UIManager::HidePopupDialog() {
    GenericDialog->SetActive(false);
}

void UIManager::ShowUpdateGameDialog() {
    // There is no close button, so the update button is the choice offered. The address is read
    // when that button is pressed, not when the dialog opens.
    LoadingScreen::Instance->ShowErrorDialogWithNoCloseButton(Localize("Title New App Version"),
        Localize("Label New App Version"), Localize("Button Update Game"),
        [] { Device::OpenAddress(Client::Instance().CurrentAppVariables->UrlAndroidApp); });
    setFrameRate(FrameRates::Low);
}

} // namespace Game
