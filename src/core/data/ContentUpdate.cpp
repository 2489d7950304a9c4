#include "core/data/ContentUpdate.h"

#include "core/data/DownloadQueue.h"
#include "core/data/LocalizationDatabase.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/SafeFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Model {
namespace {

constexpr float NoProgressFigure = -1;

std::string localPathOf(const char* name) {
    return FileManifest::LocalFilePath + "/" + name;
}

// One of the update's own files; empty when it is missing or cannot be read.
std::string readLocal(const char* name) {
    try {
        return SafeFile::Read(localPathOf(name)).value_or("");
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

DownloadQueue::DownloadCheck hasChecksum(std::string md5) {
    std::ranges::transform(md5, md5.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return [md5](std::string_view body) { return FileManifest::CalculateMD5(body) == md5; };
}

} // namespace

std::shared_ptr<ContentUpdate> ContentUpdate::Start(DownloadQueue& downloads, Listener listener) {
    auto update = std::make_shared<ContentUpdate>(downloads, std::move(listener));
    update->loadManifest();
    return update;
}

ContentUpdate::ContentUpdate(DownloadQueue& downloads, Listener listener)
    : downloads(downloads), listener(std::move(listener)) {}

void ContentUpdate::loadManifest() {
    listener.SetLoadingState("Label LoadScreen Checking Manifest", true);
    Log::Info(Text::Format("downloading manifest md5 ({0})", FileManifest::ManifestMD5File));
    downloads.QueueDownload(FileManifest::BucketUrl + FileManifest::GetChecksumUploadLocation(),
        localPathOf(FileManifest::ManifestMD5File), 0, {},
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
    localMD5 == validManifestMD5 ? processManifest() : downloadManifest(validManifestMD5);
}

void ContentUpdate::downloadManifest(const std::string& validManifestMD5) {
    listener.SetLoadingState("", false);
    listener.ShowDownloadInfo("Preparing to download new files...", NoProgressFigure);
    Log::Info(Text::Format("downloading manifest file ({0})", FileManifest::ManifestFile));
    downloads.QueueDownload(FileManifest::BucketUrl + FileManifest::GetManifestUploadLocation(validManifestMD5),
        localPathOf(FileManifest::ManifestFile), 0, {}, hasChecksum(validManifestMD5));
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
        if (!FileManifest::IsContentPath(path) || !FileManifest::IsChecksum(file.MD5) || file.Size < 0)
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
        if (!saveCache())
            return onDownloadFail(true);
    }
    isDownloading = false;
    listener.HideDownloadInfo();
    listener.OnFinished();
}

void ContentUpdate::onDownloadFail(bool wasOutOfSpace) {
    // The files that did arrive have replaced older ones, and the cache must not go on vouching for those.
    if (std::exchange(isDownloading, false))
        saveCache();

    const auto& texts = LocalizationDatabase::Instance();
    listener.ShowError(texts.GetText("Title File Download Error", "Download Error"),
        wasOutOfSpace ? texts.GetText("Label File Download Out Of Space Error", "Storage space full!")
                      : texts.GetText("Label File Download Error", "There was an error downloading a file!"),
        texts.GetText("Button Try Again", "Try Again"));
}

void ContentUpdate::onCorrupt(const std::string& reason) {
    Log::Error("The content update failed: " + reason);
    onDownloadFail(false);
}

void ContentUpdate::queueFile(const FileManifest::FileInfo& file) {
    const auto record = [run = weak_from_this(), path = file.Path](std::string_view body) {
        if (const auto update = run.lock())
            update->currentFileManifest.UpdateManifest(path, std::ssize(body), FileManifest::CalculateMD5(body));
    };
    downloads.QueueDownload(file.GetDownloadLocation(), file.GetLocalPath(), file.Size, record, hasChecksum(file.MD5));
}

void ContentUpdate::runQueue(void (ContentUpdate::*nextStep)()) {
    downloads.StartDownloads(
        [run = weak_from_this(), nextStep] {
            if (const auto update = run.lock())
                std::invoke(nextStep, *update);
        },
        [run = weak_from_this()](bool wasOutOfSpace) {
            if (const auto update = run.lock())
                update->onDownloadFail(wasOutOfSpace);
        });
}

bool ContentUpdate::isUpToDate(const FileManifest::FileInfo& file) const {
    std::error_code isMissing;
    const auto size = std::filesystem::file_size(file.GetLocalPath(), isMissing);
    return !isMissing && std::cmp_equal(size, file.Size) && currentFileManifest.GetFileMD5(file.Path) == file.MD5;
}

bool ContentUpdate::saveCache() const {
    try {
        SafeFile::Write(localPathOf(FileManifest::CacheFile), Json::Write(currentFileManifest.GetFileInfoList()));
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

} // namespace Model
