#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace Model {

// Why a batch of downloads failed.
struct DownloadFailure {
    enum class Causes {
        // A file never arrived whole.
        Download,
        OutOfSpace,
        // A file stands where a folder must go, or a folder where a file must go.
        InTheWay,
        // Writing was refused, as on a read-only disk.
        CannotWrite,
    };

    Causes Cause = Causes::Download;
    // For a failed write: what is in the way, or the file that could not be written. For a download, the file that
    // arrived whole but was refused, if one was.
    std::string Path{};
    // For a failed write, the system's own words; for a refused file, what is wrong with it.
    std::string Reason{};

    // Why writing the file at path, through its temporary file if it is named, failed, from the error that SafeFile
    // reported.
    static DownloadFailure OfWrite(
        const std::system_error& error, const std::string& path, const std::string& temporaryPath = {});
    // What the player is told, in the player's language.
    std::string Message() const;

    bool WasOutOfSpace() const { return Cause == Causes::OutOfSpace; }
};

// Fetches files to disk in batches. The content update runs over it; the game's asynchronous loader provides it.
class DownloadQueue {
public:
    // Says whether a body is the file that was asked for. A refused body is a failed attempt and is not written.
    using DownloadCheck = std::function<bool(std::string_view body)>;
    // Runs once the body has been written to its place.
    using DownloadComplete = std::function<void(std::string_view body)>;
    using LoadCompleteDelegate = std::function<void()>;
    using DownloadFailDelegate = std::function<void(const DownloadFailure& failure)>;

    virtual ~DownloadQueue() = default;

    // Adds a download to the next batch. fileSize is what the progress figure expects; a body longer than maxBytes is
    // a failed attempt. Either callback may be empty.
    virtual void QueueDownload(std::string url, std::string savePath, int64_t fileSize, int64_t maxBytes,
        DownloadComplete onAssetDownloaded, DownloadCheck isIntact) = 0;

    // Runs the queued downloads and then calls one of the two callbacks.
    virtual void StartDownloads(LoadCompleteDelegate onQueueDownloaded, DownloadFailDelegate onDownloadError) = 0;
};

} // namespace Model
