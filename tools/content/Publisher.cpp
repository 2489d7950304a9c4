/*
 * Fills the store in dependency order: content files first, then the manifest that lists them,
 * then the checksum. A file's store name comes from its manifest entry, and the manifest's own
 * name comes from the MD5 of its JSON.
 */
#include "content/Publisher.h"

#include "content/ContentFolder.h"
#include "core/data/FileManifest.h"

namespace Content {

using Model::FileManifest;

void Publish(const std::filesystem::path& contentDir, const std::filesystem::path& storeDir) {
    const std::vector<std::string> paths = ListFiles(contentDir);
    if (paths.empty())
        throw DataError("there is no content in " + contentDir.string());

    FileManifest manifest;
    for (const std::string& path : paths) {
        // A refused path throws before the manifest or checksum is written, though files copied
        // earlier in the loop stay in the store.
        if (!FileManifest::IsContentPath(path))
            throw DataError("the game would refuse to download a file named " + path);
        const std::string bytes = ReadFile(contentDir / path);
        manifest.UpdateManifest(path, std::ssize(bytes), FileManifest::CalculateMD5(bytes));
        // The upload location is read back from the entry just made, so UpdateManifest has to run
        // first; at() throws when there is no entry.
        WriteIfChanged(storeDir / manifest.FileInfoMap.at(path).GetUploadLocation(), bytes);
    }

    // The checksum goes last: until it changes, players are sent to the earlier version, which is still whole.
    const std::string json = Json::Write(manifest.GetFileInfoList());
    const std::string md5 = FileManifest::CalculateMD5(json);
    WriteIfChanged(storeDir / FileManifest::GetManifestUploadLocation(md5), json);
    WriteIfChanged(storeDir / FileManifest::GetChecksumUploadLocation(), md5);
}

} // namespace Content
