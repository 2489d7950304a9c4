#include "core/assets/AsyncLoader.h"

#include "core/data/FileManifest.h"
#include "core/util/DataError.h"
#include "core/util/Log.h"
#include "core/util/MediaHeader.h"
#include "core/util/Numeric.h"
#include "core/util/SafeFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Application.h"
#include "engine/render/BitmapDecoding.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <tuple>

namespace Game {

namespace {

using AsyncLoadAsset = AsyncLoader::AsyncLoadAsset;
using AssetTypes = AsyncLoadAsset::AssetTypes;

constexpr std::string_view FileScheme = "file://";
constexpr std::chrono::milliseconds LongestWaitForPicture{10};

std::string localFile(const std::string& url) {
    return url.starts_with(FileScheme) ? url.substr(FileScheme.size()) : std::string();
}

// A file's size and time of change, by which a later look knows it for the same. Empty for a file that is not there.
std::string versionOf(const std::string& file) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(file, failure);
    const auto changed = std::filesystem::last_write_time(file, failure);
    return failure ? std::string() : std::to_string(size) + "@" + std::to_string(changed.time_since_epoch().count());
}

// Nothing for an address that is no local file, or a file that is not there.
std::pair<std::string, std::future<Bitmap>> decodeFile(const std::string& file) {
    std::string version = file.empty() ? std::string() : versionOf(file);
    if (version.empty())
        return {};
    return {std::move(version), DecodeFileInBackground(file)};
}

template <class T>
T takeAt(std::vector<T>& list, size_t index) {
    T entry = std::move(list[index]);
    list.erase(list.begin() + static_cast<ptrdiff_t>(index));
    return entry;
}

// A load in flight.
struct ActiveLoad {
    AsyncLoadAsset Asset;

    // Makes the texture or the clip once the request is done. False when that needs another step.
    bool Unpack(bool moreCanStart) {
        // A picture taken in ahead of its turn does not stand for a file that can no longer be read.
        if (!Asset.WWW->Error().empty()) {
            Asset.Texture = nullptr;
            return true;
        }
        if (Asset.AssetType == AssetTypes::Text)
            return true;
        return Asset.AssetType == AssetTypes::Texture ? unpackTexture(moreCanStart) : unpackMusic();
    }

private:
    // Pictures decode side by side, and are waited for only when there is nothing else to start. In a window that is
    // only for a moment each frame: the largest takes longer than the loading screen may stand still.
    bool unpackTexture(bool moreCanStart) {
        std::future<Bitmap>& decoding = Asset.Decoding;
        // A file that has changed since its decoding began is decoded again, from what the request read.
        if (!Asset.DecodedVersion.empty() && Asset.DecodedVersion != versionOf(localFile(Asset.Path))) {
            decoding = {};
            Asset.Texture = nullptr;
        }
        if (Asset.Texture)
            return true;
        if (!decoding.valid()) {
            Asset.DecodedVersion.clear();
            decoding = DecodeInBackground(Asset.WWW->Bytes());
            return false;
        }
        if (moreCanStart)
            return false;
        // Stepped frames wait for the whole of it, so that a driven run does not depend on how fast it decodes.
        if (!Application::HasWindow())
            decoding.wait();
        else if (decoding.wait_for(LongestWaitForPicture) != std::future_status::ready)
            return false;
        try {
            Asset.Texture = std::make_shared<Texture>(decoding.get(), TextureFilter::Mipmapped);
        } catch (const DataError& failure) {
            Log::Error(Asset.Path + ": " + failure.what());
        }
        return true;
    }

    // A bundle holds one clip, as a plain Ogg stream. One on this device plays from its file rather than from memory.
    bool unpackMusic() {
        if (Asset.AudioClip) {
            Asset.AudioClip->LoadAudioData();
            return true;
        }
        // A song is held to what the game plays before anything decodes it; one beyond that is left out.
        if (const std::string refusal = MediaHeader::CheckSound(Asset.WWW->Bytes()); !refusal.empty()) {
            Log::Error(Asset.Path + " is left out: " + refusal);
            return true;
        }
        Asset.AudioClip =
            Asset.Path.starts_with(FileScheme)
                ? AudioClip::Stream(Asset.FileName, Asset.Path.substr(FileScheme.size()))
                : std::make_shared<AudioClip>(Asset.FileName, Asset.WWW->Bytes(), AudioClip::Storage::Streamed);
        return false;
    }
};

} // namespace

std::string AsyncLoader::ContentUrl(const std::string& relativePath) {
    return std::string(FileScheme) + FileManifest::LocalFilePath + "/" + relativePath;
}

void AsyncLoader::QueueDownload(std::string url, std::string savePath, int64_t fileSize, int64_t maxBytes,
    DownloadComplete onAssetDownloaded, DownloadCheck isIntact) {
    queuedDownloads.push_back({.Url = std::move(url),
        .SavePath = std::move(savePath),
        .FileSize = fileSize,
        .MaxBytes = maxBytes,
        .OnAssetDownloaded = std::move(onAssetDownloaded),
        .IsIntact = std::move(isIntact)});
}

void AsyncLoader::StartDownloads(LoadCompleteDelegate onQueueDownloaded, DownloadFailDelegate onDownloadError) {
    progress = std::make_shared<Progress>();
    for (const AsyncDownloadAsset& asset : queuedDownloads)
        progress->BytesToDownload = Numeric::SaturatingAdd(progress->BytesToDownload, asset.FileSize);
    StartRoutine(download(
        std::exchange(queuedDownloads, {}), progress, std::move(onQueueDownloaded), std::move(onDownloadError)));
}

float AsyncLoader::GetDownloadProgress() const {
    if (progress->BytesToDownload <= 0)
        return 100;
    const float share = static_cast<float>(progress->BytesDownloaded) / static_cast<float>(progress->BytesToDownload);
    return std::min(share, 1.0f) * 100;
}

bool AsyncLoader::AsyncDownloadAsset::TryBegin() {
    try {
        WWW = std::make_unique<WebRequest>(
            Url, WebRequest::Limits{.MaxBytes = MaxBytes, .SlowLimit = Pace}, std::exchange(Partial, {}));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Cannot download " + Url + ": " + failure.what());
        return false;
    }
}

bool AsyncLoader::AsyncDownloadAsset::HasFailed() const {
    const std::string& body = WWW->Bytes();
    // Some servers answer for a missing file with a page of markup and no error status.
    return !WWW->Error().empty() || body.empty() || body.front() == '<' || (IsIntact && !IsIntact(body));
}

std::optional<DownloadFailure> AsyncLoader::AsyncDownloadAsset::TrySave() const {
    try {
        SafeFile::Write(SavePath, WWW->Bytes());
        if (OnAssetDownloaded)
            OnAssetDownloaded(WWW->Bytes());
        return std::nullopt;
    } catch (const std::system_error& failure) {
        Log::Error(failure.what());
        return DownloadFailure::OfWrite(failure, SavePath);
    } catch (const std::exception& failure) {
        Log::Error("Cannot keep " + SavePath + ": " + failure.what());
        return DownloadFailure{DownloadFailure::Causes::CannotWrite, SavePath, failure.what()};
    }
}

Routine AsyncLoader::download(std::vector<AsyncDownloadAsset> pending, std::shared_ptr<Progress> progress,
    LoadCompleteDelegate onQueueDownloaded, DownloadFailDelegate onDownloadError) {
    std::vector<AsyncDownloadAsset> active;
    bool gaveUp = false;
    std::optional<DownloadFailure> writeFailure;

    while (!pending.empty() || !active.empty()) {
        if (active.size() < MaxConcurrentDownloads && !pending.empty()) {
            active.push_back(takeAt(pending, 0));
            if (!active.back().TryBegin()) {
                active.pop_back();
                gaveUp = true;
            }
            co_await EndOfFrame{};
        }
        for (size_t i = active.size(); i-- > 0;) {
            AsyncDownloadAsset& asset = active[i];
            const bool done = asset.WWW->IsDone();
            if (done && asset.HasFailed()) {
                const std::string& error = asset.WWW->Error();
                Log::Warning("Download of " + asset.Url + " failed: " + (error.empty() ? "wrong content" : error));
                AsyncDownloadAsset failed = takeAt(active, i);
                const bool isGivenUp = ++failed.RetryCount > MaxRetryFails;
                failed.Partial = isGivenUp ? "" : failed.WWW->TakePartial();
                failed.WWW = nullptr;
                // The figure counts what has arrived to stay, which includes the part that a retry goes on from.
                const int64_t kept = std::ssize(failed.Partial);
                progress->BytesDownloaded -= std::exchange(failed.BytesDownloaded, kept) - kept;
                if (isGivenUp)
                    gaveUp = true;
                else if (failed.Partial.empty())
                    pending.push_back(std::move(failed));
                else
                    // Next in line, so that no more partial files are held than there are downloads in flight.
                    pending.insert(pending.begin(), std::move(failed));
                continue;
            }

            const int64_t received = std::max(asset.BytesDownloaded, asset.WWW->BytesReceived());
            progress->BytesDownloaded += received - std::exchange(asset.BytesDownloaded, received);
            if (done) {
                AsyncDownloadAsset finished = takeAt(active, i);
                if (auto failure = finished.TrySave()) {
                    writeFailure = std::move(failure);
                    progress->BytesDownloaded -= finished.BytesDownloaded;
                }
                co_await EndOfFrame{};
            }
        }
        co_await NextFrame{};
    }

    if (writeFailure)
        onDownloadError(*writeFailure);
    else if (gaveUp)
        onDownloadError({});
    else
        onQueueDownloaded();
}

void AsyncLoader::QueueAsyncLoadText(std::string assetPath, AssetLoadCompleteDelegate onAssetLoad, int64_t maxBytes) {
    queuedAssets.push_back({.Path = std::move(assetPath), .OnAssetLoad = std::move(onAssetLoad), .MaxBytes = maxBytes});
}

void AsyncLoader::QueueAsyncLoadTexture(std::string assetPath, AssetLoadCompleteDelegate onAssetLoad) {
    AsyncLoadAsset& asset =
        queuedAssets.emplace_back(std::move(assetPath), std::move(onAssetLoad), AssetTypes::Texture);
    const std::string file = localFile(asset.Path);
    if (auto early = prefetched.extract(file)) {
        Prefetched& found = early.mapped();
        asset.DecodedVersion = std::move(found.Version);
        asset.Decoding = std::move(found.Decoding);
        asset.Texture = std::move(found.Texture);
    } else {
        std::tie(asset.DecodedVersion, asset.Decoding) = decodeFile(file);
    }
}

void AsyncLoader::PrefetchTexture(const std::string& assetPath) {
    const std::string file = localFile(assetPath);
    if (!prefetched.contains(file))
        if (auto [version, decoding] = decodeFile(file); decoding.valid())
            prefetched.emplace(file, Prefetched{.Version = std::move(version), .Decoding = std::move(decoding)});
}

std::shared_ptr<Texture> AsyncLoader::TakenInEarly(const std::string& assetPath) const {
    const auto found = prefetched.find(localFile(assetPath));
    return found != prefetched.end() && found->second.TakenIn ? found->second.Texture : nullptr;
}

// A large picture's pixels and its mip chain each take a good part of a frame on a slow renderer, and all of them at
// its first draw would stall that frame for long. Taken in one step a frame ahead of it, they fill frames in which the
// start mostly waits. Stepped frames leave it all to the draw, so that a driven run does not depend on decoding.
void AsyncLoader::OnFrame() {
    if (!Application::HasWindow())
        return;
    for (auto& [file, early] : prefetched) {
        if (early.Texture) {
            if (early.Texture->TakeInStep())
                return;
            early.TakenIn = true;
            continue;
        }
        if (!early.Decoding.valid() || early.Decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        try {
            early.Texture = std::make_shared<Texture>(early.Decoding.get(), TextureFilter::Mipmapped);
            early.Texture->TakeInStep();
        } catch (const DataError&) {
            // The load decodes it again and tells what is wrong with it.
        }
        return;
    }
}

void AsyncLoader::QueueAsyncLoadMusic(
    std::string assetPath, std::string fileName, AssetLoadCompleteDelegate onAssetLoad) {
    queuedAssets.push_back({std::move(assetPath), std::move(onAssetLoad), AssetTypes::Music, std::move(fileName)});
}

void AsyncLoader::LoadQueue(LoadCompleteDelegate onQueueLoaded, LoadFailDelegate onLoadFailed) {
    StartRoutine(load(std::exchange(queuedAssets, {}), std::move(onQueueLoaded), std::move(onLoadFailed)));
}

Routine AsyncLoader::load(
    std::vector<AsyncLoadAsset> pending, LoadCompleteDelegate onQueueLoaded, LoadFailDelegate onLoadFailed) {
    std::vector<ActiveLoad> active;
    const auto moreCanStart = [&] { return active.size() < MaxConcurrentFilesToLoad && !pending.empty(); };
    try {
        while (!pending.empty() || !active.empty()) {
            if (moreCanStart()) {
                AsyncLoadAsset asset = takeAt(pending, 0);
                asset.WWW = std::make_unique<WebRequest>(asset.Path, WebRequest::Limits{.MaxBytes = asset.MaxBytes});
                active.push_back({std::move(asset)});
            }
            for (size_t i = active.size(); i-- > 0;) {
                if (active[i].Asset.WWW->IsDone() && active[i].Unpack(moreCanStart())) {
                    const AsyncLoadAsset asset = takeAt(active, i).Asset;
                    asset.OnAssetLoad(asset);
                }
            }
            co_await NextFrame{};
        }
        onQueueLoaded();
    } catch (const std::exception& failure) {
        if (!onLoadFailed)
            throw;
        onLoadFailed(failure);
    }
}

void AsyncLoader::AbandonAll() {
    StopAllRoutines();
    queuedAssets.clear();
    queuedDownloads.clear();
}

} // namespace Game
