/*
 * Builds the store window and refills it each time it is enabled. populateList empties the pools
 * and runs fillCategory for each category, which places the offers from Offers::OnSale in rows and
 * links the area to its tab. While the window is shown, game updates drive the countdowns, and a
 * limited bundle that expires or sells out is withdrawn without refilling the rest. The timer
 * lists point at pooled items, so they must be cleared together with the pools.
 */
#include "ui/dialogs/store/StoreMenu.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "model/goals/StoreManager.h"
#include "model/goals/TutorialManager.h"
#include "ui/dialogs/store/Offers.h"
#include "ui/dialogs/store/StoreItem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/ActionMenu.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveResourceWidget.h"
#include "ui/shell/widgets/TabArea.h"

namespace Game {
namespace {

Node area(const Binding& field, const char* bannerKey) {
    return Column(Theme::Banner(Key{bannerKey})).As(field).Gap(Theme::Gap);
}

// An item's shape is fixed when it is made, so tiles and bundles need a pool each. The list itself
// stays hidden, as items are shown in the rows they are added to.
Node pool(const Binding& field, StoreItem::Shape shape) {
    return ListOf<StoreItem>(Stack(), [shape] { return Make<StoreItem>(shape); }).As(field).Hidden();
}

} // namespace

Node StoreMenu::layout() {
    Node tabs = Make<Game::TabArea>(Make<TabView>().As(BIND(FreebieTab)), Make<TabView>().As(BIND(GemsTab)),
        Make<TabView>().As(BIND(BoostsTab)).Add(Theme::BouncingArrow().As(BIND(BouncingArrow))),
        Make<TabView>().As(BIND(BundlesTab)));
    Node areas =
        Column(area(BIND(FreebieArea), "Shop Category Freebies").Add(Theme::Body(Key{"Shop Ad Info"}).Centered()),
            area(BIND(LimitedBundlesArea), "Shop Category Limited Bundles"),
            area(BIND(BundlesArea), "Shop Category Bundles"), area(BIND(GemsArea), "Shop Category Gems"),
            area(BIND(BoostsArea), "Shop Category Boosts"));

    Node menu = Theme::Menu(Key{"Shop Title"}, OnTap(&StoreMenu::OnClose), Offers::Purse(BIND(GemsResourceWidget)),
        tabs.As(BIND(TabArea)), Theme::ScrollArea(areas.Gap(Theme::Gap)).As(BIND(shelves)).Named({}),
        pool(BIND(storeItemPool), StoreItem::Shape::Tile), pool(BIND(storeBundleItemPool), StoreItem::Shape::Bundle));
    // The bound fields are usable only after the nodes above have been built, so these settings
    // have to follow them.
    shelves->RewindsWhenShown = true;
    TabArea->ScrollRect = shelves;
    return menu;
}

void StoreMenu::OnCreate() {
    // No countdown is refreshed while the window is closed; OnEnable makes up for that by filling
    // everything again.
    ListenWhileShown(&StoreMenu::onGameUpdate);
    ListenWhileShown(&StoreMenu::onPurchaseAwarded);
    ListenWhileShown(&StoreMenu::onTutorialAdvanced);
    ListenWhileShown(&StoreMenu::onTutorialCompleted);
}

void StoreMenu::OnClose() {
    UIManager::Instance->ShowActionMenu();
}

void StoreMenu::populateList() {
    GemsResourceWidget->SetResource(Offers::Gem());
    storeItemPool->Clear();
    storeBundleItemPool->Clear();
    adItems.clear();
    timedItems.clear();
    updateTutorialArrow();

    using enum CategoryTypes;
    constexpr const char *BundlesKey = "Shop Category Bundles", *BundlesIcon = "Art/Shop/bundles_tab.png";
    // fillCategory only ever adds links, so the old ones go first. Otherwise a category that has
    // emptied since the last opening would stay linked to its tab.
    TabArea->ClearLinkedContent();
    fillCategory(
        {Freebies, MaxFreebiesPerRow, FreebieArea, FreebieTab, "Shop Category Freebies", "Art/Shop/freebies_tab.png"});
    // Both kinds of bundle share one tab, so they pass the same caption and icon and the second
    // call merely repeats the first.
    fillCategory({LimitedBundles, MaxLimitedBundlesPerRow, LimitedBundlesArea, BundlesTab, BundlesKey, BundlesIcon});
    fillCategory({Bundles, MaxBundlesPerRow, BundlesArea, BundlesTab, BundlesKey, BundlesIcon});
    fillCategory({Gems, MaxGemsPerRow, GemsArea, GemsTab, "Shop Category Gems", "Art/Shop/Coins-6 glow.png"});
    fillCategory({Boosts, MaxBoostsPerRow, BoostsArea, BoostsTab, "Shop Category Boosts", "Art/Shop/boosts_tab.png"});
    TabArea->ShowActiveTabs();

    // The area is active only if a limited bundle was on sale and did not expire while its item
    // was being filled.
    const bool listsLimitedBundle = LimitedBundlesArea->IsActiveSelf();
    TabArea->SelectFirstTab(listsLimitedBundle ? BundlesTab : FreebieTab);
    if (listsLimitedBundle) {
        StoreManager::Instance().SeenLimitedBundle = true;
        UIManager::Instance->ActionMenu->NewStoreItemAvailableBadge->SetActive(false);
    }
}

void StoreMenu::fillCategory(const Shelf& shelf) {
    const std::vector<Def<ShopDefinition>> offers = Offers::OnSale(shelf.Category);
    shelf.Area->SetActive(!offers.empty());
    if (offers.empty())
        return;
    // Rows survive from earlier openings. All are hidden here and showRow brings back those in
    // use, so a shorter list leaves no empty rows behind.
    for (SceneObject* row : storeItemAreas[shelf.Category])
        row->SetActive(false);

    size_t placed = 0;
    // next counts offers and placed counts cards, so a pack advances next by two but placed by
    // one. Icons A, A, B at two per row give two cards: the first takes both A offers, and B lands
    // beside it in row 0.
    for (size_t next = 0; next < offers.size(); ++placed) {
        const Def<ShopDefinition>& offer = offers[next++];
        // A neighbour with the same picture is a larger pack of the same thing.
        const bool hasPack = next < offers.size() && offers[next]->Icon == offer->Icon;

        PooledList<StoreItem>& pool = Offers::IsBundle(*offer) ? *storeBundleItemPool : *storeItemPool;
        StoreItem& item =
            pool.AddTo(showRow(shelf, placed / static_cast<size_t>(shelf.MaxPerRow)), "StoreItem: " + offer->Id);
        // The callback has to be set before SetItem, which may find the bundle expired and report
        // it straight away.
        item.OnOfferEnded = OnTap(&StoreMenu::withdrawLimitedBundle);
        item.SetItem(offer, hasPack ? offers[next++] : nullptr);
        if (Offers::IsPaidByVideo(*offer))
            adItems.push_back(&item);
        if (offer->TimeLimitInHours > 0)
            timedItems.push_back(&item);
    }

    shelf.Tab->SetData(
        Localize(shelf.TabCaptionKey), shelf.TabIcon, TabArea->SelectedTabHeight, TabArea->DeselectedTabHeight);
    // An offer may have run out while it was being shown.
    if (shelf.Area->IsActiveSelf())
        shelf.Tab->AddLinkedContent(shelf.Area);
}

SceneObject& StoreMenu::showRow(const Shelf& shelf, size_t index) {
    std::vector<SceneObject*>& rows = storeItemAreas[shelf.Category];
    // Cards are placed one after another, so index is at most one past the last row and adding a
    // single row is enough.
    if (index == rows.size())
        rows.push_back(&Grid(shelf.MaxPerRow).Gap(10).Named("Row" + std::to_string(index + 1)).AttachTo(*shelf.Area));
    rows[index]->SetActive(true);
    return *rows[index];
}

// The area is unlinked as well, or the tab would bring it back.
void StoreMenu::withdrawLimitedBundle() {
    LimitedBundlesArea->SetActive(false);
    // This drops both bundle areas from the tab, so the ordinary one is linked again if it still
    // has offers.
    BundlesTab->ClearLinkedContent();
    if (!Offers::OnSale(CategoryTypes::Bundles).empty())
        BundlesTab->AddLinkedContent(BundlesArea);
}

void StoreMenu::updateTutorialArrow() {
    const TutorialManager& tutorial = TutorialManager::Instance();
    BouncingArrow->SetActive(tutorial.HasTutorialHighlight && !tutorial.GetHighlight("ShopTab").empty());
}

void StoreMenu::onGameUpdate(const ProcessGameUpdateEvent&) {
    for (StoreItem* item : adItems)
        item->UpdateAdTimers();
    // An expiring item calls withdrawLimitedBundle from inside this loop, which is why that method
    // must leave timedItems unchanged.
    for (StoreItem* item : timedItems)
        item->UpdateLimitedTimers();
}

void StoreMenu::onPurchaseAwarded(const StorePurchaseAwardedEvent& e) {
    if (Offers::SellsOut(*e.Definition))
        withdrawLimitedBundle();
}

} // namespace Game
