#pragma once

#include "ui/shell/widgets/TabView.h"

namespace Game {

// A strip of tabs of which one is selected: Make<TabArea>(Make<TabView>().As(BIND(GemsTab)), ...).
class TabArea : public GameView {
public:
    template <std::same_as<Node>... TabNodes>
    explicit TabArea(TabNodes... tabs) : strip(Row(std::move(tabs)...)) {}

    std::vector<TabView*> Tabs;
    // When set, it goes back to the top whenever the player changes tabs.
    ScrollView* ScrollRect = nullptr;
    int SelectedTabHeight = 96;
    int DeselectedTabHeight = 80;

    void ClearLinkedContent();
    // Gives the tab a caption, this strip's heights and its content.
    void Link(TabView& tab, const std::string& text, SceneObject* content) const;
    void ShowActiveTabs();
    // The screen's own choice, which is neither counted nor announced.
    void SelectFirstTab(TabView* tab) { selectTab(tab); }
    // The player's choice.
    void SelectTab(TabView* tab);

private:
    Node layout() override;
    void selectTab(TabView* tab);

    // Until the layout takes it.
    Node strip;
};

} // namespace Game
