/*
 * Draws one tab and switches its linked content on and off with its selection. A tap changes
 * nothing here directly: it goes to the enclosing TabArea, which calls SetSelected back on each of
 * its tabs.
 */
#include "ui/shell/widgets/TabView.h"

#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/TabArea.h"

namespace Game {

Node TabView::layout() {
    return Theme::Pressable(
        Column(Theme::Icon(BIND(Icon), 40).Hidden(), Theme::OutlinedText(BIND(Text), 24)), OnTap(&TabView::onTap))
        .As(BIND(Background))
        .Justify(Align::Center)
        .Padding({6, 4})
        .Grow()
        .Background({.Fill = Palette::Sea, .Radius = 18, .Shading = 0.1f, .Gloss = 0.12f, .SquareBottom = true});
}

void TabView::SetData(const std::string& text, const std::string& iconPath, int heightSelected, int heightDeselected) {
    // Only stored here: the heights reach the layout at the next SetSelected, so SetData belongs
    // before the selection.
    selectedHeight = heightSelected;
    deselectedHeight = heightDeselected;
    Text->SetActive(!text.empty());
    Text->SetText(text);
    if (!iconPath.empty()) {
        Icon->Sprite = SpriteAt(iconPath);
        Icon->SetActive(true);
    }
}

void TabView::SetSelected(bool isSelected) {
    Background->EditLayout().Height.Min = static_cast<float>(isSelected ? selectedHeight : deselectedHeight);
    Background->Tint = isSelected ? Color::White : Palette::Gray;
    // Content linked after this call keeps its own state until the next selection.
    for (SceneObject* content : linkedContent) {
        content->SetActive(isSelected);
    }
}

void TabView::onTap() {
    Object().GetInParents<TabArea>()->SelectTab(this);
}

} // namespace Game
