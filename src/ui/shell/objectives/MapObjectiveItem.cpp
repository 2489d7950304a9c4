/*
 * Draws one row of the objectives list: a sign on the left, and the text with an optional amount
 * on the right. The layout builds both signs in the same place, and Setup chooses between them on
 * each call, so a row can be reused for another objective.
 */
#include "ui/shell/objectives/MapObjectiveItem.h"

#include "core/util/Numeric.h"
#include "model/economy/resources/ResourceDefinition.h"
#include "ui/shell/resources/StatWidget.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node MapObjectiveItem::layout() {
    constexpr float Size = 44;
    Node sign = Stack(Theme::TickBox(BIND(CompletedMark), Size).As(BIND(CompletedCircle)),
        Stack(Theme::Heading("!").Centered().Tint(Color::White).As(BIND(WarningMark)))
            .Size(Size)
            .Background({.Fill = Palette::Danger, .Radius = Size / 2, .Shading = 0.12f})
            .As(BIND(WarningCircle)));
    Node goal = Column(Theme::Body(BIND(ObjectiveText)).FontSize(24).Tint(Palette::Ink),
        Make<StatWidget>(26.0f).As(BIND(ObjectiveStatGoal)));
    return Theme::ListRow(std::move(sign), goal.Gap(Theme::SmallGap).Grow()).Padding(16);
}

void MapObjectiveItem::Setup(const std::string& text, bool isCompleted, bool isWarning,
    const Def<ResourceDefinition>& statGoal, int64_t statGoalAmount) {
    // A warning wins over completion: if both flags are set, the warning sign shows and the tick
    // does not.
    CompletedCircle->SetActive(!isWarning);
    CompletedMark->SetActive(isCompleted && !isWarning);
    WarningCircle->SetActive(isWarning);
    WarningMark->SetActive(isWarning);
    ObjectiveText->SetText(text);

    ObjectiveStatGoal->SetActive(statGoal != nullptr);
    if (!statGoal)
        return;
    // Knowledge has a setter of its own that takes an int, so a larger amount is held at the limit
    // of int instead of wrapping round.
    if (statGoal->Type == ResourceTypes::Knowledge)
        ObjectiveStatGoal->SetKnowledgeStat(Numeric::Saturate<int>(statGoalAmount));
    else
        ObjectiveStatGoal->SetOutputStat(statGoal, statGoalAmount);
}

} // namespace Game
