/*
 * Joins atlas descriptions and their pictures into sprites that are looked up by path. A reload
 * starts with PrepareForLoad, then QueueAsyncLoad for each atlas; BuildSprites may run only after
 * the loader has delivered both files of each. Lookups go through atlasEntryList, whose pointers
 * lead into atlases.
 */
#include "core/assets/AtlasDatabase.h"

#include "core/assets/AsyncLoader.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/Text.h"
#include "engine/render/Texture.h"

namespace Game {
namespace {

constexpr std::string_view AtlasFolder = "JsonAtlasData/";

} // namespace

// The textures map is not cleared, so that keep can put a reloaded picture into the texture of the
// load before.
void AtlasDatabase::PrepareForLoad() {
    atlasEntryList.clear();
    atlases.clear();
    atlasMap.clear();
}

std::string AtlasDatabase::PicturePath(std::string_view name) {
    return std::string(AtlasFolder) + std::string(name) + ".png";
}

void AtlasDatabase::QueueAsyncLoad(const std::string& name) {
    const std::string stem = std::string(AtlasFolder) + name;
    AsyncLoader::Instance->QueueAsyncLoadText(AsyncLoader::ContentUrl(stem + ".json"),
        Guard([this, stem](const auto& asset) { addDescription(stem + ".json", asset.WWW->Bytes()); }));
    AsyncLoader::Instance->QueueAsyncLoadTexture(AsyncLoader::ContentUrl(PicturePath(name)),
        Guard([this, name](const auto& asset) { atlasMap[name] = keep(name, asset.Texture); }));
}

std::shared_ptr<Texture> AtlasDatabase::keep(const std::string& name, const std::shared_ptr<Texture>& loaded) {
    // A failed load leaves the kept texture as it was, but the null goes into atlasMap and makes
    // BuildSprites throw.
    if (!loaded)
        return nullptr;
    std::shared_ptr<Texture>& kept = textures[name];
    if (!kept)
        kept = loaded;
    else if (kept != loaded)
        kept->TakeOver(*loaded);
    // The same object is returned after each reload, so sprites handed out earlier share the new
    // picture.
    return kept;
}

void AtlasDatabase::addDescription(const std::string& file, const std::string& bytes) {
    if (bytes.empty()) {
        Log::Error("Not found: " + file);
        return;
    }
    try {
        auto& atlas = atlases.emplace_back(Json::Read<JsonAtlas::AtlasInfo::JsonData>(Text::DecodeAscii(bytes)));
        for (JsonAtlas::AtlasEntry& entry : atlas.EntryList) {
            // The list spans all atlases, so a path may not recur in another atlas either.
            if (!atlasEntryList.emplace(entry.Path, &entry).second)
                throw DataError(entry.Path + " is listed twice");
        }
    } catch (const DataError& failure) {
        throw DataError(file + ": " + failure.what());
    }
}

void AtlasDatabase::BuildSprites() {
    for (const auto& [path, entry] : atlasEntryList) {
        const JsonAtlas::AtlasInfo& atlas = *entry->AtlasInfo;
        std::shared_ptr<Texture> image = GetAtlasTexture(atlas.Name);
        if (!image)
            throw DataError("The atlas " + atlas.Name + " has no image");

        Rect fromTop = entry->PixelRect;
        // Measures Y from the opposite edge: in an atlas 1024 high, a rectangle whose Bottom() is
        // 150 gets Y 874. The entry's own PixelRect stays unflipped, so a second run gives the
        // same result.
        fromTop.Y = static_cast<float>(atlas.Height) - fromTop.Bottom();
        entry->Sprite = {.Texture = std::move(image), .PixelRect = fromTop};
    }
}

Sprite AtlasDatabase::GetSprite(std::string_view path) const {
    const JsonAtlas::AtlasEntry* entry = GetAtlasEntry(path);
    return entry ? entry->Sprite : Sprite();
}

const std::array<glm::vec2, 4>& AtlasDatabase::GetUVCoords(std::string_view path) const {
    static constexpr std::array<glm::vec2, 4> Nowhere{};
    const JsonAtlas::AtlasEntry* entry = GetAtlasEntry(path);
    return entry ? entry->UVCoords : Nowhere;
}

// An unknown path gets the entry of MissingAssetPath, and null only if that is not listed either.
const JsonAtlas::AtlasEntry* AtlasDatabase::GetAtlasEntry(std::string_view path) const {
    auto found = atlasEntryList.find(path);
    if (found == atlasEntryList.end())
        found = atlasEntryList.find(MissingAssetPath);
    return found != atlasEntryList.end() ? found->second : nullptr;
}

std::shared_ptr<Texture> AtlasDatabase::GetAtlasTexture(const std::string& name) const {
    const auto found = atlasMap.find(name);
    return found != atlasMap.end() ? found->second : nullptr;
}

} // namespace Game
