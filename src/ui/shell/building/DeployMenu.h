#pragma once

#include "core/data/Def.h"
#include "ui/shell/Window.h"

namespace Model {
struct ResourceChangedEvent;
struct StructureDefinition;
} // namespace Model

namespace Game {

class CostArea;
class JuicyButton;

// The bar over the map while the player picks tiles to build on, or buildings to demolish.
class DeployMenu : public Window {
public:
    Picture* Icon = nullptr;
    Label* HintText = nullptr;
    Label* TitleText = nullptr;
    Game::CostArea* CostArea = nullptr;
    JuicyButton* ConfirmButton = nullptr;
    Element* ConfirmImage = nullptr;

    void SetDeployStructure(const Def<StructureDefinition>& definition);
    void ClearDeployStructure();
    void SetDeleteMode();
    // The caller has already told the cost area.
    void SetSelectCount(int count);
    // Something is selected, and for a building, all of it can be paid for now.
    bool CanConfirm() const;

private:
    Node layout() override;
    void OnCreate() override;
    void OnBackKey() override;
    void onResourceChanged(const ResourceChangedEvent&);
    void begin(bool isPlacing, const char* titleKey);
    void updateConfirmButton();
    void setCanConfirm(bool canConfirm);

    bool isDeployMode = false;
    int selectCount = 0;
    Def<StructureDefinition> structure;
};

} // namespace Game
