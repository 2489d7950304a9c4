#pragma once

#include <string>

// A fresh folder that is removed, with all it holds, when the test ends.
class TempFolder {
public:
    const std::string Path;

    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    std::string operator/(const std::string& name) const { return Path + "/" + name; }
};
