#pragma once

#include "core/data/DownloadQueue.h"
#include "core/services/PersistentComponent.h"
#include "engine/device/WebRequest.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Routine.h"

#include <chrono>
#include <exception>
#include <future>
#include <limits>
#include <map>
#include <optional>

namespace Engine {
class AudioClip;
class Texture;
} // namespace Engine

namespace Game {

// Downloads files and loads local ones in batches, spread over frames. Queue the items, then start the batch.
class AsyncLoader : public PersistentComponent<AsyncLoader>, public DownloadQueue {
public:
    static constexpr size_t MaxConcurrentDownloads = 5;
    static constexpr size_t MaxConcurrentFilesToLoad = 5;
    static constexpr int MaxRetryFails = 3;

    // An attempt lasts as long as it keeps arriving at a kilobyte a second, so a slow line finishes a large file,
    // while a store that stalls or trickles fails it within a stretch.
    static inline WebRequest::Pace Pace{.Window = std::chrono::seconds(20), .MinimumBytes = 20 * 1024};

    struct AsyncLoadAsset;
    using AssetLoadCompleteDelegate = std::function<void(const AsyncLoadAsset& asyncAsset)>;
    using LoadFailDelegate = std::function<void(const std::exception& failure)>;

    // One load. A load that fails is delivered all the same, with an error in WWW and no content.
    struct AsyncLoadAsset {
        enum class AssetTypes { Text, Texture, Music };

        std::string Path;
        AssetLoadCompleteDelegate OnAssetLoad;
        AssetTypes AssetType = AssetTypes::Text;
        // The name of the clip in a music bundle.
        std::string FileName;
        // A longer file fails to load.
        int64_t MaxBytes = std::numeric_limits<int64_t>::max();
        // Released once the callback has returned.
        std::unique_ptr<WebRequest> WWW;
        // A picture's decoding. For a local file it starts as the load is queued, or before, so that its turn finds it
        // done or nearly so, and goes with the file's version. Without one it reads WWW's bytes, so it is declared
        // after them and ends first.
        std::future<Engine::Bitmap> Decoding;
        std::string DecodedVersion;
        // Mipmapped and clamped.
        std::shared_ptr<Engine::Texture> Texture;
        std::shared_ptr<Engine::AudioClip> AudioClip;
    };

    // The address of a downloaded file such as "Terrain/core.png".
    static std::string ContentUrl(const std::string& relativePath);

    void QueueDownload(std::string url, std::string savePath, int64_t fileSize, int64_t maxBytes,
        DownloadComplete onAssetDownloaded, DownloadCheck isIntact) override;
    void StartDownloads(LoadCompleteDelegate onQueueDownloaded, DownloadFailDelegate onDownloadError) override;
    // From 0 to 100, for the batch started last. It counts what has arrived to stay, so it falls back only by what a
    // failed attempt received and its retry does not go on from.
    float GetDownloadProgress() const;

    void QueueAsyncLoadText(std::string assetPath, AssetLoadCompleteDelegate onAssetLoad,
        int64_t maxBytes = std::numeric_limits<int64_t>::max());
    void QueueAsyncLoadTexture(std::string assetPath, AssetLoadCompleteDelegate onAssetLoad);
    void QueueAsyncLoadMusic(std::string assetPath, std::string fileName, AssetLoadCompleteDelegate onAssetLoad);
    // Starts decoding a local picture that a later load is expected to ask for, such as while the logo shows. In a
    // window, a decoded one is then taken to the graphics card, a step a frame. A load of the same file, unchanged
    // since, takes the result; nothing else does. A missing file is left alone.
    void PrefetchTexture(const std::string& assetPath);
    // Such a picture once it is wholly on the graphics card, until a load takes it; null before and after.
    std::shared_ptr<Engine::Texture> TakenInEarly(const std::string& assetPath) const;
    // Local text files arrive in the order queued. An exception from any callback ends the batch, and goes to
    // onLoadFailed if there is one.
    void LoadQueue(LoadCompleteDelegate onQueueLoaded, LoadFailDelegate onLoadFailed = {});

    // Drops everything queued or under way; none of its callbacks will run.
    void AbandonAll();

protected:
    void OnFrame() override;

private:
    struct Prefetched {
        std::string Version;
        std::future<Engine::Bitmap> Decoding;
        // Once decoded, on its way to the graphics card.
        std::shared_ptr<Engine::Texture> Texture;
        bool TakenIn = false;
    };
    struct AsyncDownloadAsset {
        std::string Url;
        std::string SavePath;
        int64_t FileSize = 0;
        int64_t MaxBytes = 0;
        DownloadComplete OnAssetDownloaded;
        DownloadCheck IsIntact;
        int RetryCount = 0;
        // What the progress figure counts of it: the most that its present attempt has held, with the part that the
        // attempt goes on from.
        int64_t BytesDownloaded = 0;
        // What a failed attempt received, for the next to go on from.
        std::string Partial;
        std::unique_ptr<WebRequest> WWW;

        // False, and given up, when the request cannot even be made.
        bool TryBegin();
        // Both are for a request that is done. TrySave tells what went wrong in writing the file, if anything did.
        bool HasFailed() const;
        std::optional<DownloadFailure> TrySave() const;
    };
    struct Progress {
        int64_t BytesToDownload = 0;
        int64_t BytesDownloaded = 0;
    };

    static Routine download(std::vector<AsyncDownloadAsset> pending, std::shared_ptr<Progress> progress,
        LoadCompleteDelegate onQueueDownloaded, DownloadFailDelegate onDownloadError);
    static Routine load(
        std::vector<AsyncLoadAsset> pending, LoadCompleteDelegate onQueueLoaded, LoadFailDelegate onLoadFailed);

    std::vector<AsyncLoadAsset> queuedAssets;
    std::vector<AsyncDownloadAsset> queuedDownloads;
    // By file.
    std::map<std::string, Prefetched> prefetched;
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
};

} // namespace Game
