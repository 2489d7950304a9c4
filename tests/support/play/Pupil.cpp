/*
 * Plays the tutorial by reading the screen. FinishStep keeps calling obey until the id of the
 * showing step changes, and obey does one thing a turn: it clears what is in the way, follows an
 * arrow, or turns the message into a move. Taps that just work the screen go straight to the
 * driver, while moves in the game go through the player, whose report supplies the clock for the
 * time limit.
 */
#include "support/play/Pupil.h"

#include "engine/canvas/Inspector.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/goals/TutorialDefinition.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/StructureDatabase.h"
#include "model/world/StructureEntity.h"
#include "support/game/Sandbox.h"
#include "support/play/Steward.h"
#include "support/play/Strategy.h"
#include "ui/shell/tutorial/TutorialManagerView.h"

namespace Play {
namespace {

using enum Move::Kinds;
using Game::Sandbox;

constexpr int64_t LongestStepInSeconds = 10 * 60;
constexpr int MostActionsInStep = 200;

// What a message without arrows asks for.
Move moveFor(const std::string& message) {
    // The match is by exact substring and case, so a reworded message falls through to ChooseMove.
    const auto says = [&message](std::string_view words) { return message.find(words) != std::string::npos; };
    Steward steward;
    if (says("Tap a forest"))
        return {Gather, steward.Seen.GatheringSiteFor(ResourceIds::Wood)};
    if (says("tap the open grass"))
        return {Gather, steward.Seen.GatheringSiteFor(ResourceIds::Grass)};
    // If the scout cannot be paid for yet, Decision gives a gathering move or a wait instead, and
    // the next turn tries again.
    if (says("send a scout")) {
        steward.Scout();
        return steward.Decision();
    }
    return ChooseMove();
}

} // namespace

std::string Pupil::CurrentStep() {
    const Def<TutorialDefinition>& part = Game::TutorialManagerView::Instance->CurrentTutorial;
    return part ? part->Id + "-" + std::to_string(part->Part) : "";
}

void Pupil::FinishStep() {
    const std::string step = CurrentStep();
    // The limit is relative: a step begun at 500 active seconds may run to 1100. The count of
    // actions also ends a loop whose taps add no active seconds.
    const int64_t deadline = player.Report.ActiveSeconds + LongestStepInSeconds;
    wantedBuilding.clear();
    for (int actions = 0; CurrentStep() == step; ++actions) {
        if (player.Report.ActiveSeconds > deadline || actions > MostActionsInStep)
            throw std::runtime_error("the tutorial is stuck at " + step);
        obey();
    }
    // Reading the next message.
    player.Make({});
}

void Pupil::obey() {
    // Order matters here. Blockers, the boosts tab and open windows are dealt with first, one a
    // turn, and the screen is then read afresh by the next call.
    if (TapHands::CanTap("InputBlocker"))
        return hands.Driver.Tap("InputBlocker");
    if (Sandbox::IsShown("BoostsTab/BouncingArrow"))
        return hands.Driver.Tap("BoostsTab");
    if (hands.CloseWindow())
        return;

    const std::string message = Sandbox::TextOf("TutorialMessage/TutorialText");
    if (message.empty())
        throw std::runtime_error("no message shows at " + CurrentStep());
    if (Sandbox::IsShown("StoreBouncingArrow"))
        return hands.Driver.Tap("StoreButton");
    if (Sandbox::IsShown("ResearchBouncingArrow"))
        return player.Make({Research, nullptr, followArrows("ActionMenu/UpgradeButton", "Upgrade: ")});
    if (!Sandbox::IsShown("BuildBouncingArrow"))
        return player.Make(moveFor(message));

    // The arrows are followed once a step. The id is kept while the price is being saved up, so
    // later turns go straight to the steward without opening the menu again.
    if (wantedBuilding.empty())
        wantedBuilding = followArrows("ActionMenu/BuildButton", "Build: ");
    Steward steward;
    steward.Build(StructureDatabase::Instance().GetDefinitionById(wantedBuilding));
    player.Make(steward.Decision());
}

// Opens the menu, and gives the id in the name of the row that holds the arrow.
std::string Pupil::followArrows(std::string_view hudButton, std::string_view rowPrefix) {
    hands.Driver.Tap(hudButton);
    // The arrow sits somewhere inside a row, so the search climbs through its parents. A row named
    // "Build: House1" gives "House1"; running out of parents leaves null.
    const Engine::SceneObject* row = Engine::Inspector::Find("BouncingArrow");
    while (row && !row->Name.starts_with(rowPrefix))
        row = row->Parent();
    if (!row)
        throw std::runtime_error("no arrow shows in the menu at " + CurrentStep());
    return row->Name.substr(rowPrefix.size());
}

} // namespace Play
