#include "ui/shell/Window.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "ui/dialogs/items/ItemInfoDialog.h"
#include "ui/dialogs/results/LootResultsDialog.h"
#include "ui/shell/UIManager.h"

namespace Game {
namespace {

// The loading screen and a video stand in front of the whole game, and keep the key from it as they do touches.
bool isOnFrontLayer(const SceneObject& window) {
    const std::vector<Element*> layers = Canvas::Instance().Layers();
    return layers.empty() || window.IsWithin(layers.back()->Object());
}

// Leaving a menu would take the reward with it: a chest's loot would go unseen, and the next tutorial never start.
bool isRewardWaiting() {
    const UIManager* ui = UIManager::Instance;
    return ui && (ui->LootResultsDialog->IsAwaited() || ui->ItemInfoDialog->IsOpeningChest());
}

} // namespace

void Window::OnFrame() {
    if (IsBackButtonEnabled && Input::IsBackKeyDown() && isOnFrontLayer(Object()) && !isRewardWaiting()) {
        OnBackKey();
    } else {
        OnUpdate();
    }
}

} // namespace Game
