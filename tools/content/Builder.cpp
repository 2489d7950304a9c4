/*
 * Turns the source folder into the game's config files and maps. Each set is first gathered in
 * memory as names and bytes, where a name made twice is an error, and then written over its target
 * folder. Sources that cannot be read or that clash stop the work with an exception.
 */
#include "content/Builder.h"

#include "content/ContentFolder.h"
#include "content/campaign/BuildingCatalogue.h"
#include "content/campaign/TextBook.h"
#include "content/campaign/TutorialScript.h"
#include "content/maps/MapGenerator.h"

#include <map>

namespace Content {
namespace {

namespace fs = std::filesystem;

// File names and their bytes.
using Files = std::map<std::string, std::string>;

void add(Files& files, const std::string& name, std::string bytes) {
    // emplace keeps the first entry and reports false for a second one, so a clash is thrown
    // instead of silently losing a file.
    if (!files.emplace(name, std::move(bytes)).second)
        throw DataError("two sources make " + name);
}

Files buildConfig(const fs::path& sourceDir) {
    Files files;
    // These names share one map with the files made below: a Structures.json in this folder would
    // make the later add throw.
    for (const std::string& name : ListFiles(sourceDir / "config"))
        add(files, name, ReadFile(sourceDir / "config" / name));

    TextBook texts(sourceDir / "text");
    const auto catalogue = ReadJson<BuildingCatalogue>(sourceDir / "buildings.json");
    catalogue.CompleteTexts(texts);
    // An island of a legacy save plays by today's rules.
    for (const std::string prefix : {"", "Old"}) {
        add(files, prefix + "Structures.json", WriteRecords(catalogue.Structures(/*areFactories=*/false)));
        add(files, prefix + "Factories.json", WriteRecords(catalogue.Structures(/*areFactories=*/true)));
        add(files, prefix + "Upgrades.json", WriteRecords(catalogue.Research()));
    }

    const auto tutorials = ReadJson<std::vector<TutorialScript>>(sourceDir / "tutorials.json");
    add(files, "Tutorials.json", WriteRecords(ExpandTutorials(tutorials, texts)));
    // Written last, so that it holds whatever the buildings and the tutorials have put into the
    // text book.
    add(files, "Localization-EN.json", texts.ToConfigFile());
    return files;
}

Files buildMaps(const fs::path& sourceDir) {
    Files files;
    for (const MapRecipe& recipe : ReadJson<std::vector<MapRecipe>>(sourceDir / "maps.json"))
        add(files, Model::MapFile::NameOf(recipe.Id) + ".qmm", Json::Write(GenerateMap(recipe), Json::Style::Pretty));
    return files;
}

// Afterwards the folder holds these files and no others.
void fill(const fs::path& folder, const Files& files) {
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files)
        WriteIfChanged(folder / name, bytes);
    // ListFiles returns a finished list, so removing files does not disturb the loop.
    for (const std::string& name : ListFiles(folder))
        if (!files.contains(name))
            fs::remove(folder / name);
}

} // namespace

void BuildData(const fs::path& sourceDir, const fs::path& contentDir) {
    // Both sets are complete before the first write, so a bad source leaves the content folder as
    // it was.
    const Files config = buildConfig(sourceDir);
    const Files maps = buildMaps(sourceDir);
    fill(contentDir / "ConfigData", config);
    fill(contentDir / "Maps", maps);
}

} // namespace Content
