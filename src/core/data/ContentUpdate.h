#pragma once

#include "core/data/DownloadQueue.h"
#include "core/data/FileManifest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Model {

// One run of the update that brings the local content in line with the store, fetching only what changed.
// Dropping the run abandons it: downloads still in flight then report to nobody.
class ContentUpdate : public std::enable_shared_from_this<ContentUpdate> {
public:
    // What the run tells the loading screen and the start-up chain. Every member must be set.
    struct Listener {
        std::function<void(const std::string& stateTextId, bool canTimeout)> SetLoadingState;
        std::function<void(const std::string& caption, float percentage)> ShowDownloadInfo;
        std::function<void()> HideDownloadInfo;
        // The run has failed; closing this dialog should restart the session.
        std::function<void(const std::string& title, const std::string& message, const std::string& button)> ShowError;
        std::function<void()> OnFinished;
    };

    // Starts a run between FileManifest::BucketUrl and FileManifest::LocalFilePath. The queue must outlive it. A local
    // file of the right size that the cache vouches for is taken as it is, unless every file's bytes are to be checked
    // against the manifest, as after content that could not be loaded.
    [[nodiscard]] static std::shared_ptr<ContentUpdate> Start(
        DownloadQueue& downloads, Listener listener, bool checksEveryFile = false);

    ContentUpdate(DownloadQueue& downloads, Listener listener, bool checksEveryFile = false);

    // True while content files are being fetched, so that the progress bar should follow the queue.
    bool IsDownloading() const { return isDownloading; }

private:
    void loadManifest();
    void validateManifest();
    void downloadManifest(const std::string& validManifestMD5);
    void processManifest();
    void downloadManifestFiles();
    void finishedDownloadingFiles();
    void onDownloadFail(const DownloadFailure& failure);

    void queueFile(const FileManifest::FileInfo& file);
    void runQueue(void (ContentUpdate::*nextStep)());
    void onCorrupt(const std::string& reason);
    bool isUpToDate(const FileManifest::FileInfo& file) const;
    std::optional<DownloadFailure> saveCache() const;

    DownloadQueue& downloads;
    Listener listener;
    // What this device has downloaded.
    FileManifest currentFileManifest;
    const bool checksEveryFile;
    bool isDownloading = false;
    // A file that arrived as the manifest has it, but that the game cannot use.
    std::optional<DownloadFailure> refused;
};

} // namespace Model
