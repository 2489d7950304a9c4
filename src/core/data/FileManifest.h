#pragma once

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

// A list of content files with their checksums: what the store offers, or what this device has downloaded.
class FileManifest {
public:
    struct FileInfo {
        // Relative to the content root, with "/" between folders.
        std::string Path;
        // 32 upper-case hexadecimal digits.
        std::string MD5;
        int64_t Size = 0;

        std::string GetLocalPath() const;
        std::string GetDownloadLocation() const;
        // The name in the store carries the checksum, so a changed file gets a new address.
        std::string GetUploadLocation() const;

        BOOST_DESCRIBE_CLASS(FileInfo, (), (Path, MD5, Size), (), ())
    };

    // The content store's address, ending in "/".
    static inline std::string BucketUrl;
    // The folder that content is kept in and read from, with no trailing separator.
    static inline std::string LocalFilePath;
    static constexpr bool IsUsingOnlineFiles = true;

    static constexpr const char* ManifestFile = "manifest_android.dat";
    static constexpr const char* ManifestMD5File = "manifest_android.md5";
    static constexpr const char* CacheFile = "manifestCache.dat";
    static constexpr int ContentVersion = 14;

    tsl::ordered_map<std::string, FileInfo> FileInfoMap;

    FileManifest() = default;
    // Throws DataError for anything but an array of files with distinct paths.
    explicit FileManifest(std::string_view fileInfoListJson);

    // Empty when the file is not listed.
    std::string GetFileMD5(const std::string& path) const;
    // Every entry, sorted by path.
    std::vector<FileInfo> GetFileInfoList() const;

    void UpdateManifest(const std::string& filePath, int64_t fileSize, const std::string& md5);
    // Lists the file on disk at pathToFile as filePath, and says whether its checksum changed.
    bool UpdateManifest(const std::string& pathToFile, const std::string& filePath);

    // Writes the manifest and its checksum file for "android" or "ios" into a folder (ending in "/"), and returns
    // the checksum.
    std::string Save(std::string_view platform, const std::string& folderPath) const;

    static std::string CalculateMD5(std::string_view bytes);
    // The names under which the store holds the checksum file and the manifest with a given checksum.
    static std::string GetChecksumUploadLocation();
    static std::string GetManifestUploadLocation(std::string_view manifestMD5);

    // A manifest comes from outside, and these say what it may put into an address or a local path.
    static bool IsChecksum(std::string_view text);
    // Upper and lower case digits are the same checksum.
    static bool IsSameChecksum(std::string_view a, std::string_view b);
    // Only under the content's own folders; nothing else of the data folder is the store's to write.
    static bool IsContentPath(std::string_view path);
};

} // namespace Model
