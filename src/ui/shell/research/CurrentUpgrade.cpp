#include "ui/shell/research/CurrentUpgrade.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

// From this many days on, the clock gives way to a count of days.
constexpr int LongWaitInDays = 2;

std::string timeText(double seconds) {
    // The added second rounds up, so the clock never stands at zero.
    const Ticks::Span span = Ticks::ToSpan(Numeric::ToInt64((seconds + 1) * TicksPerSecond));
    return span.Days >= LongWaitInDays
               ? Localize("Format Time Days", span.Days)
               : Localize("Format Hour:Minute:Second", span.TotalHours(), span.Minutes, span.Seconds);
}

} // namespace

Node CurrentUpgrade::layout() {
    constexpr auto Small = Theme::ButtonSize::Small;
    Node price = Row(Theme::ButtonText(BIND(CompleteNowButtonText), Small), Theme::Icon(BIND(CompleteNowIcon), 32));
    return Theme::Card(Row(Theme::Portrait(BIND(Icon), 112),
                           Column(Theme::Heading(BIND(Name)), Theme::Body(BIND(Description))).Gap(2).Grow())
                           .Gap(14),
        Theme::ProgressBar(BIND(TimeRemainingFill), {}, Palette::Sea),
        Row(Column(Theme::Note(Key{"Label Time Remaining"}), Theme::Heading(BIND(TimeRemainingValue))).Grow(),
            Theme::ColoredButton(
                Palette::Gold, price.Gap(Theme::SmallGap), OnTap(&CurrentUpgrade::OnCompleteNow), Small)
                .PreferredWidth(270)
                .As(BIND(CompleteNowButton))));
}

void CurrentUpgrade::OnCreate() {
    ListenWhileShown(&CurrentUpgrade::onProcessGameUpdate);
}

void CurrentUpgrade::SetUpgrade(const Def<UpgradeDefinition>& definition) {
    upgradeDefinition = definition;
    Name->SetText(definition->LocalizedName());
    Description->SetText(definition->LocalizedDescription());
    Icon->Sprite = SpriteAt(definition->Icon);
    currentCompleteCost = NoPrice;
    refresh();
}

void CurrentUpgrade::refresh() {
    if (!upgradeDefinition)
        return;
    Upgrades& upgrades = Client::Instance().Upgrades;
    const int64_t cost = upgradeDefinition->GetCost(TerrainManager::Instance().Info.IslandNumber);
    const int64_t progress = upgrades.GetUpgradeProgress(upgradeDefinition->Id);
    TimeRemainingFill->FillAmount = progress < cost ? static_cast<float>(progress) / static_cast<float>(cost) : 1;

    const std::optional<double> seconds = upgrades.GetUpgradeTimeRemainingInSeconds();
    CompleteNowButton->SetInteractable(seconds.has_value());
    if (!seconds) {
        TimeRemainingValue->SetText(Localize("Label Forever"));
        CompleteNowButtonText->SetText(Localize("Button Cannot Complete Now"));
        CompleteNowIcon->SetActive(false);
        currentCompleteCost = NoPrice;
        return;
    }
    TimeRemainingValue->SetText(timeText(*seconds));

    // The price comes from the rule that charges it, which knows nothing of the clock's added second.
    int64_t price = 0;
    upgrades.CanCompleteResearchWithPremiumCurrency(price);
    if (Numeric::Assign(currentCompleteCost, price))
        showPrice(price);
}

void CurrentUpgrade::showPrice(int64_t price) {
    CompleteNowButtonText->SetText(
        price != 0 ? Localize("Format Complete Now For X", price) : Localize("Button Complete Now For Free"));
    CompleteNowIcon->SetActive(price != 0);
    if (const auto gem = ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Gem))
        CompleteNowIcon->Sprite = SpriteAt(gem->Icon);
}

void CurrentUpgrade::OnCompleteNow() {
    if (UIManager::Instance->HasGemsOrUpsell(currentCompleteCost))
        CommandController::Instance().CompleteResearchWithPremiumCurrency(
            UIManager::Instance->WaitForServer([](bool /*wasCompleted*/) {}));
}

} // namespace Game
