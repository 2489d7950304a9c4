#pragma once

#include "ui/shell/Window.h"

namespace Game {

class ResourceWidget;

// Asks whether to end the campaign now, and shows the victory points that it has earned so far.
class ConfirmEndCampaignDialog : public Window {
public:
    Label* Info = nullptr;
    ResourceWidget* VictoryPoints = nullptr;

    void SetData(int64_t totalVP);
    void OnEndCampaign();
    void OnClose() { SetActive(false); }

private:
    void OnBackKey() override { OnClose(); }
    Node layout() override;
};

} // namespace Game
