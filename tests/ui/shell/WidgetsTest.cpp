/*
 * Checks the shell's small widgets, popups and dialogs by putting them straight on the canvas,
 * without the rest of the game's interface. Most tests follow one path: show makes a widget in a
 * layer of its own, hold or a direct write changes the inventory, tap and settle run input and
 * frames, and the test reads the widget's fields. Callbacks made by note leave their trace in one
 * string, so their order can be checked along with the fact that they ran. The scene and canvas
 * are shared by all the tests, so the fixture clears the scene at the end of each.
 */
#include "core/services/DialogBase.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Inspector.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Scene.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "support/Paths.h"
#include "support/game/BackKeyRouter.h"
#include "support/model/WorldTest.h"
#include "ui/shell/Window.h"
#include "ui/shell/popups/GenericDialog.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/CostArea.h"
#include "ui/shell/widgets/LiveProductionWidget.h"
#include "ui/shell/widgets/TabArea.h"

namespace Game {
namespace {

// The model on a small island, for prices that depend on what stands on it.
class WidgetsTest : public WorldTest {
protected:
    WidgetsTest() {
        Fonts::SetFolder(Paths::Build("assets/fonts"));
        BackKeyRouter::AddToScene();
    }
    // This body runs before the destructor of WorldTest, so the widgets are gone while the model
    // they show still exists.
    ~WidgetsTest() override { Scene::Instance().Clear(); }

    // The canvas keeps the widget, and the reference returned is good only until the scene is
    // cleared.
    template <class T, class... Arguments>
    static T& show(Arguments&&... arguments) {
        return *Canvas::Instance().AddLayer(Make<T>(std::forward<Arguments>(arguments)...)).template Get<T>();
    }

    // Twenty frames are enough for the dialog animations used here to finish; the transition test
    // relies on that.
    static void settle() {
        for (int frame = 0; frame < 20; ++frame) {
            Application::Step();
        }
    }

    // Frames are run first so that the object has its place before its point is read, and again
    // afterwards so that the tap is handled. A missing object ends only this helper, and the
    // calling test goes on.
    static void tap(std::string_view name) {
        settle();
        // As a player does, it waits for a window that has just come up.
        while (Canvas::Instance().IsHoldingTaps())
            Application::Step();
        SceneObject* object = Inspector::Find(name);
        ASSERT_TRUE(object) << name;
        Input::Press(0, Inspector::TouchPoint(*object));
        Input::Release(0, Inspector::TouchPoint(*object));
        settle();
    }

    static Def<ResourceDefinition> resource(const std::string& id) {
        return ResourceDatabase::Instance().GetDefinitionById(id);
    }

    // The event is what makes widgets on screen refresh. Tests that want the stock to change
    // unnoticed write to the inventory directly instead.
    void hold(const std::string& id, int64_t amount) {
        inventory.GetResourceInfo(id).SetOverageValue(amount);
        EventManager::Instance().Raise(ResourceChangedEvent{});
    }

    // Keeps only the pointer, so the text must outlive the callback, as a string literal does.
    Action note(const char* what) {
        return [this, what] { notes += what; };
    }

    std::string notes;
};

TEST_F(WidgetsTest, AmountsAreShortenedAndFollowTheInventoryOnlyWhileShown) {
    ResourceWidget& pair = show<ResourceWidget>();
    pair.SetValues(1234, 10'000);
    EXPECT_EQ(pair.Amount->Text(), "1234/10K");
    pair.SetValues(-15'000, 10'000);
    EXPECT_EQ(pair.Amount->Text(), "-15K/10K");

    LiveResourceWidget& live = show<LiveResourceWidget>(AmountStyle{.ShowMax = false});
    hold("Wood", 0);
    EXPECT_EQ(live.Amount->Text(), "");
    live.SetResource(resource("Wood"));
    EXPECT_EQ(live.Amount->Text(), "0");
    hold("Wood", 7);
    // The widget is hidden before the stock goes from 7 to 9, so it must still read 7.
    live.SetActive(false);
    hold("Wood", 9);
    EXPECT_EQ(live.Amount->Text(), "7");
}

TEST_F(WidgetsTest, TheBuildBarShowsWhatBuildingChargesUnderEveryReduction) {
    // Uneven fractions make it likely that a price does not come out whole, so a difference in
    // rounding between the bar and the actual charge would show.
    Reload("OstrelUpgrades", R"([{"Id": 1, "IdName": "ReduceTownHallCost", "Active": true, "Amount": 0.042},
        {"Id": 2, "IdName": "ReduceBuildingCost", "Active": true, "Amount": 0.033}])");
    struct Case {
        int levels;
        const char* structure;
        int count;
    };
    // Sites for town halls lie at 2, 7, 12 and so on in both directions, which leaves four tiles
    // between neighbours.
    std::vector<TerrainEntity*> hallSites;
    for (int y = 2; y < Side; y += 5)
        for (int x = 2; x < Side; x += 5)
            hallSites.push_back(&Tile(x, y));
    // Searched afresh for each case, because the structures of earlier cases stay on the island
    // and take up tiles.
    const auto freeSites = [&](const StructureDefinition& structure) {
        std::vector<TerrainEntity*> sites;
        for (TerrainEntity* tile : structure.IsTownHall() ? hallSites : terrain.GetTerrainCollection())
            if (!tile->InUse() && structure.IsValidForDomain(tile->DomainId))
                sites.push_back(tile);
        return sites;
    };

    CostArea& bar = show<CostArea>();
    // The cases build on one another: what one puts up still stands when the next asks for its
    // price, so changing their order changes the figures.
    for (const Case c : {Case{0, "TownHall1", 1}, {0, "TownHall1", 2}, {0, "House1", 3}, {1, "TownHall1", 2},
             {1, "House1", 2}, {3, "TownHall1", 3}, {3, "House1", 1}, {6, "TownHall1", 2}}) {
        std::vector<int> bought;
        for (int level = 0; level < c.levels; ++level)
            bought.insert(bought.end(), {1, 2});
        Bought(bought);
        const Def<StructureDefinition> structure = Structure(c.structure);
        bar.SetCostFromStructure(structure, 0);
        bar.SetPurchaseCount(c.count);
        const std::vector<ResourceCost> price = entities.GetBuildPrice(*structure, c.count);
        ASSERT_EQ(bar.Widgets().size(), price.size());
        // The stock is set to exactly what the bar shows. A charge above that would make a
        // purchase below fail, and a charge under it would leave something over, so the two checks
        // together pin the price from both sides.
        for (size_t i = 0; i < price.size(); ++i) {
            EXPECT_EQ(bar.Widgets()[i]->TotalCost(), price[i].Cost) << c.structure << " x" << c.count;
            Hold(price[i].Resource->Id, bar.Widgets()[i]->TotalCost());
        }
        ASSERT_TRUE(inventory.HasResources(price, 0));
        for (LiveCostWidget* line : bar.Widgets()) {
            line->ForceUpdateView();
            EXPECT_TRUE(line->CanAffordCost) << line->Object().Name;
        }

        const std::vector<TerrainEntity*> sites = freeSites(*structure);
        ASSERT_GE(sites.size(), static_cast<size_t>(c.count));
        // Structures are bought one at a time, so the price shown for the whole count must equal
        // the sum of the single charges, even where each one built alters the price of the next.
        for (int i = 0; i < c.count; ++i)
            EXPECT_TRUE(entities.TryAttachStructureToTerrain(*sites[i], structure)) << c.structure << " #" << i;
        for (const ResourceCost& line : price)
            EXPECT_EQ(Held(line.Resource->Id), 0) << "charged less than shown for " << c.structure;
    }
}

TEST_F(WidgetsTest, APriceTurnsItsFiguresRedWhileItCannotBePaid) {
    CostArea& area = show<CostArea>();
    // An area without any costs counts as affordable.
    EXPECT_TRUE(area.CanAffordCost());
    hold("Wood", 49);
    area.SetCostFromList({{resource("Wood"), 50}});
    LiveCostWidget& line = *Inspector::Find("CostArea/CostWidget: Wood")->Get<LiveCostWidget>();
    EXPECT_EQ(line.Amount->Text(), "49/50");
    EXPECT_EQ(line.Amount->Color, Palette::Red);
    EXPECT_FALSE(line.Amount->Style().Bold);
    EXPECT_EQ(line.Icon->Tint, Color::White) << "a short cost keeps its icon";

    hold("Wood", 50);
    EXPECT_EQ(line.Amount->Color, Color::Black);
    // The count does not multiply a list of costs: three purchases still read 50/50, not 50/150.
    area.SetPurchaseCount(3);
    EXPECT_EQ(line.Amount->Text(), "50/50") << "a list is shown as it was given";

    inventory.GetResourceInfo("Wood").SetOverageValue(49);
    // The area asks the inventory at the moment of the call, so it is right even while its lines
    // still show the old stock.
    EXPECT_FALSE(area.CanAffordCost()) << "without an event";

    LiveCostWidget& marked = show<LiveCostWidget>(CostStyle{.UseCannotAffordEffect = true});
    // The stock is still 49 from the write above, so this line is short from the start.
    marked.SetCost({resource("Wood"), 50});
    EXPECT_TRUE(marked.Amount->Style().Bold);
    EXPECT_EQ(marked.Icon->Tint, Palette::Red);
    hold("Wood", 50);
    EXPECT_FALSE(marked.Amount->Style().Bold);
    EXPECT_EQ(marked.Icon->Tint, Color::White);
}

TEST_F(WidgetsTest, ProductionShowsItsSignByFormatAndColour) {
    Reload("Localization-EN", R"([{"Id": "Format Resources Increased Per Second", "Text": "+{0}/s"},
        {"Id": "Format Resources Decreased Per Second", "Text": "-{0}/s"},
        {"Id": "Format Resources Increased Per Second No Suffix", "Text": "+{0}"}])");
    auto& net = show<LiveProductionWidget>();
    auto& total =
        show<LiveProductionWidget>(ProductionStyle{.ShowPerSecondSuffix = false, .ShowProductionTotal = true});
    net.SetResource(resource("Wood"));
    total.SetResource(resource("Wood"));
    // Zero takes the format for an increase, plus sign included.
    EXPECT_EQ(net.ProductionAmount->Text(), "+0/s");

    inventory.GetResourceInfo("Wood").Production = -3;
    inventory.GetResourceInfo("Wood").TotalProduction = 5;
    EventManager::Instance().Raise(ResourceChangedEvent{});
    // The minus comes from the format, so the figure filled in must be 3 without its sign, or the
    // text would read --3/s.
    EXPECT_EQ(net.ProductionAmount->Text(), "-3/s");
    EXPECT_EQ(net.ProductionAmount->Color, Palette::Red);
    EXPECT_EQ(total.ProductionAmount->Text(), "+5");
}

class Shop : public Window {
public:
    TabArea* Tabs = nullptr;
    ScrollView* List = nullptr;
    SceneObject* FruitArea = nullptr;
    SceneObject* ToolArea = nullptr;

private:
    Node layout() override {
        // BIND fills the public pointers as the tree is built; until then they are null. The two
        // areas are 3000 high each so that the list has room to scroll.
        return Theme::Menu("Shop", {},
            Make<TabArea>(
                Make<TabView>().Named("Fruit"), Make<TabView>().Named("Tools"), Make<TabView>().Named("Empty"))
                .As(BIND(Tabs)),
            Theme::ScrollArea(Column(Stack(BIND(FruitArea)).Height(3000), Stack(BIND(ToolArea)).Height(3000)))
                .As(BIND(List)));
    }
    void OnBackKey() override { SetActive(false); }
};

TEST_F(WidgetsTest, OnlyThePlayersTabIsAnnouncedAndRewindsTheList) {
    EventLog<TabSelectedEvent> selected;
    Shop& shop = show<Shop>();
    TabArea& area = *shop.Tabs;
    area.ScrollRect = shop.List;
    for (TabView* tab : area.Tabs) {
        tab->SetData("Tab", "", area.SelectedTabHeight, area.DeselectedTabHeight);
    }
    // The third tab is given no content, and ShowActiveTabs therefore leaves it hidden.
    area.Tabs[0]->AddLinkedContent(shop.FruitArea);
    area.Tabs[1]->AddLinkedContent(shop.ToolArea);
    area.ShowActiveTabs();
    area.SelectFirstTab(area.Tabs[0]);
    EXPECT_FALSE(Inspector::Find("Empty"));
    EXPECT_FALSE(shop.ToolArea->IsActive());

    shop.List->SetPosition(500);
    tap("Shop/Tools");
    // One event in all means that SelectFirstTab above announced nothing and only the tap did.
    ASSERT_EQ(selected.Events.size(), 1u);
    EXPECT_EQ(selected.Events[0].TabName, "Tools");
    EXPECT_TRUE(shop.ToolArea->IsActive() && !shop.FruitArea->IsActive());
    EXPECT_EQ(shop.List->Position(), 0);
    EXPECT_EQ(area.Tabs[1]->Background->Size().y - area.Tabs[0]->Background->Size().y, 16);
}

TEST_F(WidgetsTest, TheBackKeyClosesAWindowThatAllowsIt) {
    Shop& shop = show<Shop>();
    // The refused press comes first, since the window must still be open for the second.
    for (const bool allowed : {false, true}) {
        shop.IsBackButtonEnabled = allowed;
        Input::PressBackKey();
        settle();
        EXPECT_EQ(shop.IsActive(), !allowed);
    }
}

TEST_F(WidgetsTest, ThePopupRunsTheCallbacksOfItsLatestContent) {
    GenericDialog& popup = show<GenericDialog>();
    popup.SetData("Sure?", "Really", "Yes", note("okay "), note("close "));
    tap("ConfirmButton");
    tap("GenericDialog/CloseButton");
    EXPECT_EQ(notes, "okay close ");
    EXPECT_FALSE(popup.IsActive());

    popup.SetActive(true);
    // The callback replaces the content it belongs to and then reads its own capture, so the popup
    // must keep it alive until it returns. The long string lives on the heap, where using it after
    // its destruction is more likely to be noticed.
    popup.SetData("Note", "Read", "Okay", [&, next = std::string("A text too long for a short string")] {
        popup.SetData("Wait", "", "", note("never"));
        notes = next;
    });
    tap("ConfirmButton");
    EXPECT_EQ(notes, "A text too long for a short string");
    // The buttons are asked for their own state, as they would count as inactive anyway inside a
    // hidden popup.
    EXPECT_FALSE(popup.IsActive() || popup.CloseButton->IsActiveSelf() || popup.ConfirmButton->IsActiveSelf());

    popup.SetActive(true);
    popup.SetDataWithNoCloseButton("Update", "Now", "Go", note("!"));
    tap("ConfirmButton");
    EXPECT_TRUE(notes.ends_with("string!"));
    EXPECT_TRUE(popup.TopRightEdge->IsActive() && !popup.CloseButton->IsActive());
}

TEST_F(WidgetsTest, ASwitchedOffButtonDimsItsCaptionAndIgnoresTaps) {
    // The name of the variable matters: the tap below finds the button as "Buy".
    JuicyButton* Buy = nullptr;
    Label* Price = nullptr;
    Canvas::Instance().AddLayer(Stack(Theme::GoldButton(BIND(Price), note("bought")).As(BIND(Buy))));
    // Off comes first, so that the empty notes prove the tap was ignored before the second one
    // adds its word.
    for (const bool on : {false, true}) {
        Buy->SetInteractable(on);
        tap("Buy");
        EXPECT_EQ(Price->Color, Color::White.WithAlpha(on ? 1 : 0.5f));
        EXPECT_EQ(notes, on ? "bought" : "");
    }
}

class Letter : public Kivo::DialogWithHeader {
public:
    explicit Letter(bool animated) : animated(animated) {}

private:
    Node layout() override {
        Node dialog = Theme::Dialog(BIND(Header), {}).Hidden();
        return animated ? Kivo::WithDialogAnimation(std::move(dialog)) : std::move(dialog);
    }

    bool animated;
};

TEST_F(WidgetsTest, ADialogReportsTheEndOfEachTransition) {
    for (const bool animated : {false, true}) {
        notes.clear();
        Letter& letter = show<Letter>(animated);
        letter.Show(note("shown "));
        // Without animation the callback has run by the time Show returns; with it, nothing is
        // reported until frames have passed.
        EXPECT_EQ(notes.empty(), animated);
        settle();
        // The callback looks at the dialog itself, because the end may be reported only once the
        // dialog is inactive.
        letter.Hide([&] { notes += letter.IsActive() ? "too early" : "hidden"; });
        EXPECT_EQ(letter.IsActive(), animated);
        settle();
        EXPECT_EQ(notes, "shown hidden");
    }

    // The animation alone must switch its object off after the trigger, with no dialog class
    // around it to do so.
    SceneObject& plain = Canvas::Instance().AddLayer(Kivo::WithDialogAnimation(Node()));
    plain.Get<Animator>()->SetTrigger("Hide");
    settle();
    EXPECT_FALSE(plain.IsActive());
}

} // namespace
} // namespace Game
