/*
 * Lets the player pick the island for the next campaign. SetData sets the upper limit and selects
 * it, and the arrows move from there. All of them go through choose, which keeps the number in
 * range and updates the label and both arrows.
 */
#include "ui/dialogs/progression/StartingIslandDialog.h"

#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "model/economy/progression/StartingIslands.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

// One caret serves both arrows, turned by 90 degrees for the left and by -90 for the right.
Node arrowButton(float degrees, Action onTap) {
    return Theme::ColoredButton(Palette::Sea, Theme::Caret(40, Color::White).Rotation(degrees), std::move(onTap))
        .Width(88);
}

} // namespace

Node StartingIslandDialog::layout() {
    return Theme::Dialog(Key{"Title Starting Island"}, OnTap(&StartingIslandDialog::OnClose),
        Theme::Body(Key{"Label Starting Island Info"}).Centered(),
        Theme::ListRow(arrowButton(90, OnTap(&StartingIslandDialog::OnDecreaseMap)).As(BIND(LeftButton)),
            Column(Theme::Icon("Art/UI/Island.png", 130), Theme::Figure(BIND(IslandNumber)).Centered()).Grow(),
            arrowButton(-90, OnTap(&StartingIslandDialog::OnIncreaseMap)).As(BIND(RightButton)))
            .Padding({24, 14}),
        Theme::Body(BIND(FurthestIsland)).Centered(),
        Theme::PrimaryButton(Key{"Button Start"}, OnTap(&StartingIslandDialog::OnStartCampaign))
            .Named("StartButton")
            .Margin({0, 6}));
}

void StartingIslandDialog::SetData(int furthestIsland) {
    // The limit must be set before choose clamps to it. It may differ from furthestIsland, which
    // the text below shows unchanged.
    maxIsland = StartingIslands::Latest(furthestIsland);
    choose(maxIsland);
    FurthestIsland->SetText(
        Text::Format("{0}\n{1}", Localize("Label Furthest Reached"), Localize("Format Island X", furthestIsland)));
}

void StartingIslandDialog::OnIncreaseMap() {
    choose(currentIsland + StartingIslands::Step);
}

void StartingIslandDialog::OnDecreaseMap() {
    choose(currentIsland - StartingIslands::Step);
}

void StartingIslandDialog::OnStartCampaign() {
    SetActive(false);
    Main::Instance->StartNewCampaign(currentIsland);
}

void StartingIslandDialog::choose(int island) {
    // Clamping spares the arrows a check of their own: with a limit of 21 and a step of 10, going
    // up from 21 stays at 21, and going down from 1 stays at 1. The limit must be at least 1, as
    // std::clamp requires ordered bounds.
    currentIsland = std::clamp(island, 1, maxIsland);
    IslandNumber->SetText(Localize("Format Island X", currentIsland));
    LeftButton->SetInteractable(currentIsland > 1);
    RightButton->SetInteractable(currentIsland < maxIsland);
}

} // namespace Game
