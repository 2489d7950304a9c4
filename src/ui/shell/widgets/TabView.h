#pragma once

#include "ui/shell/GameView.h"

namespace Game {

// One tab of a TabArea, and the content that shows while it is selected. Its object's name is the tab's name.
class TabView : public GameView {
public:
    Label* Text = nullptr;
    // Hidden until it is given a picture.
    Picture* Icon = nullptr;
    Element* Background = nullptr;

    // An empty text hides the caption; an empty path leaves the icon as it is.
    void SetData(const std::string& text, const std::string& iconPath, int heightSelected, int heightDeselected);
    void AddLinkedContent(SceneObject* content) { linkedContent.push_back(content); }
    void ClearLinkedContent() { linkedContent.clear(); }
    // A tab without content is hidden.
    void ShowIfActive() { SetActive(!linkedContent.empty()); }
    void SetSelected(bool isSelected);

private:
    Node layout() override;
    void onTap();

    int selectedHeight = 0;
    int deselectedHeight = 0;
    std::vector<SceneObject*> linkedContent;
};

} // namespace Game
