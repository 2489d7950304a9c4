#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/Window.h"

namespace Game {

class ProgressionItem;

// Celebrates a new Ostrel level, and lists the upgrades that it puts on sale.
class OstrelLevelUpDialog : public Window {
public:
    Label* LevelText = nullptr;
    SceneObject* NewUnlocksText = nullptr;
    PooledList<ProgressionItem>* ContentArea = nullptr;

    // Fills the dialog and shows it.
    void SetLevel(int ostrelLevel);
    // The count of victory points goes on.
    void OnCloseButton();

private:
    void OnBackKey() override { OnCloseButton(); }
    Node layout() override;
};

} // namespace Game
