/*
 * Keeps the list of content files with their sizes and checksums, and derives from it where each
 * file lies on disk and in the store. A manifest is read from JSON, changed through UpdateManifest
 * and written out again as a sorted list. ContentUpdate uses one for what the store offers and
 * another for what the device has, and compares their checksums. The store address and the local
 * folder are shared by all manifests, so they must be set before a location is asked for.
 */
#include "core/data/FileManifest.h"

#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace Model {
namespace {

const ProcessState::Resetter reset([] {
    FileManifest::BucketUrl.clear();
    FileManifest::LocalFilePath.clear();
});

} // namespace

std::string FileManifest::FileInfo::GetLocalPath() const {
    // The path is joined as it stands, so one from a downloaded manifest must pass IsContentPath
    // first.
    return LocalFilePath + "/" + Path;
}

std::string FileManifest::FileInfo::GetDownloadLocation() const {
    return BucketUrl + GetUploadLocation();
}

std::string FileManifest::FileInfo::GetUploadLocation() const {
    // With the checksum in the name, changed content gets a new address and the old upload stays
    // untouched.
    return Path + "_" + MD5;
}

FileManifest::FileManifest(std::string_view fileInfoListJson) {
    for (const FileInfo& file : Json::Read<std::vector<FileInfo>>(fileInfoListJson))
        if (!FileInfoMap.emplace(file.Path, file).second)
            throw DataError("the manifest lists " + file.Path + " twice");
}

std::string FileManifest::GetFileMD5(const std::string& path) const {
    const auto found = FileInfoMap.find(path);
    return found == FileInfoMap.end() ? "" : found->second.MD5;
}

std::vector<FileManifest::FileInfo> FileManifest::GetFileInfoList() const {
    std::vector<FileInfo> files;
    for (const auto& [path, file] : FileInfoMap)
        files.push_back(file);
    // Sorting makes the JSON, and with it the manifest's checksum, depend on the entries alone and
    // not on the map's order.
    std::ranges::sort(files, {}, &FileInfo::Path);
    return files;
}

void FileManifest::UpdateManifest(const std::string& filePath, int64_t fileSize, const std::string& md5) {
    FileInfoMap[filePath] = {filePath, md5, fileSize};
}

bool FileManifest::UpdateManifest(const std::string& pathToFile, const std::string& filePath) {
    std::optional<std::string> bytes;
    try {
        bytes = SafeFile::Read(pathToFile);
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
    }

    const std::string md5 = bytes ? CalculateMD5(*bytes) : "";
    // try_emplace leaves a known entry alone and gives a new path one without a checksum, so a new
    // file that can be read counts as changed. An equal checksum leaves the recorded size as it
    // was.
    if (FileInfoMap.try_emplace(filePath, FileInfo{filePath}).first->second.MD5 == md5)
        return false;
    UpdateManifest(filePath, bytes ? std::ssize(*bytes) : 0, md5);
    return true;
}

std::string FileManifest::Save(std::string_view platform, const std::string& folderPath) const {
    const std::string json = Json::Write(GetFileInfoList());
    // Taken over the very text that is written, since ContentUpdate hashes the stored manifest and
    // compares it with this value.
    const std::string md5 = CalculateMD5(json);
    if (platform == "android") {
        // The names are appended without a separator, so folderPath has to end in one.
        SafeFile::Write(folderPath + ManifestFile, json);
        SafeFile::Write(folderPath + ManifestMD5File, md5);
    } else if (platform == "ios") {
        SafeFile::Write(folderPath + "manifest.dat", json);
        SafeFile::Write(folderPath + "manifest.md5", md5);
    } else {
        Log::Error("ERROR: File not saved. Platform not handled for FileManifest: " + std::string(platform));
    }
    return md5;
}

std::string FileManifest::CalculateMD5(std::string_view bytes) {
    return Text::GetMD5(bytes);
}

std::string FileManifest::GetChecksumUploadLocation() {
    // This address depends on the content version alone, version 7 ending in ".0007", so it can be
    // fetched before anything is known of the manifest. The checksum found there then gives the
    // manifest's own address.
    return Text::Format("{0}.{1:D4}", ManifestMD5File, ContentVersion);
}

std::string FileManifest::GetManifestUploadLocation(std::string_view manifestMD5) {
    return Text::Format("{0}_{1}", ManifestFile, manifestMD5);
}

bool FileManifest::IsChecksum(std::string_view text) {
    constexpr size_t Digits = 32;
    return text.size() == Digits && text.find_first_not_of("0123456789ABCDEFabcdef") == text.npos;
}

bool FileManifest::IsSameChecksum(std::string_view a, std::string_view b) {
    // The lengths are compared first because strncasecmp reads up to a.size() characters from both
    // views. Case is ignored, so "ab12" matches "AB12".
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The player's saves, preferences and device id share the data folder with the content. Only plain names are allowed
// below the content's folders, so the path means the same in an address as it does on disk.
bool FileManifest::IsContentPath(std::string_view path) {
    // The closing slash belongs to the match: "MapsOld/a" is not taken for something in "Maps/".
    static constexpr std::array<std::string_view, 5> ContentFolders{
        "ConfigData/", "Maps/", "JsonAtlasData/", "Terrain/", "Android/music/"};
    const auto isPlain = [](const std::string& name) {
        // Refusing a leading dot rules out "..", so "Maps/../a" fails while "Maps/town/a.json"
        // passes.
        return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](unsigned char character) {
            // The character is unsigned because isalnum is undefined for negative values, and the
            // bound of 128 keeps the locale from admitting other letters.
            return (character < 128 && std::isalnum(character)) || character == '.' || character == '-' ||
                   character == '_';
        });
    };
    const auto folder =
        std::ranges::find_if(ContentFolders, [&](std::string_view name) { return path.starts_with(name); });
    return folder != ContentFolders.end() &&
           std::ranges::all_of(Text::Split(path.substr(folder->size()), '/'), isPlain);
}

} // namespace Model
