#pragma once

#include "ui/shell/Window.h"

namespace Game {

// Asks before the leader's points are all returned. The first time is free; after that it costs gems.
class ConfirmStatResetDialog : public Window {
public:
    SceneObject* FreeButton = nullptr;
    Label* FreeButtonText = nullptr;
    SceneObject* PaidButton = nullptr;
    Label* PaidCost = nullptr;

    void Setup();
    void OnFreeReset() { resetStats(/*isPaid=*/false); }
    void OnPaidReset();
    void OnClose() { SetActive(false); }

private:
    void OnBackKey() override { OnClose(); }
    Node layout() override;
    void resetStats(bool isPaid);
};

} // namespace Game
