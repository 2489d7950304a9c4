#pragma once

#include "core/assets/JsonAtlas.h"
#include "core/services/PersistentComponent.h"

#include <list>
#include <map>
#include <string_view>

namespace Game {

// The downloaded pictures by art path, such as "Art/ResourceIcons/Wood.png".
// An unknown path gives the missing-asset picture, and nothing before the atlases have been loaded.
class AtlasDatabase : public PersistentComponent<AtlasDatabase> {
public:
    static constexpr std::string_view MissingAssetPath = "Art/missing_asset.png";
    // The atlases of the game, in the order they are loaded.
    static constexpr std::array<const char*, 2> Atlases{"GameArt", "Icons"};

    // Where an atlas's picture lies among the downloaded files.
    static std::string PicturePath(std::string_view name);

    // Forgets every atlas.
    void PrepareForLoad();
    // Queues the atlas's description and image with the loader. A path listed twice is a DataError as it arrives.
    void QueueAsyncLoad(const std::string& name);
    // Follows once the loader's batch is done. Throws DataError for an atlas whose image is missing.
    void BuildSprites();

    Sprite GetSprite(std::string_view path) const;
    const std::array<glm::vec2, 4>& GetUVCoords(std::string_view path) const;
    const JsonAtlas::AtlasEntry* GetAtlasEntry(std::string_view path) const;
    // Null when unknown.
    std::shared_ptr<Texture> GetAtlasTexture(const std::string& name) const;

private:
    std::shared_ptr<Texture> keep(const std::string& name, const std::shared_ptr<Texture>& loaded);
    void addDescription(const std::string& file, const std::string& bytes);

    std::list<JsonAtlas::AtlasInfo> atlases;
    std::map<std::string, JsonAtlas::AtlasEntry*, std::less<>> atlasEntryList;
    std::map<std::string, std::shared_ptr<Texture>> atlasMap;
    // Each atlas keeps one texture for the life of the process, which a reload refills. Sprites taken before it, such
    // as those of windows that stay hidden across a restart, then share the new picture instead of keeping the old.
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

} // namespace Game
