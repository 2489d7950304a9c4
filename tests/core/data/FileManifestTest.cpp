/*
 * Checks the manifest of content files: updating it reports whether an entry changed, saving
 * writes a JSON list beside its checksum, and a path counts as content when it lies inside one of
 * the accepted folders.
 */
#include "core/data/FileManifest.h"

#include "core/util/SafeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Model {
namespace {

TEST(FileManifest, SavesItsFilesSortedWithTheChecksumOfThatText) {
    const TempFolder folder;
    SafeFile::Write(folder / "source", "abc");
    FileManifest manifest;
    EXPECT_TRUE(manifest.UpdateManifest(folder / "source", "Maps/b"));
    EXPECT_FALSE(manifest.UpdateManifest(folder / "source", "Maps/b"));
    // A missing source gives false as well, yet it leaves an entry with an empty checksum and size
    // 0. It is added after Maps/b and still comes first in the text below, which shows the
    // sorting.
    EXPECT_FALSE(manifest.UpdateManifest(folder / "missing", "Maps/a"));

    const std::string json = R"([{"Path":"Maps/a","MD5":"","Size":0},)"
                             R"({"Path":"Maps/b","MD5":"900150983CD24FB0D6963F7D28E17F72","Size":3}])";
    for (const auto& [platform, name] : {std::pair{"android", "manifest_android"}, {"ios", "manifest"}}) {
        const std::string md5 = manifest.Save(platform, folder / "out/");
        EXPECT_EQ(md5, FileManifest::CalculateMD5(json));
        EXPECT_EQ(SafeFile::Read(folder / "out/" + name + ".dat"), json);
        EXPECT_EQ(SafeFile::Read(folder / "out/" + name + ".md5"), md5);
    }
    // An unknown platform writes no manifest.dat.
    manifest.Save("toaster", folder / "other/");
    EXPECT_FALSE(SafeFile::Exists(folder / "other/manifest.dat"));
}

TEST(FileManifest, ContentStaysInItsOwnFolders) {
    for (const char* path : {"ConfigData/Localization-EN.json", "Android/music/Meadow.qmb", "Maps/Island001.qmm",
             "JsonAtlasData/Icons.png", "Terrain/core.png", "Maps/new/a_b"})
        EXPECT_TRUE(FileManifest::IsContentPath(path)) << path;
    // Among these are climbs out of a folder, empty parts, backslashes, escapes, a folder name in
    // the wrong case, a longer name that merely begins like an accepted one, and a folder without
    // a file.
    for (const char* path : {"", "/etc/passwd", "../Maps/a", "Maps/../../a", "Maps/../ss/data.qmd", "./ss/data.qmd",
             "ss/data.qmd", "SS/data.qmd", "preferences.json", "manifestCache.dat", "Maps//a", "Maps/", "Maps\\a/b",
             "Maps/%2e%2e/a", "Maps/a?b", "device-id/x", "preferences.json/x", "notifications.json/x", "s/a_b",
             "Android/other.qmb", "maps/a", "Maps2/a", "Terrain"})
        EXPECT_FALSE(FileManifest::IsContentPath(path)) << path;
}

} // namespace
} // namespace Model
