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

// Keeps even the owner from creating, removing or renaming what is in a folder, for as long as it lives.
class Immutable {
public:
    explicit Immutable(const std::string& folder);
    Immutable(const Immutable&) = delete;
    ~Immutable();

    // False where the file system or the user cannot make a folder immutable.
    bool IsSet() const { return isSet; }

private:
    bool setFlag(bool on) const;

    const int descriptor;
    bool isSet = false;
};
