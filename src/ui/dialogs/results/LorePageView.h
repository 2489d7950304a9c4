#pragma once

#include "ui/shell/GameView.h"

namespace Game {

// A page of the world's lore. Nothing opens it.
class LorePageView : public GameView {
public:
    Label* TitleText = nullptr;
    Label* LoreTitleText = nullptr;
    Label* LoreText = nullptr;

    void SetData(const std::string& loreId);
    void Hide() { SetActive(false); }

private:
    Node layout() override;
};

} // namespace Game
