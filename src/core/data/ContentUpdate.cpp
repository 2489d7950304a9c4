#include "core/data/ContentUpdate.h"

#include "core/data/DownloadQueue.h"
#include "core/data/LocalizationDatabase.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/MediaHeader.h"
#include "core/util/SafeFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Model {
namespace {

constexpr float NoProgressFigure = -1;
// Far above what the store sends: the checksum is 32 digits, and the manifest some hundred bytes a file.
constexpr int64_t MaxChecksumBytes = 1024;
constexpr int64_t MaxManifestBytes = 1024 * 1024;
// Every download is held in memory whole, so a manifest may not ask for more than this of any one file.
constexpr int64_t MaxContentFileBytes = SafeFile::LargestFile;

std::string localPathOf(const char* name) {
    return FileManifest::LocalFilePath + "/" + name;
}

// One of the update's own files; empty when it is missing or cannot be read.
std::string readLocal(const char* name) {
    try {
        // The cache lists no more than the manifest does.
        return SafeFile::Read(localPathOf(name), MaxManifestBytes).value_or("");
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
        return "";
    }
}

FileManifest readCache() {
    try {
        return FileManifest(readLocal(FileManifest::CacheFile));
    } catch (const DataError&) {
        // Without a usable cache every file is simply fetched again.
        return {};
    }
}

// Whether the local copy holds the bytes that the manifest names. One that cannot be read does not.
bool isIntactOnDisk(const FileManifest::FileInfo& file) {
    try {
        const std::optional<std::string> bytes = SafeFile::Read(file.GetLocalPath(), MaxContentFileBytes);
        if (bytes && FileManifest::IsSameChecksum(FileManifest::CalculateMD5(*bytes), file.MD5))
            return true;
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
    }
    Log::Warning("The local copy of " + file.Path + " is damaged, and is fetched again");
    return false;
}

DownloadQueue::DownloadCheck hasChecksum(std::string md5) {
    return [md5](std::string_view body) { return FileManifest::IsSameChecksum(FileManifest::CalculateMD5(body), md5); };
}

} // namespace

std::shared_ptr<ContentUpdate> ContentUpdate::Start(DownloadQueue& downloads, Listener listener, bool checksEveryFile) {
    auto update = std::make_shared<ContentUpdate>(downloads, std::move(listener), checksEveryFile);
    update->loadManifest();
    return update;
}

ContentUpdate::ContentUpdate(DownloadQueue& downloads, Listener listener, bool checksEveryFile)
    : downloads(downloads), listener(std::move(listener)), checksEveryFile(checksEveryFile) {}

void ContentUpdate::loadManifest() {
    listener.SetLoadingState("Label LoadScreen Checking Manifest", true);
    Log::Info(Text::Format("downloading manifest md5 ({0})", FileManifest::ManifestMD5File));
    downloads.QueueDownload(FileManifest::BucketUrl + FileManifest::GetChecksumUploadLocation(),
        localPathOf(FileManifest::ManifestMD5File), 0, MaxChecksumBytes, {},
        [](std::string_view body) { return FileManifest::IsChecksum(Text::Trim(body)); });
    runQueue(&ContentUpdate::validateManifest);
}

void ContentUpdate::validateManifest() {
    Log::Info(Text::Format("finished downloading manifest md5 ({0})", FileManifest::ManifestMD5File));
    currentFileManifest = readCache();
    const std::string validManifestMD5(Text::Trim(readLocal(FileManifest::ManifestMD5File)));
    if (!FileManifest::IsChecksum(validManifestMD5))
        return onCorrupt("the manifest's checksum cannot be read");
    if (!SafeFile::Exists(localPathOf(FileManifest::ManifestFile)))
        return downloadManifest(validManifestMD5);

    Log::Info("validating manifest start");
    const std::string localMD5 = FileManifest::CalculateMD5(readLocal(FileManifest::ManifestFile));
    Log::Info("validating manifest end");
    FileManifest::IsSameChecksum(localMD5, validManifestMD5) ? processManifest() : downloadManifest(validManifestMD5);
}

void ContentUpdate::downloadManifest(const std::string& validManifestMD5) {
    listener.SetLoadingState("", false);
    listener.ShowDownloadInfo("Preparing to download new files...", NoProgressFigure);
    Log::Info(Text::Format("downloading manifest file ({0})", FileManifest::ManifestFile));
    downloads.QueueDownload(FileManifest::BucketUrl + FileManifest::GetManifestUploadLocation(validManifestMD5),
        localPathOf(FileManifest::ManifestFile), 0, MaxManifestBytes, {}, hasChecksum(validManifestMD5));
    runQueue(&ContentUpdate::processManifest);
}

void ContentUpdate::processManifest() {
    listener.SetLoadingState("Label LoadScreen Processing Manifest", true);
    Log::Info("processing manifest file");
    FileManifest manifest;
    try {
        manifest = FileManifest(readLocal(FileManifest::ManifestFile));
    } catch (const DataError& error) {
        return onCorrupt(error.what());
    }

    // Nothing is fetched on the word of a manifest with even one bad entry.
    for (const auto& [path, file] : manifest.FileInfoMap)
        if (!FileManifest::IsContentPath(path) || !FileManifest::IsChecksum(file.MD5) || file.Size < 0 ||
            file.Size > MaxContentFileBytes)
            return onCorrupt("the manifest's entry for " + path + " is not allowed");

    bool hasChanges = false;
    for (const auto& [path, file] : manifest.FileInfoMap) {
        if (!isUpToDate(file)) {
            queueFile(file);
            hasChanges = true;
        }
    }
    Log::Info("finished processing manifest file");
    hasChanges ? downloadManifestFiles() : finishedDownloadingFiles();
}

void ContentUpdate::downloadManifestFiles() {
    Log::Info("downloading manifest files");
    listener.SetLoadingState("", false);
    listener.ShowDownloadInfo("Downloading files...", 0);
    isDownloading = true;
    runQueue(&ContentUpdate::finishedDownloadingFiles);
}

void ContentUpdate::finishedDownloadingFiles() {
    if (isDownloading) {
        listener.SetLoadingState("Label LoadScreen Saving Manifest", false);
        Log::Info("finished downloading manifest files");
        if (auto failure = saveCache())
            return onDownloadFail(*failure);
    }
    isDownloading = false;
    listener.HideDownloadInfo();
    listener.OnFinished();
}

void ContentUpdate::onDownloadFail(const DownloadFailure& givenFailure) {
    const DownloadFailure& failure =
        givenFailure.Cause == DownloadFailure::Causes::Download && refused ? *refused : givenFailure;
    // The files that did arrive have replaced older ones, and the cache must not go on vouching for those.
    if (std::exchange(isDownloading, false))
        saveCache();

    const auto& texts = LocalizationDatabase::Instance();
    listener.ShowError(texts.GetText("Title File Download Error", "Download Error"), failure.Message(),
        texts.GetText("Button Try Again", "Try Again"));
}

void ContentUpdate::onCorrupt(const std::string& reason) {
    Log::Error("The content update failed: " + reason);
    onDownloadFail({});
}

void ContentUpdate::queueFile(const FileManifest::FileInfo& file) {
    const auto record = [run = weak_from_this(), path = file.Path](std::string_view body) {
        if (const auto update = run.lock())
            update->currentFileManifest.UpdateManifest(path, std::ssize(body), FileManifest::CalculateMD5(body));
    };
    // A picture or a sound is held to what the game can decode even when the store vouches for it.
    const auto isUsable = [run = weak_from_this(), path = file.Path, isIntact = hasChecksum(file.MD5)](
                              std::string_view body) {
        if (!isIntact(body))
            return false;
        const std::string refusal = MediaHeader::CheckByName(path, body);
        if (const auto update = run.lock(); update && !refusal.empty()) {
            Log::Error(path + " is refused: " + refusal);
            update->refused = DownloadFailure{.Path = path, .Reason = refusal};
        }
        return refusal.empty();
    };
    downloads.QueueDownload(file.GetDownloadLocation(), file.GetLocalPath(), file.Size, file.Size, record, isUsable);
}

void ContentUpdate::runQueue(void (ContentUpdate::*nextStep)()) {
    downloads.StartDownloads(
        [run = weak_from_this(), nextStep] {
            if (const auto update = run.lock())
                std::invoke(nextStep, *update);
        },
        [run = weak_from_this()](const DownloadFailure& failure) {
            if (const auto update = run.lock())
                update->onDownloadFail(failure);
        });
}

// The manifest's size is only what the progress figure expects. The cache holds what did arrive, and a local file of
// another length has been changed since; one changed in place at its own length shows only in its bytes.
bool ContentUpdate::isUpToDate(const FileManifest::FileInfo& file) const {
    const auto downloaded = currentFileManifest.FileInfoMap.find(file.Path);
    if (downloaded == currentFileManifest.FileInfoMap.end())
        return false;
    std::error_code isMissing;
    const auto size = std::filesystem::file_size(file.GetLocalPath(), isMissing);
    return !isMissing && std::cmp_equal(size, downloaded->second.Size) &&
           FileManifest::IsSameChecksum(downloaded->second.MD5, file.MD5) && (!checksEveryFile || isIntactOnDisk(file));
}

std::optional<DownloadFailure> ContentUpdate::saveCache() const {
    const std::string path = localPathOf(FileManifest::CacheFile);
    try {
        SafeFile::Write(path, Json::Write(currentFileManifest.GetFileInfoList()));
        return std::nullopt;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return DownloadFailure::OfWrite(error, path);
    }
}

} // namespace Model
