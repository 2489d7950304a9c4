/*
 * Drives the game with random input and proves after it that taps and waiting alone lead back to a
 * familiar screen. Act rolls one action, delivers it through Input or the driver, and lets some
 * frames pass; Play repeats that and calls FindTheWayOn now and then. Both go through tapControl,
 * which either wanders or heads for the exits. The tap counts it keeps steer later choices, and
 * the remembered actions end up in the message of a failure.
 */
#include "robustness/RandomPlayer.h"

#include "core/app/LoadingScreen.h"
#include "core/util/DeviceClock.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Inspector.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainManager.h"
#include "robustness/Testbed.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"

#include <cmath>
#include <map>

namespace Game {
namespace {

constexpr size_t ActionsRemembered = 25;
// On average one action in 40 is followed by a check, so 400 actions get about ten, besides the
// one at the end.
constexpr int ActionsBetweenChecks = 40;
constexpr int MostTapsToGetOut = 80;
// Longer than any animation or video that the player has to sit through.
constexpr int MostSecondsWithoutAControl = 40;
constexpr int SecondFinger = Input::MouseFinger + 1;

// Covered controls are collected too; whether one can be reached is asked later, for the one that
// was drawn.
void collectControls(Element& element, std::vector<SceneObject*>& controls) {
    const Control* control = element.Object().Get<Control>();
    if (control && control->IsRunning() && control->IsInteractable())
        controls.push_back(&element.Object());
    for (Element* child : element.ChildElements())
        collectControls(*child, controls);
}

// The rows of a list, such as "Build: House1" and "Build: Farm1", are of one kind.
std::string kindOf(const SceneObject& object) {
    std::string kind;
    // Names go in at the front, so the path reads from the root down. "Build: House1" inside
    // "List" becomes "/List/Build", a name without a colon stays whole, and unnamed objects are
    // left out.
    for (const SceneObject* step = &object; step; step = step->Parent())
        if (!step->Name.empty())
            kind.insert(0, "/" + step->Name.substr(0, step->Name.find(':')));
    return kind;
}

// A kind is a path that ends in the control's own name, so the ending is enough to tell.
bool leadsOut(std::string_view kind) {
    return kind.ends_with("CloseButton") || kind.ends_with("CancelButton");
}

bool canTap(std::string_view name) {
    SceneObject* object = Inspector::Find(name);
    return object && Inspector::Obstacle(*object).empty();
}

bool isAtHome() {
    return IsPlaying() && !IsWaitingForServer() &&
           (canTap("ActionMenu/SettingsButton") || canTap("OstrelProgressionScreen/StartButton"));
}

// Nothing can be touched meanwhile.
bool isLoading() {
    return LoadingScreen::Instance->IsActive() && !canTap("LoadingScreen/ConfirmButton") &&
           !canTap("LoadingScreen/retryButton");
}

} // namespace

// The try covers the whole body, so an exception from a frame comes back as a failure that lists
// the last actions.
testing::AssertionResult RandomPlayer::Play(int actionCount) try {
    for (int i = 1; i <= actionCount; ++i) {
        Act();
        // The last action is always checked, so success means that the player ended at home.
        if (i == actionCount || OneIn(ActionsBetweenChecks, random))
            if (testing::AssertionResult result = FindTheWayOn(); !result)
                return result;
    }
    return testing::AssertionSuccess();
} catch (const std::exception& error) {
    return failure(error.what());
}

void RandomPlayer::Act() {
    // The middle of the screen decides, because that is where tapTile touches.
    const bool seesTheIsland = !Canvas::Instance().Blocks(Screen::Size() / 2.0f);
    // Of 100 rolls, 5 press back, 4 move the clock, 4 drag and 2 use two fingers. Roll 15 steps
    // away one time in three and otherwise taps blindly, as 16 to 18 do. From 19 up a control is
    // tapped, except that from 50 up a visible island gets the tap instead.
    const int roll = random.Next(100);
    if (roll < 5) {
        note("back");
        Input::PressBackKey();
    } else if (roll < 9) {
        moveTheClock();
    } else if (roll < 13) {
        drag();
    } else if (roll < 15) {
        tapWithTwoFingers();
    } else if (roll < 16 && OneIn(3, random)) {
        stepAway();
    } else if (roll >= 50 && seesTheIsland) {
        tapTile();
    } else if (roll < 19 || !tapControl(/*wantsOut=*/false)) {
        note("blind tap");
        touch(anyPoint());
    }
    hurryOn();
}

testing::AssertionResult RandomPlayer::FindTheWayOn() {
    int secondsWaited = 0;
    // Only waits in a row count, since every tap sets them back to zero. The loop gives up after
    // 80 taps or 40 fruitless seconds.
    for (int tapCount = 0; tapCount < MostTapsToGetOut && secondsWaited < MostSecondsWithoutAControl;) {
        // One who wants out looks before tapping, so that no tap goes on from a window that has just gone.
        driver.RunUntil([] {
            return !Input::HasPending() && !IsWaitingForServer() && !isLoading() && !Canvas::Instance().IsHoldingTaps();
        });
        if (isAtHome())
            return testing::AssertionSuccess();
        if (tapControl(/*wantsOut=*/true)) {
            ++tapCount;
            secondsWaited = 0;
        } else {
            ++secondsWaited;
            driver.Frames(Drive::Driver::FramesPerSecond);
        }
    }
    return failure("there is no way on");
}

bool RandomPlayer::tapControl(bool wantsOut) {
    Canvas::Instance().Layout();
    std::vector<SceneObject*> controls;
    for (Element* layer : Canvas::Instance().Layers())
        collectControls(*layer, controls);
    // Grouping by kind gives a list of fifty rows the same chance as a single button.
    std::map<std::string, std::vector<SceneObject*>> controlsByKind;
    for (SceneObject* control : controls)
        controlsByKind[kindOf(*control)].push_back(control);

    // Each kind draws a waiting time, and the first that can be reached is tapped.
    std::multimap<double, std::string> queue;
    for (const auto& [kind, members] : controlsByKind) {
        // A kind never tapped weighs 1, and one tapped three times weighs 1 / sqrt(4) = 0.5.
        // Looking a kind up also enters it with a count of 0, so Taps() lists kinds that were seen
        // but never tapped.
        double weight = 1 / std::sqrt(1.0 + taps[kind]);
        if (leadsOut(kind))
            weight = wantsOut ? 1000 : weight / 2;
        else if (kind.find("EndCampaign") != std::string::npos)
            weight /= 4;
        // These are exponential waiting times, so a kind comes first with a chance in proportion
        // to its weight. A draw of 0.5 gives 0.69 at weight 1, 1.39 at weight 0.5 and 0.0007 at
        // the 1000 of an exit. Zero is ruled out because it has no logarithm.
        queue.emplace(-std::log(random.NextDoubleNonZero()) / weight, kind);
    }
    for (const auto& [time, kind] : queue) {
        // One member stands for its kind. If it is obstructed, the next kind gets its turn and the
        // other members are not tried.
        SceneObject& control = *PickFrom(controlsByKind[kind], random);
        Inspector::ScrollIntoView(control);
        if (Inspector::Obstacle(control).empty()) {
            ++taps[kind];
            note("tap " + control.Path());
            // Taken before the touch, because the frames that follow may remove the control. A
            // second tap goes to the same point, whatever is there by then.
            const glm::vec2 point = Inspector::TouchPoint(control);
            touch(point);
            if (!wantsOut && OneIn(12, random)) {
                note("and again");
                touch(point);
            }
            return true;
        }
    }
    return false;
}

void RandomPlayer::tapTile() {
    const TerrainViewManager& view = *TerrainViewManager::Instance;
    // While a structure is being selected, 1 to 7 all mean tiles valid for the action. Otherwise 1
    // takes tiles that are merely discovered, 2 the player's own, 3 to 5 strangers, and 6 and 7
    // anything occupied. 0 takes any tile that is not undiscovered.
    const int liking = random.Next(8);
    std::vector<const TerrainEntity*> liked;
    for (const TerrainEntity* tile : TerrainManager::Instance().GetTerrainCollection()) {
        if (tile->IsUndiscovered())
            continue;
        const bool isStranger = tile->InUse() && (!tile->Structure->Definition || tile->Structure->Definition->IsRuins);
        const bool isLiked = liking == 0                 ? true
                             : view.IsSelectingStructure ? view.IsTerrainValidForAction(*tile)
                             : liking == 1               ? tile->VisibleState == VisibleStates::Discovered
                             : liking == 2               ? tile->DomainId == Domain::Player
                             : liking < 6                ? isStranger
                                                         : tile->InUse();
        if (isLiked)
            liked.push_back(tile);
    }
    if (!liked.empty()) {
        const TerrainEntity& tile = *PickFrom(liked, random);
        note(
            Text::Format("tap tile {0} {1} {2}", tile.X, tile.Y, tile.InUse() ? tile.Structure->GetSaveData().Id : ""));
        // With the camera on the tile, the touch in the middle of the screen lands on it. If no
        // tile was liked, the touch goes to whatever is there already.
        WorldCoords::CenterCameraOnTile(tile.X, tile.Y);
    }
    touch(Screen::Size() / 2.0f);
}

// Both fingers are down before either lifts, so two controls can answer in one frame.
void RandomPlayer::tapWithTwoFingers() {
    std::vector<SceneObject*> controls;
    for (Element* layer : Canvas::Instance().Layers())
        collectControls(*layer, controls);
    SceneObject* held = controls.empty() ? nullptr : PickFrom(controls, random);
    // The point is kept because the object may be gone when the finger lifts, and the release
    // needs the same place.
    const glm::vec2 point = held ? Inspector::TouchPoint(*held) : anyPoint();
    note("hold " + (held ? held->Path() : ""));
    Input::Press(SecondFinger, point);
    driver.Frames(1);
    tapControl(/*wantsOut=*/false);
    note("let go");
    Input::Release(SecondFinger, point);
}

void RandomPlayer::drag() {
    const int style = random.Next(4);
    note("drag in style " + std::to_string(style));
    if (style == 0)
        return Input::TurnWheel(static_cast<float>(random.Next(-20, 21)), anyPoint());
    // Style 1 uses two fingers, 2 and 3 use one. Each report goes to a new random point, with a
    // frame after each phase.
    const int lastFinger = style == 1 ? SecondFinger : Input::MouseFinger;
    for (const auto report : {Input::Press, Input::Move, Input::Move, Input::Release}) {
        for (int finger = Input::MouseFinger; finger <= lastFinger; ++finger)
            report(finger, anyPoint());
        driver.Frames(1);
    }
}

void RandomPlayer::moveTheClock() {
    // Values listed twice are twice as likely: 30 comes up two times in 15, and 1 only once.
    constexpr int Jumps[] = {1, 2, 5, 10, 30, 30, 61, 61, 300, 300, 601, 601, 3600, -20, -4000};
    constexpr int LongJumps[] = {86'400, 40 * 86'400, -2 * 86'400};
    const int seconds = OneIn(12, random) ? PickFrom(LongJumps, random) : PickFrom(Jumps, random);
    note("move the clock by " + std::to_string(seconds));
    // Going back is set on the device clock itself, which counts in ticks and not in seconds.
    if (seconds > 0)
        driver.Advance(seconds);
    else
        DeviceClock::Advance(seconds * TicksPerSecond);
}

void RandomPlayer::stepAway() {
    const int seconds = random.NextBool() ? 5 : 120;
    note("step away for " + std::to_string(seconds));
    driver.Background();
    driver.Advance(seconds);
    driver.Foreground();
}

void RandomPlayer::touch(glm::vec2 point) {
    Input::Press(Input::MouseFinger, point);
    Input::Release(Input::MouseFinger, point);
    // Without this wait, the next action could be queued before the game has taken in both the
    // press and the release.
    driver.RunUntil([] { return !Input::HasPending(); });
}

void RandomPlayer::hurryOn() {
    // The two waits are skipped independently, one time in 10 and one in 4, so about one action in
    // 40 is followed by neither.
    driver.Frames(OneIn(10, random) ? 15 : 1);
    if (!OneIn(10, random))
        driver.RunUntil([] { return !IsWaitingForServer() && !isLoading(); });
    // Mostly the player looks at what has come up before touching it; now and then taps on at once.
    if (!OneIn(4, random))
        driver.RunUntil([] { return !Canvas::Instance().IsHoldingTaps(); });
}

glm::vec2 RandomPlayer::anyPoint() {
    return {random.Next(Screen::Width()), random.Next(Screen::Height())};
}

void RandomPlayer::note(std::string action) {
    // A sanitizer's report ends the process, so the only way to see what led to it is to watch.
    static const bool isWatched = std::getenv("OSTREL_SHOW_ACTIONS");
    if (isWatched)
        std::cerr << action << '\n';
    lastActions.push_back(std::move(action));
    if (lastActions.size() > ActionsRemembered)
        lastActions.pop_front();
}

testing::AssertionResult RandomPlayer::failure(std::string_view what) const {
    testing::AssertionResult result = testing::AssertionFailure() << what << ", after:";
    for (const std::string& action : lastActions)
        result << "\n  " << action;
    const Element* top = Canvas::Instance().HitTest(Screen::Size() / 2.0f);
    return result << "\nin the middle of the screen: " << (top ? top->Object().Path() : "the island");
}

} // namespace Game
