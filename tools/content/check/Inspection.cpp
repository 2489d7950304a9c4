/*
 * Carries out the single tests that the content checks are made of and turns failures into
 * sentences. ReadAtlases uses readSheet and lookOf to judge the pictures of both atlases and
 * stores their looks by path; ExpectPicture only looks them up, so ReadAtlases must run before it.
 * The other lookups ask the databases whether an id or a text exists. A failed Expect ends in
 * report, which puts the subject set by About in front of the complaint. The looks of unchanged
 * sheets are shared between inspections within the process.
 */
#include "content/check/Inspection.h"

#include "content/ContentFolder.h"
#include "core/data/LocalizationDatabase.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/LootDatabase.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/StructureDatabase.h"

#include <cairo.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace Content {
namespace {

using namespace Model;

// The macro lists the members by name for code that goes through them, so a member added here must
// be added there too.
struct AtlasPicture {
    std::string Path;
    int X = 0, Y = 0, Width = 0, Height = 0;
    BOOST_DESCRIBE_CLASS(AtlasPicture, (), (Path, X, Y, Width, Height), (), ())
};

struct AtlasContents {
    std::vector<AtlasPicture> EntryList;
    BOOST_DESCRIBE_CLASS(AtlasContents, (), (EntryList), (), ())
};

// A shape that fills this much of the box around it is a plain block.
constexpr double MostOfABlock = 0.95;
// Inside its rim, a picture with fewer pixels than this share that stand out from a neighbour shows nothing: it is
// flat, however its shading runs.
constexpr double LeastDetail = 0.02;
// A distance between two colours whose channels run from 0 to 255. Two greys stand out from each
// other when they differ by 24 in each channel, which makes about 41.6, but not by 23, which makes
// about 39.8.
constexpr float Contrast = 40;
// Pixels left out along the edges of the shape's box, so that a frame around an empty block does
// not pass for detail.
constexpr int Rim = 4;
// Below this opacity a pixel is no part of the shape.
constexpr unsigned FaintestAlpha = 32;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using SeenPicture = std::pair<std::string, Inspection::Look>;

Inspection::Look lookOf(cairo_surface_t* sheet, const AtlasPicture& picture) {
    const int stride = cairo_image_surface_get_stride(sheet);
    const unsigned char* pixels = cairo_image_surface_get_data(sheet);
    // The atlas counts its rows from the bottom.
    const int top = cairo_image_surface_get_height(sheet) - picture.Y - picture.Height;
    // In a sheet 1024 rows high, a picture with Y 0 and a height of 64 starts at row 960. A
    // rectangle that reaches outside the sheet is not read and gets the default look, neither
    // block nor flat.
    if (picture.X < 0 || picture.Y < 0 || top < 0 || picture.X + picture.Width > cairo_image_surface_get_width(sheet))
        return {};

    // The stride is in bytes and may include padding, so the row is found before the cast to
    // pixels. Cairo keeps ARGB32 as native 32-bit words with the opacity in the top eight bits,
    // which the shifts below rely on.
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(top + y) * stride)[picture.X + x];
    };
    const auto isShape = [&](int x, int y) { return at(x, y) >> 24 >= FaintestAlpha; };
    // The colour before it was multiplied by its opacity.
    const auto colourAt = [&](int x, int y) {
        // The division needs an opacity above zero, so a colour may be asked for only where
        // isShape holds.
        const uint32_t pixel = at(x, y);
        const auto channel = [&](int shift) {
            return static_cast<float>((pixel >> shift) & 0xFF) * 255 / static_cast<float>(pixel >> 24);
        };
        return glm::vec3(channel(16), channel(8), channel(0));
    };

    // The bounds start inside out, so that the first pixel of the shape sets all four.
    int left = picture.Width, right = -1, upper = picture.Height, lower = -1;
    int64_t shape = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (!isShape(x, y))
                continue;
            ++shape;
            left = std::min(left, x), right = std::max(right, x), upper = std::min(upper, y);
            lower = std::max(lower, y);
        }
    }
    // A picture with nothing visible counts as a flat block, and so as a placeholder both in
    // colour and by shape.
    if (shape == 0)
        return {.IsBlock = true, .IsFlat = true};
    // The bounds are the first and last pixels of the shape, hence the added ones. In a box of 100
    // by 100, a block needs 9500 pixels; a disc fills only about 7850.
    const int64_t box = int64_t{right - left + 1} * (lower - upper + 1);
    // Only a block can be flat enough to matter, and few pictures are blocks.
    if (static_cast<double>(shape) < MostOfABlock * static_cast<double>(box))
        return {};

    // A box less than ten pixels wide or high has nothing inside its rim. The last comparison is
    // then 0 < 0, so such a block is not called flat.
    int64_t inside = 0, detail = 0;
    for (int y = upper + Rim; y < lower - Rim; ++y) {
        for (int x = left + Rim; x < right - Rim; ++x) {
            if (!isShape(x, y))
                continue;
            ++inside;
            // Looking only right and down compares each pair of neighbours once, and a pixel
            // counts once even if both stand out.
            const glm::vec3 colour = colourAt(x, y);
            if ((isShape(x + 1, y) && glm::distance(colour, colourAt(x + 1, y)) > Contrast) ||
                (isShape(x, y + 1) && glm::distance(colour, colourAt(x, y + 1)) > Contrast))
                ++detail;
        }
    }
    return {.IsBlock = true, .IsFlat = static_cast<double>(detail) < LeastDetail * static_cast<double>(inside)};
}

// Reading a sheet takes most of a check's time, and a check of the same content often follows another.
std::optional<std::vector<SeenPicture>> readSheet(const std::filesystem::path& atlas) {
    static std::mutex lock;
    static std::map<std::string, std::vector<SeenPicture>> seen;

    const std::filesystem::path sheetPath = atlas.string() + ".png", descriptionPath = atlas.string() + ".json";
    std::string key;
    // The time of writing and the size are part of the key, so a changed sheet or description is
    // read anew. If a file is missing, there is no result.
    for (const std::filesystem::path& file : {sheetPath, descriptionPath}) {
        std::error_code error;
        const auto written = std::filesystem::last_write_time(file, error).time_since_epoch().count();
        const auto size = std::filesystem::file_size(file, error);
        if (error)
            return std::nullopt;
        key += Text::Format("{0}|{1}|{2}|", file.string(), written, size);
    }
    // The lock is held while a sheet is read, so a second thread that wants the same one waits and
    // then finds it. Callers get copies, which do not depend on the lock.
    const std::scoped_lock guard(lock);
    if (const auto known = seen.find(key); known != seen.end())
        return known->second;

    const Surface sheet(cairo_image_surface_create_from_png(sheetPath.c_str()), cairo_surface_destroy);
    // Cairo returns a surface even when loading fails, so the status has to be asked. A sheet
    // without opacity loads in another format and is refused, as lookOf needs it. A failure is not
    // remembered, and the next call tries again.
    if (cairo_surface_status(sheet.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(sheet.get()) != CAIRO_FORMAT_ARGB32)
        return std::nullopt;
    // Cairo requires a flush before the pixels of a surface are read directly.
    cairo_surface_flush(sheet.get());
    std::vector<SeenPicture> looks;
    for (const AtlasPicture& picture : ReadJson<AtlasContents>(descriptionPath).EntryList)
        looks.emplace_back(picture.Path, lookOf(sheet.get(), picture));
    return seen[key] = std::move(looks);
}

} // namespace

void Inspection::ReadAtlases() {
    for (const std::string name : {"GameArt", "Icons"}) {
        About("atlas " + name);
        const std::optional<std::vector<SeenPicture>> sheet = readSheet(ContentDir / "JsonAtlasData" / name);
        if (!Expect(sheet.has_value(), "has no readable picture sheet"))
            continue;
        // The first look stored for a path stays. Both atlases fill the same map, so a path may
        // appear only once across the two, and reading them again into one inspection would report
        // every picture.
        for (const auto& [path, look] : *sheet)
            Expect(pictures.emplace(path, look).second, "repeats the picture {0}", path);
    }
}

Inspection& Inspection::About(std::string thing) {
    subject = std::move(thing);
    return *this;
}

void Inspection::ExpectText(const std::string& key, size_t values) {
    const auto& texts = LocalizationDatabase::Instance();
    // The number of values is an upper limit, so a text may use fewer. A missing text gives only
    // the first complaint.
    if (Expect(texts.HasText(key), "has no text \"{0}\"", key))
        Expect(Text::CountArguments(texts.GetText(key)) <= values, "fills only {0} placeholders of the text \"{1}\"",
            values, key);
}

void Inspection::ExpectPicture(const std::string& path, Seen seen) {
    const auto picture = pictures.find(path);
    if (!Expect(picture != pictures.end(), "has no picture {0}", path))
        return;
    const Look look = picture->second;
    const bool isPlaceholder =
        seen == Seen::InColour ? look.IsBlock && look.IsFlat : seen == Seen::AsShape && look.IsBlock;
    Expect(!isPlaceholder, "has a placeholder, a plain block, for its picture {0}", path);
}

void Inspection::ExpectResource(const std::string& id) {
    Expect(ResourceDatabase::Instance().GetDefinitionById(id) != nullptr, "names the unknown resource \"{0}\"", id);
}

void Inspection::ExpectStructure(const std::string& id) {
    Expect(StructureDatabase::Instance().HasDefinition(id), "names the unknown building \"{0}\"", id);
}

void Inspection::ExpectResearch(const std::string& id) {
    Expect(UpgradeDatabase::Instance().DoesDefinitionIdExist(id), "names the unknown research \"{0}\"", id);
}

void Inspection::ExpectItem(const std::string& id) {
    Expect(ItemDatabase::Instance().GetDefinitionById(id) != nullptr, "names the unknown item \"{0}\"", id);
}

void Inspection::ExpectLootPool(int lootPoolRuntimeEnum) {
    Expect(LootDatabase::Instance().HasLootPoolDefinition(lootPoolRuntimeEnum), "names an unknown loot pool");
}

void Inspection::report(const std::string& complaint) {
    const std::string problem = subject + " " + complaint;
    // An identical sentence is kept once, so checking the same thing again under the same subject
    // adds nothing. Problems stay in the order in which they were first found.
    if (std::ranges::count(Problems, problem) == 0)
        Problems.push_back(problem);
}

} // namespace Content
