#pragma once

#include "core/state/PlainHost.h"
#include "model/economy/loot/Loot.h"

#include <map>
#include <string>

// Serves the tiny content beside this file, in which a config file that is not there is an empty one.
class TestHost : public Model::PlainHost {
public:
    // Texts that stand in for files, by config name ("Resources") or by path ("Maps/Island001.qmm").
    std::map<std::string, std::string> Files;
    bool IsWaitingIconShown = false;

    struct RewardPopup {
        std::vector<Model::Loot> Loot;
        std::string Title, InfoText;
        std::function<void()> Close;
    };
    std::vector<RewardPopup> RewardPopups;
    int ArrowRefreshes = 0;

    TestHost();

    void LoadContentFile(const std::string& path, FileLoaded onLoaded) override;
    void ShowWaitingOnServerIcon() override { IsWaitingIconShown = true; }
    void HideWaitingOnServerIcon() override { IsWaitingIconShown = false; }
    void ShowTutorialArrows() override { ++ArrowRefreshes; }
    void ShowTutorialReward(const std::vector<Model::Loot>& loot, const std::string& title, const std::string& infoText,
        std::function<void()> onClose) override {
        RewardPopups.push_back({loot, title, infoText, std::move(onClose)});
    }
};
