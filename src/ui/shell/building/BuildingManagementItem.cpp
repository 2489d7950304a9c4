/*
 * Fills one row for a building and decides what its upgrade button offers. SetStructure stores the
 * building and fills in the icon, level and label, then leaves the button to UpdateUpgradeState,
 * which can be called again later to quote the same building afresh. Both buttons hand the whole
 * row to the group, which does the upgrading or demolishing.
 */
#include "ui/shell/building/BuildingManagementItem.h"

#include "core/data/LocalizationDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainEntity.h"
#include "ui/shell/building/BuildingManagementGroup.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node BuildingManagementItem::layout() {
    constexpr auto Small = Theme::ButtonSize::Small;
    Node upgrade = Theme::PrimaryButton(
        BIND(UpgradeText), [this] { group.UpgradeStructure(*this); }, Small);
    Node demolish = Theme::ColoredButton(
        Palette::Danger, Theme::Icon("Art/UI/Demolish.png"), [this] { group.DemolishStructure(*this); }, Small);
    return Row(Node().Overlay().Background(Theme::Surfaces::Inset).As(BIND(EvenRowBackground)),
        Theme::Icon(BIND(Icon), 60), Theme::Value(BIND(BuildingLevel)).Grow(), upgrade.As(BIND(UpgradeButton)),
        demolish.Width(72).Named("DemolishButton"))
        .Gap(10)
        .Padding({8, 5});
}

void BuildingManagementItem::SetStructure(std::shared_ptr<StructureEntity> structure, bool isEvenRow) {
    // The argument is empty after the move, so the definition below is read through the member.
    Structure = std::move(structure);
    const StructureDefinition& definition = *Structure->Definition;
    EvenRowBackground->SetActive(isEvenRow);
    Icon->Sprite = SpriteAt(definition.UIIcon);
    BuildingLevel->SetText(Localize("Format Level X", definition.Level));
    UpgradeText->SetText(Localize("Button Upgrade"));
    UpdateUpgradeState();
}

void BuildingManagementItem::UpdateUpgradeState() {
    using enum Refusal::Reasons;
    // A building lost to a hazard or to another demolition keeps its row until the rows are built again.
    const TerrainEntity* tile = Structure->TerrainEntity;
    // The tile must point back at this very building. If it now holds another one, no quote is
    // asked for and the button goes away.
    const bool isStanding = tile && tile->Structure == Structure;
    const Refusal refusal =
        isStanding ? EntityManager::Instance().QuoteUpgrade(*tile).Refusal : Refusal{.Reason = NothingThere};
    // Only these two reasons hide the button. Any other refusal leaves it visible but not
    // interactable.
    CanBeUpgraded = refusal.Reason != NothingThere && refusal.Reason != NeedsResearch;
    UpgradeButton->SetActive(CanBeUpgraded);
    if (CanBeUpgraded)
        UpgradeButton->SetInteractable(refusal.IsAllowed());
}

} // namespace Game
