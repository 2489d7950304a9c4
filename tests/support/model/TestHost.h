#pragma once

#include "core/state/PlainHost.h"

#include <map>
#include <string>

// Serves the tiny content beside this file, in which a config file that is not there is an empty one.
class TestHost : public Model::PlainHost {
public:
    // Texts that stand in for files, by config name ("Resources") or by path ("Maps/Island001.qmm").
    std::map<std::string, std::string> Files;
    bool IsWaitingIconShown = false;

    TestHost();

    void LoadContentFile(const std::string& path, FileLoaded onLoaded) override;
    void ShowWaitingOnServerIcon() override { IsWaitingIconShown = true; }
    void HideWaitingOnServerIcon() override { IsWaitingIconShown = false; }
};
