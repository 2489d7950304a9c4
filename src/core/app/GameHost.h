/*
 * Declares the game's side of the ModelHost interface, through which model code reaches the game.
 * Questions about the session are answered from the Main it refers to, the rest through
 * singletons.
 */
#pragma once

#include "core/services/GameNamespace.h"
#include "core/state/ModelHost.h"

namespace Game {

class Main;

// Answers the model's few direct calls with the game's loader, windows and views.
class GameHost : public ModelHost {
public:
    // Only keeps the reference, because Main is still being constructed when it makes its host.
    explicit GameHost(Main& main) : main(main) {}

    void LoadContentFile(const std::string& path, FileLoaded onLoaded) override;
    std::optional<std::string> ReadPackagedFile(const std::string& path) override;

    bool IsPreMetaSaveGame() const override;
    bool IsNewIsland() const override;
    void EndCampaign() override;

    void ShowWaitingOnServerIcon() override;
    void HideWaitingOnServerIcon() override;
    void ShowPopupDialog(const std::string& title, const std::string& content, const std::string& buttonText,
        std::function<void()> onClose) override;
    void ShowTutorialReward(const std::vector<Loot>& loot, const std::string& title, const std::string& infoText,
        std::function<void()> onClose) override;
    void ShowTutorialArrows() override;
    void ClearViewsForNewGame() override;

private:
    // Not owned. Main owns this host, so the reference holds for the host's whole life.
    Main& main;
};

} // namespace Game
