#pragma once

#include "model/world/WorldTypes.h"
#include "model/world/ZoneRect.h"

#include <boost/describe/class.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

struct MapTile {
    TerrainTypes Type = TerrainTypes::Dirt;
    int Height = 0;
};

struct MapPlace {
    int X = 0;
    int Y = 0;
    std::string Name;
};

// One island map: its terrain and the places where things may be put. Maps are downloaded, so everything that reads
// into one throws a DataError that names what is wrong. None of this needs a game in play.
struct MapFile {
    enum class PlaceList { Ruins, Structures, Enemies, Allies };
    enum class ZoneList { Starting, Volcano, Flood, Goal };

    // A place takes three elements of its list: x, y and a name.
    static constexpr int ElementsPerPlace = 3;

    int Width = 0;
    int Height = 0;
    int Version = 0;
    // Top row first; each tile is a terrain character and a height digit.
    std::vector<std::string> Map;
    // Comma-separated places.
    std::string Ruins;
    std::string Structures;
    std::string Enemies;
    std::string Allies;
    // Each the JSON text of a list of ZoneRect.
    std::string StartingZones;
    std::string VolcanoZones;
    std::string FloodZones;
    std::string GoalZones;

    // What error messages call this map; not part of the file.
    std::string Name;

    // "Island007" for 7.
    static std::string NameOf(int mapFileId);
    // Reads Maps/<name>.qmm under a content folder; null when the file is missing or empty.
    static std::shared_ptr<const MapFile> Read(const std::string& contentFolder, const std::string& name);
    static MapFile Parse(std::string_view text, const std::string& name);

    // Terrain types are written as 0-9, A-Z and a-z, in that order.
    static char TileCharacter(TerrainTypes type);
    static const std::map<char, int>& TileCharMap();

    // Row by row from y = 0, so tile (x, y) is at x + y * Width.
    std::vector<MapTile> Tiles() const;
    std::vector<MapPlace> Places(PlaceList list) const;
    // The places whose x elements have these indexes, as an island record names them.
    std::vector<MapPlace> PlacesAt(PlaceList list, const std::vector<int>& elementIndexes) const;
    std::vector<ZoneRect> Zones(ZoneList list) const;
    // The corner tile of one zone.
    MapPlace ZoneCorner(ZoneList list, int index) const;

    // Reads every tile, place and zone, for the errors alone.
    void Validate() const;

    BOOST_DESCRIBE_CLASS(MapFile, (),
        (Width, Height, Version, Map, Ruins, Structures, Enemies, Allies, StartingZones, VolcanoZones, FloodZones,
            GoalZones),
        (), ())
};

} // namespace Model
