/*
 * Holds what the store window keeps between openings: the nodes bound by its layout, the item
 * pools, and the rows made so far for each category. OnEnable refills the shelves from these, and
 * the two timer lists pick out the items that game updates must visit.
 */
#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

#include <map>

namespace Model {
// A scoped enum declared this way is already a complete type based on int, so it can serve as a
// field and a map key here.
enum class CategoryTypes;
struct ProcessGameUpdateEvent;
struct StorePurchaseAwardedEvent;
struct TutorialAdvancedEvent;
struct TutorialCompletedEvent;
} // namespace Model

namespace Game {

class LiveResourceWidget;
class StoreItem;
class TabArea;
class TabView;

// The store: every offer on sale, under four tabs.
class StoreMenu : public Window {
public:
    // These limits become grid columns and divide a card's position to find its row, so they must
    // stay above zero.
    static constexpr int MaxFreebiesPerRow = 2;
    static constexpr int MaxGemsPerRow = 2;
    static constexpr int MaxBoostsPerRow = 3;
    static constexpr int MaxBundlesPerRow = 1;
    static constexpr int MaxLimitedBundlesPerRow = 1;

    LiveResourceWidget* GemsResourceWidget = nullptr;
    // The member hides the type of the same name, hence the qualified type.
    Game::TabArea* TabArea = nullptr;
    TabView* FreebieTab = nullptr;
    TabView* GemsTab = nullptr;
    TabView* BoostsTab = nullptr;
    TabView* BundlesTab = nullptr;
    SceneObject* BouncingArrow = nullptr;

    SceneObject* FreebieArea = nullptr;
    SceneObject* GemsArea = nullptr;
    SceneObject* BoostsArea = nullptr;
    SceneObject* BundlesArea = nullptr;
    SceneObject* LimitedBundlesArea = nullptr;

    void OnClose();

private:
    // Where a category's offers go, and how its tab looks.
    struct Shelf {
        CategoryTypes Category;
        int MaxPerRow;
        SceneObject* Area;
        TabView* Tab;
        const char* TabCaptionKey;
        const char* TabIcon;
    };

    Node layout() override;
    void OnCreate() override;
    void OnEnable() override { populateList(); }
    void OnBackKey() override { OnClose(); }

    void populateList();
    void fillCategory(const Shelf& shelf);
    SceneObject& showRow(const Shelf& shelf, size_t index);
    void withdrawLimitedBundle();
    void updateTutorialArrow();

    void onGameUpdate(const ProcessGameUpdateEvent& e);
    void onPurchaseAwarded(const StorePurchaseAwardedEvent& e);
    void onTutorialAdvanced(const TutorialAdvancedEvent&) { updateTutorialArrow(); }
    void onTutorialCompleted(const TutorialCompletedEvent&) { updateTutorialArrow(); }

    ScrollView* shelves = nullptr;
    PooledList<StoreItem>* storeItemPool = nullptr;
    PooledList<StoreItem>* storeBundleItemPool = nullptr;
    // Rows are created when first needed, then hidden and reused; a row's index is its position in
    // the area.
    std::map<CategoryTypes, std::vector<SceneObject*>> storeItemAreas;
    // These pointers own nothing and hold only until the pools are next cleared.
    std::vector<StoreItem*> adItems;
    std::vector<StoreItem*> timedItems;
};

} // namespace Game
