#include "ui/shell/research/UpgradeMenu.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/UnlockManager.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/goals/TutorialManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/ActionMenu.h"
#include "ui/shell/research/CurrentUpgrade.h"
#include "ui/shell/research/UpgradeButton.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/ProductionWidget.h"

namespace Game {
namespace {

// The next level of every family that is worth showing, cheapest first.
struct Candidates {
    std::vector<Def<UpgradeDefinition>> Available;
    std::vector<Def<UpgradeDefinition>> Locked;
};

Candidates findCandidates() {
    const UpgradeDatabase& database = UpgradeDatabase::Instance();
    const Upgrades& upgrades = Client::Instance().Upgrades;
    Candidates candidates;
    for (const auto& [family, levels] : database.GetAllDefinitionsByUpgradeId()) {
        const auto next = std::ranges::find_if(
            levels, [&](const auto& level) { return !level->Disabled && !upgrades.IsResearched(level->Id); });
        if (next == levels.end())
            continue;
        const std::string& required = (*next)->RequiredUpgrade;
        if (required.empty() || upgrades.IsResearched(required))
            candidates.Available.push_back(*next);
        else if (database.DoesDefinitionIdExist(required) && !(*next)->HiddenTilReq)
            candidates.Locked.push_back(*next);
    }

    const auto costThenName = [](const Def<UpgradeDefinition>& level) {
        return std::pair(level->Cost, Text::SortKey(level->LocalizedName()));
    };
    std::ranges::sort(candidates.Available, {}, costThenName);
    std::ranges::sort(candidates.Locked, {}, costThenName);
    return candidates;
}

std::string idleText(bool isAnyAvailable) {
    const std::string closingLine =
        Localize(isAnyAvailable ? "Label No Research Selected" : "Label No Research Available");
    const std::vector<std::string>& history = Client::Instance().Upgrades.ResearchHistory;
    if (history.empty())
        return closingLine;

    std::string text = Localize("Label Research History");
    for (const std::string& id : history)
        if (const auto research = UpgradeDatabase::Instance().GetDefinitionById(id))
            text += '\n' + research->LocalizedName();
    return text + "\n\n" + closingLine;
}

} // namespace

Node UpgradeMenu::layout() {
    // The idle card is as tall as a running research, so that the list holds still when one is picked.
    constexpr float PanelHeight = 258;
    return Theme::Menu(Key{"Title Research"}, OnTap(&UpgradeMenu::OnBackKey),
        Theme::CenteredRow(Theme::Icon("Art/ResourceIcons/Knowledge.png", 44), Theme::Heading(Key{"Label Knowledge"}),
            Make<ProductionWidget>(ProductionStyle{.FontSize = 28, .GainColor = Palette::Gain}).As(BIND(Production))),
        Make<Game::CurrentUpgrade>().As(BIND(CurrentUpgrade)).MinHeight(PanelHeight),
        Theme::ListRow(Theme::Icon("Art/UI/Research.png", 120), Theme::Body(BIND(NoUpgradeText)).Grow())
            .Gap(24)
            .Padding({24, 14})
            .MinHeight(PanelHeight)
            .As(BIND(NoUpgradeSelected)),
        Theme::Divider(),
        Theme::ScrollArea(ListOf<UpgradeButton>(Column().Gap(10)).As(BIND(Content)))
            .Edit<ScrollView>([this](ScrollView& view) {
                view.RewindsWhenShown = true;
                list = &view;
            }),
        Theme::BouncingArrow(Theme::Pointing::Left).Pin(0.52f, 0.5f).As(BIND(BouncingArrow)).Hidden());
}

void UpgradeMenu::OnCreate() {
    ListenWhileShown(&UpgradeMenu::onResearchCompleted);
    ListenWhileShown(&UpgradeMenu::onProcessGameUpdate);
}

void UpgradeMenu::OnEnable() {
    populateList();
}

void UpgradeMenu::populateList() {
    // Setting the resource paints the bare production, so the boosted one always has to follow.
    Production->SetResource(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Knowledge));
    knowledgeBoostMultiplier = NotPainted;
    knowledgeBonus = OstrelProgressionManager::Instance().GetKnowledgeBonus() - 1;
    updateProductionView();
    setCurrentUpgrade(Client::Instance().Upgrades.UpgradeBeingResearched);

    BouncingArrow->SetActive(false);
    BouncingArrow->SetParent(Object());
    const TutorialManager& tutorial = TutorialManager::Instance();
    const std::string highlight = tutorial.HasTutorialHighlight ? tutorial.GetHighlight("Research") : "";

    const Candidates candidates = findCandidates();
    Content->Clear();
    for (const auto& definition : candidates.Available) {
        const UpgradeButton& button = addButton(definition, /*isAvailable=*/true);
        if (definition->Id == highlight) {
            BouncingArrow->SetParent(button.Object());
            BouncingArrow->SetActive(true);
            list->RevealSoon(*button.Object().Get<Element>());
        }
    }
    for (const auto& definition : candidates.Locked)
        addButton(definition, /*isAvailable=*/false);
    NoUpgradeText->SetText(idleText(!candidates.Available.empty()));
}

UpgradeButton& UpgradeMenu::addButton(const Def<UpgradeDefinition>& definition, bool isAvailable) {
    UpgradeButton& button = Content->Add((isAvailable ? "Upgrade: " : "Locked Upgrade: ") + definition->Id);
    button.SetDefinition(definition, *this, UnlockManager::Instance().GetNewlyUnlockedUpgrades());
    button.SetAvailable(isAvailable);
    return button;
}

void UpgradeMenu::updateProductionView() {
    Inventory& inventory = Client::Instance().Inventory;
    int64_t secondsLeft = 0;
    const double multiplier = inventory.GetKnowledgeBoostMultiplier(secondsLeft);
    if (std::exchange(knowledgeBoostMultiplier, multiplier) == multiplier)
        return;
    const int64_t production = inventory.GetResourceInfo(ResourceIds::Knowledge).Production;
    Production->UpdateProductionView(Numeric::Scale(production, multiplier + knowledgeBonus), 0);
}

void UpgradeMenu::setCurrentUpgrade(const Def<UpgradeDefinition>& definition) {
    CurrentUpgrade->SetActive(definition != nullptr);
    NoUpgradeSelected->SetActive(!definition);
    if (definition)
        CurrentUpgrade->SetUpgrade(definition);
}

void UpgradeMenu::ResearchUpgrade(const UpgradeButton& upgradeButton) {
    const Def<UpgradeDefinition> definition = upgradeButton.UpgradeDefinition;
    Client::Instance().Upgrades.StartResearching(definition);
    setCurrentUpgrade(definition);
    if (BouncingArrow->Parent() == &upgradeButton.Object())
        BouncingArrow->SetActive(false);
    UIManager::Instance->ActionMenu->NewUpgradeOptionBadge->SetActive(false);
}

} // namespace Game
