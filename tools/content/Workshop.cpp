/*
 * Lets a build skip work whose sources have not changed. The constructor loads the sources and
 * condenses them into a digest, which IsUpToDate compares with the one saved by the last run. If
 * they differ, the caller writes its files, which are collected in a list, and calls Finish last,
 * because that list decides which old files are removed.
 */
#include "content/Workshop.h"

#include "content/ContentFolder.h"
#include "core/util/DataError.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <iomanip>
#include <sstream>

namespace Content {
namespace {

// Relative to the content folder, so assets and content share one list of paths. Normalising folds
// the step back: "/x/content/../assets/a.png" becomes "/x/assets/a.png".
const std::string AssetsFromContent = "../assets/";

} // namespace

// The record's path is built from the member contentDir, already absolute, and not from the
// parameter of the same name. That relies on contentDir being declared before recordPath.
Workshop::Workshop(const std::string& name, int revision, const std::filesystem::path& sourceDir,
    const std::filesystem::path& contentDir)
    : contentDir(std::filesystem::absolute(contentDir)),
      recordPath((this->contentDir / AssetsFromContent / ("." + name + "-record")).lexically_normal()) {
    if (!std::filesystem::is_directory(sourceDir / name))
        throw DataError("There is no folder " + (sourceDir / name).string());
    // Subfolders and dot files are left out, so they do not affect the digest.
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir / name))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            sources[entry.path().filename()] = SafeFile::Read(entry.path()).value();

    // The map is sorted by file name, so the digest does not depend on the order in which the
    // system lists the folder.
    std::string everything = std::to_string(revision);
    for (const auto& [fileName, text] : sources)
        everything += fileName + Text::GetMD5(text);
    digest = Text::GetMD5(everything);
}

// The digest, followed by the files written.
std::vector<std::string> Workshop::readRecord() const {
    return Text::Split(SafeFile::Read(recordPath).value_or(""), '\n');
}

bool Workshop::IsUpToDate() const {
    const std::vector<std::string> record = readRecord();
    return record.front() == digest && std::all_of(record.begin() + 1, record.end(), [&](const std::string& path) {
        return SafeFile::Exists((contentDir / path).lexically_normal());
    });
}

void Workshop::WriteContent(const std::string& path, std::string_view bytes) {
    WriteIfChanged((contentDir / path).lexically_normal(), bytes);
    written.push_back(path);
}

void Workshop::WriteAsset(const std::string& path, std::string_view bytes) {
    WriteContent(AssetsFromContent + path, bytes);
}

void Workshop::Finish() {
    const std::vector<std::string> record = readRecord();
    // Paths are compared as written, not normalised, so a file has to be spelled the same way from
    // run to run to be kept.
    for (auto path = record.begin() + 1; path != record.end(); ++path)
        if (std::ranges::find(written, *path) == written.end())
            SafeFile::Remove((contentDir / *path).lexically_normal());
    // Saved after the clean-up, so a run that fails earlier leaves the old record and its list of
    // files in place.
    SafeFile::Write(recordPath, digest + "\n" + Text::Join(written, "\n"));
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // The processor count may be reported as 0, hence the minimum of one worker.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter hands out an index once, so a worker with quick items simply
            // takes more of them.
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
    // get() rethrows what a worker threw. The remaining futures then wait in their destructors, so
    // the counter and work outlive the threads that refer to them.
    for (std::future<void>& worker : workers)
        worker.get();
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

} // namespace Content
