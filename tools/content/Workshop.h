#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

// One craft's share of the build (pictures, or sound): its source files, and a record of what it last made of them.
class Workshop {
public:
    // Reads the files of sourceDir/name. The revision stands for the code, so that a change to it counts as well.
    Workshop(const std::string& name, int revision, const std::filesystem::path& sourceDir,
        const std::filesystem::path& contentDir);

    // File name to text.
    [[nodiscard]] const std::map<std::string, std::string>& Sources() const { return sources; }
    // Whether the last run had these same sources, and all that it wrote is still there.
    [[nodiscard]] bool IsUpToDate() const;

    // Adds a file to the content that the game downloads.
    void WriteContent(const std::string& path, std::string_view bytes);
    // Adds a file to the "assets" folder beside the content, which ships with the program.
    void WriteAsset(const std::string& path, std::string_view bytes);
    // Records the run, and removes what the last run wrote and this one did not.
    void Finish();

private:
    [[nodiscard]] std::vector<std::string> readRecord() const;

    std::filesystem::path contentDir;
    std::filesystem::path recordPath;
    std::map<std::string, std::string> sources;
    std::string digest;
    std::vector<std::string> written; // relative to the content folder
};

// Calls work(0) to work(count - 1) on all processors, and passes on an exception if there is one.
void InParallel(size_t count, const std::function<void(size_t)>& work);

// Splits at blanks; double quotes keep a word with blanks together.
std::vector<std::string> SplitWords(const std::string& text);

} // namespace Content
