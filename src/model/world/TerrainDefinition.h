#pragma once

#include "core/util/WeightedBucket.h"
#include "model/world/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Model {

struct TerrainColor {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 255;
    bool operator==(const TerrainColor&) const = default;
};

// How one kind of terrain looks, and what tapping it yields.
struct TerrainDefinition {
    struct JsonData {
        std::string Id;
        std::string Loot1, Loot2, Loot3, Loot4;
        int Loot1Weight = 0, Loot2Weight = 0, Loot3Weight = 0, Loot4Weight = 0;
        std::string MapColor;
        int TextureId = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, Loot1, Loot1Weight, Loot2, Loot2Weight, Loot3, Loot3Weight, Loot4, Loot4Weight, MapColor, TextureId),
            (), ())
    };

    explicit TerrainDefinition(JsonData data);

    // The id of a resource, or the empty text when the tap finds nothing.
    std::string GetLoot(FastRandom& random) const { return loot.Pick(random); }

    JsonData Data;
    std::string Id = Data.Id;
    int TextureId = Data.TextureId; // its picture in the terrain sheet
    TerrainColor MapColor;          // on the world map; white when the content's text is no colour
    TerrainTypes TerrainType;

private:
    WeightedBucket<std::string> loot;
};

} // namespace Model
