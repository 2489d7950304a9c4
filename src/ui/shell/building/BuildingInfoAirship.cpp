/*
 * Shows how far an airship is loaded and how long the rest will take, and offers to fill it for
 * gems or to leave the island. Setup must come first, as it hands over the airship that refresh
 * reads. From then on, each game update heard while the panel shows works the figures out anew
 * from the airship's creation time. Once the load is complete, the panel stays in its finished
 * state until the next Setup.
 */
#include "ui/shell/building/BuildingInfoAirship.h"

#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/AirshipFillInfo.h"
#include "model/world/StructureEntity.h"
#include "net/commands/CommandController.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node BuildingInfoAirship::layout() {
    Node load = Theme::ProgressBar(BIND(TimeRemainingFill), BIND(AirshipLoadedText)).MinHeight(46);
    // The label exists only once the progress bar above has bound it, so its style is changed
    // after that.
    AirshipLoadedText->EditStyle().Size = 26;
    Node countdown = Theme::CenteredRow(
        Theme::Value(BIND(TimeRemainingText)), Theme::Heading(BIND(TimeRemainingTimeText)).Tint(Palette::Header));
    Node price = Row(Theme::ButtonText(BIND(QuickFill)).FontSize(28), Theme::Icon(BIND(CostIcon), 34),
        Theme::ButtonText(BIND(QuickFillCost)).FontSize(28));
    Node quickFill =
        Theme::ColoredButton(Palette::Gold, price.Gap(Theme::SmallGap), OnTap(&BuildingInfoAirship::OnQuickFill));
    Node leave = Theme::PrimaryButton(BIND(LeaveNowText), OnTap(&BuildingInfoAirship::OnLeaveIsland));
    return Theme::Card(Theme::Body(BIND(AirshipLoadInfo)).Centered(), std::move(load), std::move(countdown),
        Theme::CenteredRow(quickFill.As(BIND(QuickFillButton)), leave.Named("LeaveButton")))
        .Gap(Theme::Gap);
}

void BuildingInfoAirship::OnCreate() {
    ListenWhileShown(&BuildingInfoAirship::onProcessGameUpdate);
}

void BuildingInfoAirship::Setup(std::shared_ptr<StructureEntity> structure) {
    AirshipLoadInfo->SetText(Localize("Label Airship Load Info"));
    QuickFill->SetText(Localize("Button Quick Fill"));
    LeaveNowText->SetText(Localize("Button Leave Now"));
    TimeRemainingText->SetText(Localize("Label Time Remaining"));
    // This and the next line undo what showFull did, since the same panel may have shown a full
    // airship before.
    TimeRemainingTimeText->SetActive(true);
    QuickFillButton->SetInteractable(true);
    CostIcon->Sprite = SpriteAt(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Gem)->Icon);
    // Must be cleared before refresh, which returns at once while it is set.
    isFull = false;
    airship = std::move(structure);
    refresh();
}

void BuildingInfoAirship::refresh() {
    if (isFull)
        return;
    const int64_t capacity = OstrelProgressionManager::Instance().GetAirshipCacheSize();
    const AirshipFillInfo info(airship->CreationTime);
    // Only a negative time means full; at exactly 0 the countdown is still shown.
    if (info.TimeRemaining < 0)
        return showFull(capacity);

    QuickFillCost->SetText(std::to_string(info.FillCost));
    TimeRemainingFill->FillAmount = info.FillAmount;
    const Ticks::Span left = Ticks::ToSpan(info.TimeRemaining);
    TimeRemainingTimeText->SetText(
        Localize("Format Hour:Minute:Second", left.TotalHours(), left.Minutes, left.Seconds));
    // FillAmount is a share of 1: at 0.25 and a capacity of 2000, the text gives 25 percent and
    // 500 loaded.
    const int64_t loaded = Numeric::ToInt64(static_cast<float>(capacity) * info.FillAmount);
    AirshipLoadedText->SetText(Localize(
        "Format Airship Load", Text::FormatNumber(info.FillAmount * 100, "N2"), Inventory::FormatNumber(loaded)));
}

void BuildingInfoAirship::showFull(int64_t capacity) {
    isFull = true;
    QuickFillButton->SetInteractable(false);
    QuickFillCost->SetText("0");
    TimeRemainingFill->FillAmount = 1;
    TimeRemainingText->SetText(Localize("Label Completed"));
    TimeRemainingTimeText->SetActive(false);
    AirshipLoadedText->SetText(Localize("Format Airship Load", 100, Inventory::FormatNumber(capacity)));
}

void BuildingInfoAirship::OnQuickFill() {
    UIManager& ui = *UIManager::Instance;
    // Worked out again at the tap, because the price on the button dates from the last refresh.
    const int64_t price = AirshipFillInfo(airship->CreationTime).FillCost;
    // The answer leads to a refresh whether or not the airship was filled, so the panel shows the
    // state as it then is.
    if (ui.HasGemsOrUpsell(price))
        CommandController::Instance().FillAirshipWithPremiumCurrency(
            price, airship, ui.WaitForServer(Guard([this](bool /*wasFilled*/) { refresh(); })));
}

void BuildingInfoAirship::OnLeaveIsland() {
    Main::Instance->AdvanceToNextIsland();
}

} // namespace Game
