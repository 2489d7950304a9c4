#include "ui/shell/research/UpgradeButton.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "model/economy/research/UnlockManager.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/world/TerrainManager.h"
#include "ui/shell/research/UpgradeMenu.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/ResourceWidget.h"

namespace Game {
namespace {

constexpr Color LockedGray{0.25f, 0.25f, 0.25f, 1};

} // namespace

Node UpgradeButton::layout() {
    constexpr float Radius = 13;
    Node portrait = Stack(Theme::Icon(BIND(Icon), 92),
        Node()
            .Overlay()
            .As(BIND(IconBorder))
            .Background(
                {.Radius = Radius, .Border = 2, .BorderColor = Color::Lerp(Palette::Meadow, Palette::Ink, 0.16f)}))
                        .As(BIND(IconBackground))
                        .Padding(4)
                        .Background({.Fill = Color::White, .Radius = Radius, .Shading = 0.1f});
    Node row = Theme::ListRow(std::move(portrait),
        Column(Theme::Heading(BIND(Name)), Make<ResourceWidget>().As(BIND(Cost)),
            Theme::Body(BIND(Requirement)).Tint(Color::Black))
            .Gap(4)
            .Grow(),
        Theme::Badge(Key{"Label New"}).As(BIND(NewBadge)), Theme::Icon("Art/UI/Lock.png", 44).As(BIND(LockIcon)),
        Theme::Caret(40, Palette::Sea).Rotation(-90).As(BIND(StartIcon)));
    // The button is around the card, which would otherwise turn too grey for the requirement to be read.
    return Theme::Pressable(Stack(std::move(row)), OnTap(&UpgradeButton::Select)).As(BIND(PerformUpgradeButton));
}

void UpgradeButton::SetDefinition(
    const Def<Model::UpgradeDefinition>& definition, UpgradeMenu& menu, const std::vector<std::string>& newUpgrades) {
    UpgradeDefinition = definition;
    upgradeMenu = &menu;
    Icon->Sprite = SpriteAt(definition->Icon);
    Name->SetText(definition->LocalizedName());
    Cost->SetResource(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Knowledge));
    Cost->SetValues(Client::Instance().Upgrades.GetUpgradeProgress(definition->Id),
        definition->GetCost(TerrainManager::Instance().Info.IslandNumber));
    NewBadge->SetActive(std::ranges::find(newUpgrades, definition->Id) != newUpgrades.end());
}

void UpgradeButton::SetAvailable(bool isAvailable) {
    PerformUpgradeButton->SetInteractable(isAvailable);
    Icon->Tint = isAvailable ? Color::White : Color::Black;
    IconBorder->Tint = Cost->Icon->Tint = isAvailable ? Color::White : LockedGray;
    IconBackground->Tint = isAvailable ? IconBackgroundColor : LockedGray;
    Cost->SetActive(isAvailable);
    StartIcon->SetActive(isAvailable);
    LockIcon->SetActive(!isAvailable);
    Requirement->SetActive(!isAvailable);
    if (isAvailable)
        return;
    if (const auto required = UpgradeDatabase::Instance().GetDefinitionById(UpgradeDefinition->RequiredUpgrade))
        Requirement->SetText(Localize("Format Upgrade Requires X", required->LocalizedName()));
}

void UpgradeButton::Select() {
    if (NewBadge->IsActiveSelf()) {
        UnlockManager::Instance().OnNewUpgradeViewed(UpgradeDefinition->Id);
        NewBadge->SetActive(false);
    }
    upgradeMenu->ResearchUpgrade(*this);
}

} // namespace Game
