/*
 * Shows one upgrade as a row with picture, name and description, and adds a button, a price and
 * borders if the row is for sale. SetDefinition stores the upgrade and the player's level and sets
 * the pictures, then updateView fills in what depends on the number of purchases. A successful
 * purchase runs updateView again, so the row needs no new setup.
 */
#include "ui/dialogs/progression/ProgressionItem.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/progression/OstrelUpgradeDefinition.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveCostWidget.h"

namespace Game {
namespace {

constexpr Color Orange{1, 0.5f, 0, 1};

// What one more level brings.
std::string gainText(double amount) {
    // Zero or less gives no figure worth showing, so a general label takes its place.
    if (amount <= 0)
        return Localize("Label Upgrade");
    // Amounts below 1 are taken as fractions, so 0.25 becomes +25%. From 1 upward they are whole
    // amounts: 1 is shown as one, not as 100%.
    return amount < 1 ? Text::Format("+{0}%", Numeric::ToInt32(amount * 100))
                      : Text::Format("+{0}", Inventory::FormatNumber(Numeric::ToInt64(amount)));
}

// Half of the line between two rows.
Node border(Align edge, const Binding& field) {
    return Theme::Divider().Height(1).Overlay(Align::Stretch, edge).As(field);
}

} // namespace

Node ProgressionItem::layout() {
    // The arrow's picture points right, and its holder turns it upward.
    Node modifier = Stack(Theme::Icon(BIND(ModifierIcon), 26))
                        .Padding(4)
                        .Rotation(-90)
                        .Pin(0.9f, 0.86f)
                        .Background({.Fill = Palette::Ink, .Radius = 17});
    Node portrait = Stack(Stack(Theme::Icon(BIND(Icon), 76))
                              .Padding(5)
                              .Background({.Fill = Palette::Paper.WithAlpha(0.78f), .Radius = 12}),
        std::move(modifier))
                        .Padding(4)
                        .As(BIND(Background))
                        .Background({.Fill = Color::White, .Radius = 16, .Shading = 0.12f});
    Node row = Row(std::move(portrait),
        Column(Theme::Heading(BIND(Name)).FontSize(29), Theme::Body(BIND(Description)).FontSize(21)).Grow())
                   .Gap(16)
                   .Padding({4, 10});
    // Stopping here leaves the button, price and border fields null, which the other methods have
    // to allow for.
    if (purpose == Purpose::ForShow)
        return row;

    const CostStyle price{.ShowCurrentInventory = false, .Amount = {.IconSize = 30}};
    return row.Add(Column(Theme::SecondaryButton(
                              BIND(UpgradeAmount), OnTap(&ProgressionItem::OnTapPurchase), Theme::ButtonSize::Small)
                              .Width(132)
                              .As(BIND(UpgradeButton)),
                       Make<LiveCostWidget>(price).As(BIND(UpgradeCost)))
                       .Gap(4)
                       .AlignItems(Align::Center),
        border(Align::Start, BIND(TopBorder)), border(Align::End, BIND(BottomBorder)));
}

void ProgressionItem::SetDefinition(const Def<OstrelUpgradeDefinition>& upgrade, int playerLevel, bool isFirstItem) {
    // Both fields must be set before updateView, which reads them.
    definition = upgrade;
    ostrelLevel = playerLevel;
    Icon->Sprite = SpriteAt(upgrade->Icon);
    Background->Tint = Orange;

    const bool isReduction = upgrade->ReductionBonusType != ReductionBonusTypes::None;
    ModifierIcon->Sprite = SpriteAt("Art/UI/Arrow.png");
    ModifierIcon->Tint = isReduction ? Palette::Cyan : Palette::Green;
    // The holder already turns the arrow upward, so another 180 degrees makes it point down for a
    // reduction.
    ModifierIcon->Rotation = isReduction ? 180 : 0;

    updateView();
    if (purpose == Purpose::ForSale) {
        TopBorder->SetActive(!isFirstItem);
        BottomBorder->SetActive(true);
    }
}

void ProgressionItem::updateView() {
    // The count is asked for anew each time, so that name, description, button and price agree
    // after a purchase.
    const int bought = OstrelProgressionManager::Instance().GetOstrelUpgradeLevel(definition->Id);
    const std::string name = definition->GetLocalizedName();
    // An upgrade bought twice has [2] after its name; one not yet bought has the bare name.
    Name->SetText(bought > 0 ? Text::Format("{0} [{1}]", name, bought) : name);
    Description->SetText(definition->GetLocalizedDescription(ostrelLevel, bought));
    if (!UpgradeButton)
        return;

    // This test precedes the one for the maximum, so an upgrade above the player's level reads as
    // locked whatever was bought.
    if (ostrelLevel < definition->OstrelLevel)
        return setButton(Localize("Label Locked"), Color::White, /*isForSale=*/false);
    // A MaxLevel of 0 means no limit. With a MaxLevel of 3, the button closes after the third
    // purchase.
    if (definition->MaxLevel > 0 && bought >= definition->MaxLevel)
        return setButton(Localize("Label Max"), Color::White, /*isForSale=*/false);

    if (bought == 0)
        setButton(Localize("Label Unlock"), Color::White, /*isForSale=*/true);
    else
        setButton(gainText(definition->Amount), Palette::Yellow, /*isForSale=*/true);
    // The price belongs to the next purchase, as it is looked up by the count so far. The early
    // returns above skip it, because setButton has hidden the price there.
    UpgradeCost->SetCost({ResourceDatabase::Instance().GetDefinitionById(ResourceIds::VictoryPoints),
        definition->GetUpgradeCost(bought)});
}

void ProgressionItem::setButton(std::string caption, Color color, bool isForSale) {
    UpgradeAmount->SetText(std::move(caption));
    UpgradeAmount->Color = color;
    UpgradeButton->SetInteractable(isForSale);
    UpgradeCost->SetActive(isForSale);
}

void ProgressionItem::OnTapPurchase() {
    // A refused purchase leaves the row as it was, and a successful one redraws this row only.
    if (OstrelProgressionManager::Instance().TryLevelUpUpgrade(definition->Id))
        updateView();
}

} // namespace Game
