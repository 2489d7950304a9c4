/*
 * Paints recipes, from short texts or from the game's own sources, and judges the results pixel by
 * pixel. The first tests cover the recipe language and its error messages, the next the packing of
 * atlases and the rule for when pictures are built again. The GameArt tests then hold the game's
 * real pictures to general rules, so a new recipe is covered without a new test.
 */
#include "content/Workshop.h"
#include "content/art/Atlas.h"
#include "content/art/Painter.h"
#include "content/art/Pictures.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "support/Paths.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Content {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string Frame = "format Icons 20 20 1 0.5 0\n";

// Premultiplied ARGB, counted from the top left.
uint32_t pixel(const Layer& layer, int x, int y) {
    // Cairo may hold back drawing until the flush. Indexing by Width works because a row of 32-bit
    // pixels needs no padding.
    cairo_surface_flush(layer.Surface());
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(layer.Surface()))[y * layer.Width() + x];
}

Layer paint(const std::string& recipes, const std::string& name) {
    RecipeBook book;
    book.Read("test.art", recipes);
    return PaintPicture(book, book.Picture(name));
}

RecipeBook gameRecipes() {
    const Workshop workshop("art", 0, Paths::Source("content"), Paths::Build("content"));
    RecipeBook book;
    for (const auto& [fileName, text] : workshop.Sources())
        book.Read(fileName, text);
    return book;
}

// Offsets count from the middle of the 20 by 20 picture, with y upwards. 2+8 gives x = 10, and
// $x/2 puts the first dot 5 to the right, at pixel 15. The second dot starts at level 2, 5 to the
// left, and level 3 lifts it by 5, to row 5. Hut3 has no third colour of its own and keeps the
// last, 00FF00.
TEST(Recipes, LevelsChooseStepsAndValuesInsideParts) {
    const std::string recipes = Frame + "dot(tone x) = rect $tone $x/2 0 4 4 plain\n" +
                                "Hut{1-3} = dot FF0000|00FF00 2+8\n    2+: dot 0000FF 0 @-5,0|0|5";
    struct Case {
        const char* name;
        uint32_t right, left, upperLeft;
    };
    for (const Case c :
        {Case{"Hut1", 0xFFFF0000, 0, 0}, {"Hut2", 0xFF00FF00, 0xFF0000FF, 0}, {"Hut3", 0xFF00FF00, 0, 0xFF0000FF}}) {
        const Layer layer = paint(recipes, c.name);
        EXPECT_EQ(pixel(layer, 15, 10), c.right) << c.name;
        EXPECT_EQ(pixel(layer, 5, 10), c.left) << c.name;
        EXPECT_EQ(pixel(layer, 5, 5), c.upperLeft) << c.name;
    }
}

TEST(Recipes, AFaultIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"A = bocks", "test.art:2: unknown shape or part 'bocks'"},
        {"A = box mauve 1 1 1", "test.art:2: unknown colour 'mauve'"},
        {"A =\n    box FFFFFF 1 1", "test.art:3: too few arguments"},
        {"A = box FFFFFF 1 1 1 1", "too many arguments"},
        {"A = box FFFFFF 1 1x 1", "'1x' is not a number"},
        {"A = box FFFFFF 1 1 $h", "unknown parameter"},
        {"A = emoji 🧑‍🌾", "not a single character"},
        {"A = loop\nloop() = loop", "contains itself"},
        {"A = show A", "contains itself"},
        {"A = 🍎\nA = 🍞", "test.art:3: the picture 'A' is defined twice"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { paint(Frame + c.first, "A"); }, ThrowsMessage<DataError>(HasSubstr(c.second))) << c.first;
}

struct Entry {
    std::string Path;
    int X = 0, Y = 0, Width = 0, Height = 0;
    // Boost.Describe reflects only the members listed here, so a new field must be added to the
    // list as well.
    BOOST_DESCRIBE_CLASS(Entry, (), (Path, X, Y, Width, Height), (), ())
};

struct Entries {
    std::vector<Entry> EntryList;
    BOOST_DESCRIBE_CLASS(Entries, (), (EntryList), (), ())
};

TEST(Atlas, RectanglesCountFromTheBottomAndHoldUprightPictures) {
    const std::string wide = "format Icons 3000 20 1 0.5 0\n";
    const Layer tall = paint("format Icons 3000 40 1 0.5 0\nA = wash FF0000 FF0000 0 20", "A");
    const Layer low = paint(wide + "A = wash 00FF00 00FF00 0 10", "A");
    const Atlas atlas = PackAtlas("Icons", {{"UI/Low", &low}, {"UI/Tall", &tall}});

    const auto entries = Json::Read<Entries>(atlas.Description).EntryList;
    ASSERT_EQ(entries.size(), 2U);
    for (const Entry& entry : entries) {
        // Y counts from the bottom and pixel from the top: in a sheet 64 high, Y = 0 is row 63.
        // Both pictures are coloured at the top and empty at the foot, so one packed upside down
        // fails.
        const int foot = atlas.Sheet.Height() - 1 - entry.Y;
        EXPECT_EQ(pixel(atlas.Sheet, entry.X, foot), 0U);
        EXPECT_EQ(pixel(atlas.Sheet, entry.X, foot - entry.Height + 1),
            entry.Path == "Art/UI/Low.png" ? 0xFF00FF00 : 0xFFFF0000);
    }
}

TEST(Pictures, AreBuiltAgainOnlyAfterAChangeOrALoss) {
    const TempFolder folder;
    const std::string sheet = folder / "content/JsonAtlasData/Icons.png", logo = folder / "assets/Logo.png";
    const auto build = [&](const std::string& recipes) {
        SafeFile::Write(folder / "source/art/a.art", recipes);
        BuildPictures(folder / "source", folder / "content");
    };
    const std::string first = Frame + "A = 🍎\nformat Assets 8 8 1 0.5 0\nLogo = 🍞";
    build(first);
    const std::string bytes = SafeFile::Read(sheet).value();

    SafeFile::Write(sheet, "untouched");
    build(first);
    EXPECT_EQ(SafeFile::Read(sheet), "untouched");

    // The sheet still holds "untouched", so getting its bytes back shows that losing one output
    // rebuilds the others too.
    fs::remove(logo);
    build(first);
    EXPECT_TRUE(fs::exists(logo));
    EXPECT_EQ(SafeFile::Read(sheet), bytes);

    // Logo has left the recipes, so its old file must go as well.
    build(Frame + "A = 🐟");
    EXPECT_NE(SafeFile::Read(sheet), bytes);
    EXPECT_FALSE(fs::exists(logo));
}

TEST(GameArt, NoPictureIsBlankOrCutOffByItsFrame) {
    // Alpha of at least 192 out of 255. Fainter pixels, such as soft edges, may touch the frame.
    constexpr uint32_t Solid = 0xC0;
    const RecipeBook book = gameRecipes();
    for (const Recipe& recipe : book.Pictures()) {
        if (recipe.Format.Destination == "Terrain" || recipe.Name == "Backdrop")
            continue;
        const Layer layer = PaintPicture(book, recipe);
        int inside = 0, onEdge = 0;
        for (int y = 0; y < layer.Height(); ++y)
            for (int x = 0; x < layer.Width(); ++x)
                if (pixel(layer, x, y) >> 24 >= Solid)
                    ++(x == 0 || y == 0 || x == layer.Width() - 1 || y == layer.Height() - 1 ? onEdge : inside);
        EXPECT_GT(inside, 0) << recipe.Name;
        EXPECT_EQ(onEdge, 0) << recipe.Name;
    }
}

TEST(GameArt, TerrainDiffersNoMoreAcrossItsSeamsThanBetweenOtherLines) {
    const RecipeBook book = gameRecipes();
    for (const Recipe& recipe : book.Pictures()) {
        if (recipe.Format.Destination != "Terrain")
            continue;
        const Layer layer = PaintPicture(book, recipe);
        const int side = layer.Width();
        const auto green = [&](int x, int y) { return static_cast<int>(pixel(layer, x % side, y % side) >> 8 & 0xFF); };
        std::vector<int> steps;
        for (int line = 0; line < side; ++line) {
            int& step = steps.emplace_back();
            for (int along = 0; along < side; ++along)
                step += std::abs(green(line, along) - green(line + 1, along)) +
                        std::abs(green(along, line) - green(along, line + 1));
        }
        EXPECT_LE(steps.back(), *std::max_element(steps.begin(), steps.end() - 1)) << recipe.Name;
    }
}

} // namespace
} // namespace Content
