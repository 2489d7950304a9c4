/*
 * Fills one row of the build menu from a structure's definition. The row shows either the written
 * description or, when there is none, a single main stat chosen by showMainStat. A tap passes the
 * button itself to the UIManager, which can read the stored definition from it.
 */
#include "ui/shell/building/DeployButton.h"

#include "model/world/StructureDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/resources/StatWidget.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/CostArea.h"

#include <algorithm>

namespace Game {

Node DeployButton::layout() {
    Node name = Row(Theme::Heading(BIND(InfoName)).Grow(), Theme::Badge(Key{"Label New"}).As(BIND(NewBadge)));
    Node stat =
        Row(Node().Overlay().Margin({-6, -1, -12, -1}).Background(Theme::Surfaces::Inset).As(BIND(StatBackground)),
            Make<Game::StatWidget>().As(BIND(StatWidget)));
    Node details = Column(name.Gap(Theme::SmallGap), Theme::Body(BIND(InfoDescription)).FontSize(22),
        stat.AlignX(Align::Start).As(BIND(StatArea)),
        Make<Game::CostArea>(CostStyle{.ShowCurrentInventory = false}).As(BIND(CostArea)),
        Row(Theme::Value(BIND(Timer))).As(BIND(TimerArea)));
    return Theme::Pressable(
        Theme::ListRow(Theme::Portrait(BIND(Icon), 120), details.Gap(5).Grow()), OnTap(&DeployButton::Select));
}

void DeployButton::SetDefinition(
    const Def<Model::StructureDefinition>& definition, const std::vector<std::string>& newStructures) {
    StructureDefinition = definition;
    Icon->Sprite = SpriteAt(definition->UIIcon);
    InfoName->SetText(definition->LocalizedName());

    const std::string description = definition->BuildDescription();
    InfoDescription->SetText(description);
    InfoDescription->SetActive(!description.empty());
    // Both stat parts are switched off first, so that a row filled again with a structure that has
    // a description does not keep the earlier stat.
    StatArea->SetActive(false);
    StatBackground->SetActive(false);
    if (description.empty())
        showMainStat(*definition);

    CostArea->SetCostFromStructure(definition, 1);
    TimerArea->SetActive(false);
    NewBadge->SetActive(std::ranges::find(newStructures, definition->Id) != newStructures.end());
}

// There is room for one stat, so the first that applies wins: knowledge, then output, then
// storage. A structure with both knowledge and an output shows only its knowledge. The background
// appears for the first two but not for storage.
void DeployButton::showMainStat(const Model::StructureDefinition& structure) {
    const bool produces = structure.Knowledge != 0 || structure.OutputRes;
    StatArea->SetActive(produces || !structure.IncreaseMaxList.empty());
    StatBackground->SetActive(produces);
    if (structure.Knowledge != 0) {
        StatWidget->SetKnowledgeStat(structure.Knowledge);
    } else if (structure.OutputRes) {
        StatWidget->SetOutputStat(structure.OutputRes, structure.OutputPerSecond);
    } else if (!structure.IncreaseMaxList.empty()) {
        // Only the first storage entry is shown. Amount and base are the same and the bonus is 0,
        // so no upgrade is counted in.
        const auto [type, amount] = structure.IncreaseMaxList.front();
        StatWidget->SetIncreasedMaxResource(type, amount, amount, 0);
    }
}

void DeployButton::Select() {
    UIManager::Instance->SelectDeployButton(*this);
}

} // namespace Game
