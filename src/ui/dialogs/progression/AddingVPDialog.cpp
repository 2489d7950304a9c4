/*
 * Counts new victory points into the progression screen, a step each frame. ShowAndStart winds the
 * figures back to before the gain, and OnUpdate moves points from the remainder to the totals. At
 * a level's threshold it stops and has the screen show the level-up, until ContinueOrFinish
 * resumes the count or closes the dialog.
 */
#include "ui/dialogs/progression/AddingVPDialog.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "engine/scene/FrameTime.h"
#include "engine/scene/Scene.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "ui/dialogs/progression/OstrelProgressionScreen.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/ResourceWidget.h"

namespace Game {

// The card keeps below the screen's level bar and dims nothing, since those figures are the show.
Node AddingVPDialog::layout() {
    const AmountStyle amount{
        .ShowMax = false, .IconSize = 150, .FontSize = 72, .TextColor = Color::White, .Direction = Flow::Column};
    Node card =
        Column(Theme::Banner(Key{"Title Adding Victory Points"}), Make<ResourceWidget>(amount).As(BIND(VictoryPoints)))
            .Gap(24)
            .Padding(24)
            .Width(480)
            .Margin({0, 200, 0, 0})
            .Anchor(Align::Center, Align::Center)
            .Background({.Fill = Palette::Header,
                .Radius = 30,
                .Border = 6,
                .BorderColor = Palette::Gold,
                .Shading = 0.35f,
                .Shadow = 40});
    return Stack(Theme::PopIn(std::move(card))).BlocksTouches();
}

OstrelProgressionScreen& AddingVPDialog::screen() const {
    // The dialog must sit inside the progression screen, as the result is used without a null
    // test.
    return *Object().GetInParents<OstrelProgressionScreen>();
}

void AddingVPDialog::ShowAndStart(int64_t vpToBeAdded) {
    vpRemainingToAdd = vpToAdd = vpToBeAdded;
    waitForLevelUp = false;
    VictoryPoints->SetResource(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::VictoryPoints));

    Inventory& inventory = Client::Instance().Inventory;
    // With 1200 points in the inventory and 200 of them new, the count starts at 1000.
    currentVP = inventory.GetResourceInfo(ResourceIds::VictoryPoints).Value() - vpToBeAdded;
    totalVP = inventory.GetResourceInfo(ResourceIds::TotalVictoryPoints).Value() - vpToBeAdded;
    ostrelLevel = OstrelProgressionDatabase::Instance().GetOstrelLevel(totalVP);
    aimAtNextLevel();
    showFigures();
    SetActive(true);
}

void AddingVPDialog::OnUpdate() {
    if (waitForLevelUp)
        return;
    Scene::Instance().RequestSmoothFrame();

    // With 160 points and a frame of 0.125 seconds the share is 10, but with 4 left to the next
    // level the step is 4, so a threshold is never jumped. The minimum of 1 keeps small gains from
    // rounding to nothing and never finishing.
    const int64_t share = Numeric::ToInt64(FrameTime::Delta * TimeToAdd * static_cast<float>(vpToAdd));
    const int64_t step =
        std::min({std::max<int64_t>(share, 1), vpRemainingToAdd, vpTillNextLevel.value_or(vpRemainingToAdd)});
    vpRemainingToAdd -= step;
    currentVP += step;
    totalVP += step;
    aimAtNextLevel();
    showFigures();

    // At the highest level the optional is empty, which also compares unequal to 0, so the count
    // just runs on to its end.
    if (vpTillNextLevel != 0)
        return FinishIfDone();
    waitForLevelUp = true;
    screen().ShowOstrelLevelUp(++ostrelLevel);
    // Aims past the level just reached, or the next step would be capped at 0.
    aimAtNextLevel();
}

void AddingVPDialog::ContinueOrFinish() {
    waitForLevelUp = false;
    FinishIfDone();
}

void AddingVPDialog::FinishIfDone() {
    if (vpRemainingToAdd == 0)
        SetActive(false);
}

void AddingVPDialog::aimAtNextLevel() {
    const auto next = OstrelProgressionDatabase::Instance().FindLevelAfter(ostrelLevel);
    vpTillNextLevel = next ? std::optional(next->TotalVP - totalVP) : std::nullopt;
}

void AddingVPDialog::showFigures() {
    screen().SetVictoryPoints(currentVP, totalVP);
    VictoryPoints->SetValues(vpRemainingToAdd, 0);
}

} // namespace Game
