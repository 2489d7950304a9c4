/*
 * Builds the art output in four stages: read all sources into one book, paint every picture, group
 * the layers by destination and encode each group, then write the files. Painting and encoding run
 * in parallel with one result slot per task, while reading and writing stay on the calling thread.
 * The groups point into the painted layers, so those have to outlive the encoding.
 */
#include "content/art/Pictures.h"

#include "content/Workshop.h"
#include "content/art/Atlas.h"
#include "content/art/Painter.h"
#include "core/util/DataError.h"
#include "core/util/SafeFile.h"

#include <map>
#include <optional>

namespace Content {
namespace {

// Raise this when the code paints the same recipes differently.
constexpr int Revision = 2;
// The sheet is also this many rows high, which gives room for 16 textures.
constexpr int TerrainColumns = 4;

const std::map<std::string, std::string> Fonts{
    {"fonts/Title.otf", "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf"},
    {"fonts/Text.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"},
    {"fonts/TextBold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
};

// The textures in the order of their recipes, row by row from the top left.
Layer layOutTerrain(const std::vector<NamedPicture>& textures) {
    // The first texture sets the cell size for all, so they need to be squares of one size. A
    // group is only created along with its first picture, so front() exists.
    const int side = textures.front().Layer->Width();
    Layer sheet(TerrainColumns * side, TerrainColumns * side);
    int index = 0;
    for (const NamedPicture& texture : textures) {
        // With a side of 128, index 6 goes to column 2 of row 1, at 256, 128.
        sheet.Paste(*texture.Layer, index % TerrainColumns * side, index / TerrainColumns * side);
        ++index;
    }
    return sheet;
}

// The files of one destination, as path and bytes.
std::map<std::string, std::string> encode(const std::string& destination, const std::vector<NamedPicture>& pictures) {
    if (destination == "Terrain")
        return {{"Terrain/core.png", layOutTerrain(pictures).ToPng()}};
    std::map<std::string, std::string> files;
    if (destination == "Assets") {
        for (const NamedPicture& picture : pictures)
            files[picture.Name + ".png"] = picture.Layer->ToPng();
    } else {
        const Atlas atlas = PackAtlas(destination, pictures);
        files["JsonAtlasData/" + destination + ".png"] = atlas.Sheet.ToPng();
        files["JsonAtlasData/" + destination + ".json"] = atlas.Description;
    }
    return files;
}

void copyFonts(Workshop& workshop) {
    for (const auto& [target, source] : Fonts) {
        const std::optional<std::string> bytes = SafeFile::Read(source);
        if (!bytes)
            throw DataError("The font " + source + " is not installed");
        workshop.WriteAsset(target, *bytes);
    }
}

} // namespace

void BuildPictures(const std::filesystem::path& sourceDir, const std::filesystem::path& contentDir) {
    Workshop workshop("art", Revision, sourceDir, contentDir);
    // This skips the fonts as well as the pictures.
    if (workshop.IsUpToDate())
        return;

    RecipeBook book;
    // Every source is read before painting starts, because a step may name a part or picture from
    // a later file.
    for (const auto& [fileName, text] : workshop.Sources())
        book.Read(fileName, text);
    const std::vector<Recipe>& recipes = book.Pictures();
    // Sized in advance, so tasks fill separate elements and the vector never moves.
    std::vector<std::optional<Layer>> layers(recipes.size());
    InParallel(recipes.size(), [&](size_t i) { layers[i] = PaintPicture(book, recipes[i]); });

    std::map<std::string, std::vector<NamedPicture>> byDestination;
    // Recipe order is kept within a group; the terrain sheet takes its cells from it.
    for (size_t i = 0; i < recipes.size(); ++i)
        byDestination[recipes[i].Format.Destination].push_back({recipes[i].Name, &*layers[i]});
    // Copied out of the map because the parallel tasks need access by index.
    const std::vector<std::pair<std::string, std::vector<NamedPicture>>> groups(
        byDestination.begin(), byDestination.end());
    std::vector<std::map<std::string, std::string>> files(groups.size());
    InParallel(groups.size(), [&](size_t i) { files[i] = encode(groups[i].first, groups[i].second); });

    for (size_t i = 0; i < groups.size(); ++i)
        for (const auto& [path, bytes] : files[i])
            groups[i].first == "Assets" ? workshop.WriteAsset(path, bytes) : workshop.WriteContent(path, bytes);
    copyFonts(workshop);
    workshop.Finish();
}

} // namespace Content
