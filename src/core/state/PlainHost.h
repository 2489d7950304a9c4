#pragma once

#include "core/state/ModelHost.h"

namespace Model {

// The host of a program without a screen. It reads content from a folder at once, and closes every popup unseen.
class PlainHost : public ModelHost {
public:
    bool PreMetaSaveGame = false;
    bool NewIsland = false;

    explicit PlainHost(std::string folder) : contentFolder(std::move(folder)) {}

    // Loads every database and runs the second passes. Bad content throws DataError.
    static void LoadDatabases();

    void LoadContentFile(const std::string& path, FileLoaded onLoaded) override;
    std::optional<std::string> ReadPackagedFile(const std::string& path) override;

    bool IsPreMetaSaveGame() const override { return PreMetaSaveGame; }
    bool IsNewIsland() const override { return NewIsland; }
    void EndCampaign() override;

    void ShowWaitingOnServerIcon() override {}
    void HideWaitingOnServerIcon() override {}
    void ShowPopupDialog(
        const std::string&, const std::string&, const std::string&, std::function<void()> onClose) override;
    void ShowTutorialReward(
        const std::vector<Loot>&, const std::string&, const std::string&, std::function<void()> onClose) override;
    void ShowTutorialArrows() override {}
    void ClearViewsForNewGame() override {}

private:
    std::string contentFolder;
};

} // namespace Model
