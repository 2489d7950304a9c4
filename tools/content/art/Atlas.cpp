#include "content/art/Atlas.h"

#include "core/util/Json.h"

#include <algorithm>

namespace Content {
namespace {

// The largest texture that every graphics driver in use accepts.
constexpr int SheetLimit = 4096;
// Keeps neighbours from bleeding into each other when the sheet is drawn small.
constexpr int Gutter = 8;

struct Entry {
    std::string Path;
    int X = 0, Y = 0, Width = 0, Height = 0;
    BOOST_DESCRIBE_CLASS(Entry, (), (Path, X, Y, Width, Height), (), ())
};

struct Description {
    std::string Name;
    std::vector<Entry> EntryList;
    int Width = 0, Height = 0;
    BOOST_DESCRIBE_CLASS(Description, (), (Name, EntryList, Width, Height), (), ())
};

} // namespace

Atlas PackAtlas(const std::string& name, std::vector<NamedPicture> pictures) {
    std::ranges::stable_sort(
        pictures, std::greater{}, [](const NamedPicture& picture) { return picture.Layer->Height(); });

    // Shelves are filled from the bottom up, and each is as tall as its first picture.
    Description description{name, {}, SheetLimit, Gutter};
    int x = SheetLimit, y = 0;
    for (const auto& [pictureName, layer] : pictures) {
        if (x + layer->Width() + Gutter > SheetLimit) {
            x = Gutter;
            y = description.Height;
            description.Height += layer->Height() + Gutter;
        }
        description.EntryList.push_back({"Art/" + pictureName + ".png", x, y, layer->Width(), layer->Height()});
        x += layer->Width() + Gutter;
    }
    if (description.Height > SheetLimit)
        throw DataError("The atlas " + name + " is full");

    Layer sheet(description.Width, description.Height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Entry& entry = description.EntryList[i];
        sheet.Paste(*pictures[i].Layer, entry.X, description.Height - entry.Y - entry.Height);
    }
    return {std::move(sheet), Json::Write(description)};
}

} // namespace Content
