#pragma once

#include "ui/dialogs/results/LootWidget.h"
#include "ui/shell/Window.h"

namespace Game {

// The popup that shows what ruins, a purchase, a chest or a reward brought.
class LootResultsDialog : public Window {
public:
    using CloseDialogCallback = Action;

    Label* Title = nullptr;
    SceneObject* InfoArea = nullptr;
    Label* InfoText = nullptr;
    PooledList<LootWidget>* LootArea = nullptr;

    // As a popup it closes only itself; otherwise it returns to the HUD.
    void SetLoot(const std::vector<Loot>& lootList, bool asPopup);
    // Follows SetLoot. The callback takes over the closing.
    void SetText(const std::string& title, const std::string& infoText, CloseDialogCallback onCloseCallback);
    void OnClose();
    // Whoever opened it goes on only when its button is pressed.
    bool IsAwaited() const { return IsActiveSelf() && onClose; }

private:
    // One awaited by whoever opened it waits for its button.
    void OnBackKey() override {
        if (!IsAwaited())
            OnClose();
    }
    Node layout() override;

    bool isPopup = false;
    CloseDialogCallback onClose;
};

} // namespace Game
