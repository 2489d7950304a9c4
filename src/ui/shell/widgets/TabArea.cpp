/*
 * Keeps one tab of a strip selected. A tap reaches SelectTab, which records and announces the
 * choice and then applies it through selectTab, whereas SelectFirstTab goes straight to selectTab.
 */
#include "ui/shell/widgets/TabArea.h"

#include "core/state/GameEvents.h"
#include "model/goals/StatTracker.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node TabArea::layout() {
    // Collected while strip still holds the tabs; the next statement gives it to the column.
    Tabs = strip.Object().GetAllInChildren<TabView>();
    return Column(strip.Gap(Theme::SmallGap).Padding({8, 0}).AlignItems(Align::End),
        Node().Height(8).Background({.Fill = Color::Lerp(Palette::Sea, Color::Black, 0.1f), .Radius = 4}));
}

void TabArea::ClearLinkedContent() {
    for (TabView* tab : Tabs) {
        tab->ClearLinkedContent();
    }
}

void TabArea::Link(TabView& tab, const std::string& text, SceneObject* content) const {
    tab.SetData(text, "", SelectedTabHeight, DeselectedTabHeight);
    tab.AddLinkedContent(content);
}

void TabArea::ShowActiveTabs() {
    for (TabView* tab : Tabs) {
        tab->ShowIfActive();
    }
}

void TabArea::SelectTab(TabView* tab) {
    const std::string name = tab->Object().Name;
    StatTracker::Instance().AddSessionData("View" + name + "Tab", 1);
    EventManager::Instance().Raise(TabSelectedEvent{.TabName = name});
    selectTab(tab);
    if (ScrollRect) {
        ScrollRect->ScrollToStart();
    }
}

void TabArea::selectTab(TabView* tab) {
    // The tabs not chosen need the call too, to shrink and hide their content. A null tab
    // deselects them all.
    for (TabView* candidate : Tabs) {
        candidate->SetSelected(candidate == tab);
    }
}

} // namespace Game
