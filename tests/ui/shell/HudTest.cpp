/*
 * Checks the HUD, its windows, toasts and saved settings, mostly by playing a Sandbox game and
 * reading the screen back by object name. Two kinds of time matter here: Frames plays the game
 * frame by frame, which moves toasts and the idle timer, while Advance jumps the clock, which ages
 * news and ends boosts. Windows are opened either by a tap, which also proves that the button can
 * be reached, or directly through UIManager. The last test needs no game and lays out a small tree
 * on the Canvas alone.
 */
#include "core/assets/AtlasDatabase.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspector.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "model/goals/TutorialDatabase.h"
#include "model/goals/TutorialManager.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/InfoToast.h"
#include "ui/shell/menus/PauseMenu.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/tutorial/TutorialMessage.h"
#include "ui/shell/widgets/LayoutComponents.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

class Hud : public testing::Test {
protected:
    Sandbox game;
    // Must stay below the game: members are built in the order of their declaration, and the
    // instance is dereferenced here.
    UIManager& ui = *UIManager::Instance;
};

TEST_F(Hud, EveryButtonOpensItsWindowAndTheBackKeyReturns) {
    const std::pair<const char*, const char*> cases[] = {{"BuildButton", "BuildMenu"}, {"UpgradeButton", "UpgradeMenu"},
        {"ItemsButton", "ResourceScreen"}, {"StoreButton", "StoreMenu"}, {"SettingsButton", "PauseMenu"},
        {"MapButton", "WorldMapDialog"}, {"ObjectivesButton", "MapObjectivesDialog"},
        {"DailyRewardButton", "MonthlyRewardsDialog"}};
    for (const auto& [button, window] : cases) {
        game.Driver.Tap(std::string("ActionMenu/") + button);
        EXPECT_TRUE(Sandbox::IsShown(window)) << button;
        game.Driver.Back();
        // Stops the test at once, since the next button lies on this menu and could not be tapped
        // without it.
        ASSERT_TRUE(Sandbox::IsShown("ActionMenu")) << button;
    }

    // Demolition opens a bar over the map instead of a window, and is left through that bar's own
    // button.
    game.Driver.Tap("ActionMenu/DemolishButton");
    game.Driver.Tap("DeployMenu/CancelButton");
    EXPECT_TRUE(Sandbox::IsShown("ActionMenu"));
}

// Windows that stay hidden across a restart still hold sprites of the atlases loaded before it.
TEST_F(Hud, ARestartKeepsOneTextureForEachAtlas) {
    // Opens each window once and closes it, so that hidden windows exist when the restart comes.
    for (const char* button : {"BuildButton", "UpgradeButton", "ItemsButton", "StoreButton", "SettingsButton"}) {
        game.Driver.Tap(std::string("ActionMenu/") + button);
        game.Driver.Back();
    }
    const std::array<std::string, 2> atlases{"GameArt", "Icons"};
    // Weak pointers, so that the test itself does not keep an old texture alive.
    std::vector<std::weak_ptr<Texture>> earlier;
    for (const std::string& atlas : atlases)
        earlier.push_back(AtlasDatabase::Instance->GetAtlasTexture(atlas));
    game.Restart();
    for (size_t i = 0; i < atlases.size(); ++i) {
        const std::shared_ptr<Texture> now = AtlasDatabase::Instance->GetAtlasTexture(atlases[i]);
        // Either the old texture is gone or the same one is handed out again. What fails is an old
        // texture still held somewhere while a new one is in use, which would be two for one
        // atlas.
        EXPECT_TRUE(now && (earlier[i].expired() || earlier[i].lock() == now)) << atlases[i];
    }
}

TEST_F(Hud, AnIdleMapDrawsTenFramesASecondAndLaysNothingOut) {
    game.Driver.Drag({270, 500}, {270, 450});
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    // Eight seconds at the driver's rate let the map come to rest before the layouts are counted.
    game.Driver.Frames(8 * Drive::Driver::FramesPerSecond);
    const int layouts = Canvas::Instance().LayoutCount();
    game.Driver.Frames(2 * Drive::Driver::FramesPerSecond);
    EXPECT_EQ(Application::TargetFrameRate(), 10);
    EXPECT_FALSE(Scene::Instance().IsAnimating());
    // The count has to stand still over two more seconds: a single element that asks for layout on
    // an idle map shows up here.
    EXPECT_EQ(Canvas::Instance().LayoutCount(), layouts);

    game.Driver.Tap("ActionMenu/BuildButton");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST_F(Hud, AMapLeftAloneFromTheStartIdlesAndEveryWindowOrTouchWakesItForAWhile) {
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    game.Driver.Frames(5 * Drive::Driver::FramesPerSecond);
    EXPECT_EQ(Application::TargetFrameRate(), 10);

    // Opened from code, with no touch, so it is the window itself that raises the rate to 60. The
    // rate falls again although the window stays open.
    ui.ShowUpgradeMenu();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    game.Driver.Frames(5 * Drive::Driver::FramesPerSecond);
    EXPECT_EQ(Application::TargetFrameRate(), 10);

    // A touch on the window rather than the world.
    game.Driver.Drag({270, 600}, {270, 500});
    // Shows that the drag went to the window; had it closed, the touch would have counted for the
    // world.
    EXPECT_TRUE(Sandbox::IsShown("UpgradeMenu"));
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST_F(Hud, TheBoostsBarCatchesUpWithWhatHappenedWhileItWasHidden) {
    Inventory& inventory = Client::Instance().Inventory;
    // Hides the bar, so the boost starts at a time when the bar cannot follow it.
    ui.ShowPauseMenu();
    inventory.AddItem(ItemDatabase::Instance().GetDefinitionById("TapBoost"), 1, false);
    inventory.UseItem(inventory.GetItemInfo("TapBoost"));
    game.Driver.Back();
    EXPECT_TRUE(Sandbox::IsShown("Boost: TapBoost"));

    ui.ShowPauseMenu();
    // Goes two seconds past the end of the boost: with 60 seconds left, the clock moves by 62.
    game.Driver.Advance(static_cast<double>(inventory.GetBoostTimeRemainingInSeconds("TapBoost") + 2));
    game.ReturnToHud();
    EXPECT_FALSE(Sandbox::IsShown("Boost: TapBoost"));
}

TEST_F(Hud, ToastsPlayOneAfterAnother) {
    // Clears toasts left from the start of the game, which would otherwise play before these.
    ui.InfoToast->Reset();
    ui.InfoToast->AddToast("Title", "first");
    ui.InfoToast->AddToast("Title", "second");
    // The first toast shows at once, without a frame in between, and the second has to wait for
    // it.
    EXPECT_EQ(Sandbox::TextOf("InfoToast/Content"), "first");
    EXPECT_TRUE(game.Driver.RunUntil([] { return Sandbox::TextOf("InfoToast/Content") == "second"; }));
    EXPECT_TRUE(game.Driver.RunUntil([&] { return !ui.InfoToast->IsActive(); }));
}

// The news of a research comes before the news that it brought about.
TEST_F(Hud, ToastsComeInTheOrderOfWhatHappened) {
    // Looks for a first level that names this research as its requirement, so that completing it
    // has something to unlock.
    const auto unlocksAnother = [](const Def<UpgradeDefinition>& research) {
        return std::ranges::any_of(UpgradeDatabase::Instance().GetAllDefinitions(),
            [&research](const auto& other) { return other->Level == 1 && other->RequiredUpgrade == research->Id; });
    };
    const auto& all = UpgradeDatabase::Instance().GetAllDefinitions();
    // A research that the player already has is passed over.
    const auto research = std::ranges::find_if(all, [&](const Def<UpgradeDefinition>& each) {
        return !Client::Instance().Upgrades.ResearchedUpgrades.contains(each->Id) && unlocksAnother(each);
    });
    ASSERT_NE(research, all.end());
    ui.InfoToast->Reset();

    // The event is raised without doing the research, so both toasts have to come from those who
    // listen for it.
    EventManager::Instance().Raise(ResearchCompletedEvent{.Definition = *research});
    EXPECT_EQ(Sandbox::TextOf("InfoToast/Title"), Localize("Toast ResearchComplete"));
    EXPECT_EQ(Sandbox::TextOf("InfoToast/Content"), (*research)->LocalizedName());
    EXPECT_TRUE(
        game.Driver.RunUntil([] { return Sandbox::TextOf("InfoToast/Title") == Localize("Toast ResearchUnlocked"); }));
}

// A toast covers no window: it waits for the bare map, and news that waited too long is dropped.
TEST_F(Hud, ToastsPlayOnlyOverTheMapAndWhileTheyAreNews) {
    ui.InfoToast->Reset();
    ui.InfoToast->AddToast("Title", "cut short");
    // A few frames let the toast begin, so that the menu interrupts it in the middle of its play.
    game.Driver.Frames(5);
    ui.ShowPauseMenu();
    ui.InfoToast->AddToast("Title", "later");
    game.Driver.Frames(5);
    EXPECT_FALSE(Sandbox::IsShown("InfoToast"));
    game.Driver.Back();
    // An interrupted toast is not lost: it returns before the one that was added after it.
    EXPECT_EQ(Sandbox::TextOf("InfoToast/Content"), "cut short");
    EXPECT_TRUE(game.Driver.RunUntil([] { return Sandbox::TextOf("InfoToast/Content") == "later"; }));
    EXPECT_TRUE(game.Driver.RunUntil([&] { return !ui.InfoToast->IsActive(); }));

    ui.ShowPauseMenu();
    ui.InfoToast->AddToast("Title", "stale");
    // A minute behind the menu is long enough for the toast to be dropped.
    game.Driver.Advance(60);
    game.Driver.Back();
    // Gives a toast that was wrongly kept the time to appear.
    game.Driver.Frames(5);
    EXPECT_FALSE(Sandbox::IsShown("InfoToast"));
}

// What the HUD and the guide show over the map, as the player sees it: every named part of them. A window of the HUD
// spans the screen, and its bars lie within it.
std::vector<InspectedObject> mapPanelParts() {
    UIManager& ui = *UIManager::Instance;
    std::vector<const SceneObject*> hud;
    // Collects the roots of the HUD windows, against which the visible objects are sorted below.
    for (const UIManager::WindowEntry& window : ui.Windows())
        if (window.Layer == UIManager::WindowLayer::Hud)
            hud.push_back(&window.Window->Object());
    // The checklist may be absent, which leaves a null here; the test in isIn skips it.
    const SceneObject* guide[] = {&ui.TutorialMessage->Object(), Inspector::Find("TutorialProgressView")};
    std::vector<InspectedObject> parts;
    for (const InspectedObject& each : Inspector::VisibleObjects()) {
        const auto isIn = [&each](const SceneObject* panel) { return panel && each.Object->IsWithin(*panel); };
        // The guide's panels count themselves along with their parts. The root of a HUD window is
        // left out, because its rect spans the screen and would meet a toast anywhere.
        if (std::ranges::any_of(guide, isIn) ||
            (std::ranges::any_of(hud, isIn) && std::ranges::find(hud, each.Object) == hud.end()))
            parts.push_back(each);
    }
    return parts;
}

using ToastsOverTheMap = testing::TestWithParam<int>;

// Wherever the map's bars and the guide stand, a toast shows and keeps clear of them from its first frame to its last,
// also of a bar that opens while it plays. Set OSTREL_SHOTS to a folder to keep a picture of each.
TEST_P(ToastsOverTheMap, KeepClearOfEveryBarAndBox) {
    // One scene to play a toast over. The set function prepares it before the toast is added, and
    // meanwhile runs half a second into the toast, doing nothing unless a case gives its own.
    struct Case {
        const char* scene;
        Sandbox::Tutorial tutorial;
        std::function<void(Sandbox&)> set;
        // Once the toast is in place.
        std::function<void()> meanwhile = [] {};
    };
    // Gives and uses three boosts, so that the bar has several entries at once. The parameter is
    // there only to fit the set function.
    const auto boosts = [](Sandbox&) {
        Inventory& inventory = Client::Instance().Inventory;
        for (const char* id : {"ProductionBoost", "ResearchBoost", "ScoutBoost"}) {
            inventory.AddItem(ItemDatabase::Instance().GetDefinitionById(id), 1, false);
            inventory.UseItem(inventory.GetItemInfo(id));
        }
    };
    const Case cases[] = {
        {"the bare map", Sandbox::Tutorial::Skipped, [](Sandbox&) {}},
        {"the deploy bar", Sandbox::Tutorial::Skipped,
            [](Sandbox& game) {
                // The deploy bar comes up by choosing a building, so the menu has to be opened
                // first.
                UIManager::Instance->ShowBuildMenu();
                game.Driver.Tap("BuildMenu/Build: House1");
            }},
        {"the demolition bar", Sandbox::Tutorial::Skipped, [](Sandbox&) { UIManager::Instance->SelectDeleteButton(); }},
        {"running boosts", Sandbox::Tutorial::Skipped, boosts},
        {"the guide and its checklist", Sandbox::Tutorial::Running, [](Sandbox&) {}},
        {"a bar that opens under it", Sandbox::Tutorial::Skipped, [](Sandbox&) {},
            [] { UIManager::Instance->SelectDeleteButton(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new game for each case, so no bar or toast carries over. The width stays at 540 while
        // the parameter gives the height.
        Sandbox game(c.tutorial, 540, GetParam());
        c.set(game);
        // Lets the bars settle, so that the toast is placed against where they really stand.
        game.Driver.Frames(30);
        InfoToast& toast = *UIManager::Instance->InfoToast;
        toast.AddToast("Structure unlocked", "Warehouse");
        int frames = 0;
        std::string covered;
        // Runs as long as the toast does. If it never starts, the loop is skipped and frames stays
        // at zero, which the last check catches.
        for (; toast.IsActive(); ++frames) {
            // Runs before the rects are read, so a bar that opens here is already looked for in
            // the same frame.
            if (frames == Drive::Driver::FramesPerSecond / 2)
                c.meanwhile();
            // Read again in each frame, as are the parts, because both the banner and the bars can
            // move or appear while the toast plays.
            const Rect banner = toast.Banner->ScreenRect();
            for (const InspectedObject& part : mapPanelParts())
                if (covered.empty() && !banner.Intersection(part.Rect).IsEmpty())
                    covered = part.Path + " in frame " + std::to_string(frames);
            // One picture for each scene and height, taken a second in. Without the variable
            // getenv gives null and nothing is written.
            if (const char* folder = std::getenv("OSTREL_SHOTS"); folder && frames == Drive::Driver::FramesPerSecond)
                game.Driver.Shot(
                    std::string(folder) + "/Toast over " + c.scene + "-" + std::to_string(GetParam()) + ".png");
            game.Driver.Frames(1);
        }
        EXPECT_EQ(covered, "") << "the toast lies over it";
        // A toast that never played would cover nothing and pass the check above, so it also has
        // to last for more than a second.
        EXPECT_GT(frames, Drive::Driver::FramesPerSecond) << "the toast did not play";
    }
}

// Runs all the scenes on a shorter and a taller screen, since the room between the bars changes
// with the height.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, ToastsOverTheMap, testing::Values(960, 1200));

// A list opens at its top, whoever scrolled it before.
// What each window does as it closes runs in the closers' order, which is not the order in which the windows lie.
TEST_F(Hud, WindowsCloseInTheirOwnOrder) {
    // The probes outlive the test, and the windows close again as the game ends.
    const auto closed = std::make_shared<std::vector<std::string>>();
    // Writes down its window's name when that window is disabled, which turns the closing into a
    // list that can be compared. The name is a view, so the text behind it has to outlive the
    // probe.
    struct Probe : Component {
        Probe(std::shared_ptr<std::vector<std::string>> closed, std::string_view name)
            : closed(std::move(closed)), name(name) {}
        void OnDisable() override { closed->emplace_back(name); }
        std::shared_ptr<std::vector<std::string>> closed;
        std::string_view name;
    };
    // As a popup it leaves the action menu and the resource bar open beneath it, which gives three
    // windows to close.
    ui.ShowDomainRequiredDialog(/*isPopup=*/true);
    game.Driver.Frames(2);
    // Probes go only on windows that are open now; the others have nothing to close.
    for (const UIManager::WindowEntry& window : ui.Windows())
        if (window.Window->IsActiveSelf())
            window.Window->Object().Add<Probe>(closed, window.Name);

    // Closes the action menu as well before showing it again, which is why its name is in the
    // list.
    ui.ShowActionMenu();
    EXPECT_THAT(*closed, testing::ElementsAre("ActionMenu", "DomainRequiredDialog", "ResourceBar"));

    // All of them at once, as no player could open them, so that each one's place counts.
    const auto everyOne = std::make_shared<std::vector<std::string>>();
    // Some windows still carry a probe from the first round, but that one writes to the other
    // list, so this list holds each window once.
    for (const UIManager::WindowEntry& window : ui.Windows()) {
        // Modal windows are left out here, and so they are missing from the expected names.
        if (window.Layer != UIManager::WindowLayer::Modal) {
            window.Window->SetActive(true);
            window.Window->Object().Add<Probe>(everyOne, window.Name);
        }
    }
    ui.ShowActionMenu();
    // ElementsAre wants the same names in the same order with none left over, so a window added to
    // or moved among the closers has to be entered here at its place.
    EXPECT_THAT(*everyOne,
        testing::ElementsAre("ActionMenu", "BuildMenu", "DeployMenu", "UpgradeMenu", "EnemyInfoDialog",
            "FriendlyTribeInfoDialog", "BattleResultDialog", "BuildingInfoDialog", "ScoutingDialog",
            "DomainRequiredDialog", "ResourceBar", "ResourceScreen", "TradingScreen", "CheatMenu", "PauseMenu",
            "AchievementsMenu", "RelicsMenu", "HelpMenu", "StoreMenu", "ItemInfoDialog", "LootResultsDialog",
            "RuinsDialog", "WorldMapDialog", "RelicInfoDialog", "GameResultDialog", "RateUsDialog",
            "MonthlyRewardsDialog", "UpsellDialog", "LimitedTimeOfferDialog", "BuildingManagementScreen",
            "OstrelProgressionScreen", "LeaderStatsDialog", "MapObjectivesDialog", "InboxDialog"));
}

TEST_F(Hud, ListsOpenAtTheirTop) {
    // Research fills the lists with enough rows to scroll.
    for (const Def<UpgradeDefinition>& research : UpgradeDatabase::Instance().GetAllDefinitions())
        if (research->Level < 3)
            Sandbox::Research(research->Id);
    const std::array<std::function<void()>, 3> openers{
        [this] { ui.ShowBuildMenu(); }, [this] { ui.ShowUpgradeMenu(); }, [this] { ui.ShowRelicsMenu(); }};
    for (const std::function<void()>& open : openers) {
        open();
        game.Driver.Frames(5);
        std::vector<ScrollView*> lists;
        // A list that fits its view has a range of zero and stays at its top whatever happens, so
        // it would prove nothing.
        for (ScrollView* list : Scene::Instance().Root().GetAllInChildren<ScrollView>())
            if (list->IsActive() && list->Range() > 0)
                lists.push_back(list);
        // Without a list to scroll, the loops below would pass without checking anything.
        ASSERT_FALSE(lists.empty());
        for (ScrollView* list : lists)
            list->SetPosition(list->Range());
        game.ReturnToHud();
        // The lists are the same objects as before, because a window is hidden and shown again. No
        // frame runs before the check, so the position must be right as soon as the window opens.
        open();
        for (ScrollView* list : lists)
            EXPECT_EQ(list->Position(), 0) << list->Object().Path();
        game.ReturnToHud();
    }
}

TEST_F(Hud, SettingsAreKeptAndHelpLeadsBackToThem) {
    game.Driver.Tap("SettingsButton");
    PauseMenu& menu = *ui.PauseMenu;
    // Ties each slider to the key under which its value is kept, so that the screen and the stored
    // settings can be checked in one loop.
    const std::tuple<Slider*, const char*> volumes[] = {{menu.SoundSlider, "SoundVolume"},
        {menu.MusicSlider, "MusicVolume"}, {menu.NatureSoundsSlider, "NatureVolume"}};
    // Changed as a finger would, but with no frame after it: the frame loop saves whatever has changed by itself,
    // and what is under test is that leaving the menu writes the settings down.
    for (const auto& [slider, key] : volumes) {
        EXPECT_EQ(slider->Value(), 0) << key;
        slider->OnChange(-25);
    }
    menu.NotificationToggle->OnChange(false);
    ui.ShowHelpMenu();
    // Reads the settings back from where they are stored, so a value that was changed but never
    // written down does not pass.
    Preferences::Load();
    for (const auto& [slider, key] : volumes)
        EXPECT_EQ(Preferences::GetFloat(key), -25) << key;
    // The default is 1, so a missing entry fails instead of looking like a setting that was
    // switched off.
    EXPECT_EQ(Preferences::GetInt("NotificationsEnabled", 1), 0);

    // Back from the help leads to the settings, and the sliders must show the saved values there.
    game.Driver.Back();
    EXPECT_TRUE(Sandbox::IsShown("PauseMenu"));
    for (const auto& [slider, key] : volumes)
        EXPECT_EQ(slider->Value(), -25) << key;
    EXPECT_FALSE(menu.NotificationToggle->IsOn());

    // The player's id has to stand in percent-encoded form right before the body of the mail.
    EXPECT_THAT(UIManager::SupportMailAddress(),
        testing::HasSubstr(
            Text::Format("%20%5BPlayer%20Id%3A%20{0}%5D&body=%0A%0A", Client::Instance().GetPlayerId())));
}

TEST_F(Hud, AnItemAndItsOffersEachOpenOverTheOther) {
    ui.ShowUpsellDialogForItem(CategoryTypes::Boosts, ItemDatabase::Instance().GetDefinitionById("MapReveal"));
    ui.ShowItemInfoDialog(ItemDatabase::Instance().GetDefinitionById("MapReveal"));
    // The item was opened last and lies on top, so its button can be tapped; closing it leaves the
    // offers open.
    game.Driver.Tap("ItemInfoDialog/CloseButton");
    EXPECT_FALSE(Sandbox::IsShown("ItemInfoDialog"));

    ui.ShowItemInfoDialog(ItemDatabase::Instance().GetDefinitionById("MapReveal"));
    // The offers are already open, now beneath the item. Showing them again has to bring them to
    // the front, or the tap on their button would not reach it.
    ui.ShowPremiumCurrencyUpsell();
    game.Driver.Tap("UpsellDialog/CloseButton");
    EXPECT_TRUE(Sandbox::IsShown("ItemInfoDialog"));
}

TEST(TutorialReward, OutlastsTheBackKeyAndItsButtonStartsTheNextTutorial) {
    Sandbox game(Sandbox::Tutorial::Running);
    TutorialManager& tutorial = TutorialManager::Instance();
    UIManager::Instance->ShowBuildMenu();
    tutorial.StartTutorial(*TutorialDatabase::Instance().GetDefinitionByIdAndPart("Workers", 4));
    game.Driver.Wait("LootResultsDialog");

    // The reward has to stay: if the back key closed it, the next tap would find no button.
    game.Driver.Back();
    game.Driver.Tap("LootResultsDialog/OkayButton");
    EXPECT_FALSE(Sandbox::IsShown("LootResultsDialog"));
    // The next tutorial shows itself by the research that it highlights.
    EXPECT_EQ(tutorial.GetHighlight("Research"), "Scouting1");
}

// The guide speaks of the island in play, and leaves with it.
TEST(TutorialGuide, LeavesWithTheCampaign) {
    Sandbox game(Sandbox::Tutorial::Running);
    UIManager& ui = *UIManager::Instance;
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [&ui] { ui.ShowGameResultDialog(); }, [&ui] { ui.ShowOstrelProgressionScreen(0); }}) {
        game.ReturnToHud();
        // Shown by hand in each pass, since the pass before has just hidden it and the check would
        // otherwise prove nothing.
        ui.TutorialMessage->SetActive(true);
        open();
        game.Driver.Frames(5);
        EXPECT_FALSE(Sandbox::IsShown("TutorialMessage"));
    }
}

TEST(LayoutComponents, AnElementFitsItsParentAndTakesTouchesOnlyInsideItsShapes) {
    // The two shapes work as alternatives: no point is both left of 10 and right of 100, so a
    // filter that wanted both would take no touch at all.
    const RaycastShapeFilter::Shape left = [](glm::vec2 point) { return point.x < 10; };
    const RaycastShapeFilter::Shape right = [](glm::vec2 point) { return point.x > 100; };
    Element* area = nullptr;
    // The first argument is added to the parent's size: 100 by 100 with (20, 0) gives 120 by 100.
    Node child = Node()
                     .With<FitToParent>(glm::vec2(20, 0))
                     .With<ButtonHitArea>()
                     .With<RaycastShapeFilter>(std::vector{left, right});
    Canvas::Instance().AddLayer(Stack(Stack(child.As(BIND(area))).Size(100).Anchor(Align::Center, Align::Center)));
    // The layout needs one step before the element's size and rect can be read.
    Application::Step();

    EXPECT_EQ(area->Size(), glm::vec2(120, 100));
    const Rect rect = area->ScreenRect();
    // The middle lies at 60 of 120, between the two shapes, so the touch passes through.
    EXPECT_FALSE(Canvas::Instance().Blocks({rect.X + rect.Width / 2, rect.Y + 5}));
    // Three from the right edge is 117, which the right shape takes.
    EXPECT_TRUE(Canvas::Instance().Blocks({rect.X + rect.Width - 3, rect.Y + 5}));
}

} // namespace
} // namespace Game
