#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Model {

// Fetches files to disk in batches. The content update runs over it; the game's asynchronous loader provides it.
class DownloadQueue {
public:
    // Says whether a body is the file that was asked for. A refused body is a failed attempt and is not written.
    using DownloadCheck = std::function<bool(std::string_view body)>;
    // Runs once the body has been written to its place.
    using DownloadComplete = std::function<void(std::string_view body)>;
    using LoadCompleteDelegate = std::function<void()>;
    using DownloadFailDelegate = std::function<void(bool wasOutOfSpace)>;

    virtual ~DownloadQueue() = default;

    // Adds a download to the next batch. Either callback may be empty.
    virtual void QueueDownload(std::string url, std::string savePath, int64_t fileSize,
        DownloadComplete onAssetDownloaded, DownloadCheck isIntact) = 0;

    // Runs the queued downloads and then calls one of the two callbacks.
    virtual void StartDownloads(LoadCompleteDelegate onQueueDownloaded, DownloadFailDelegate onDownloadError) = 0;
};

} // namespace Model
