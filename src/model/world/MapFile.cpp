/*
 * Reads a map's JSON into plain fields and interprets them only on request. Tiles, Places and
 * Zones parse the stored text anew at each call, so a caller that needs the result repeatedly
 * should keep it. Parse accepts any content that fits the fields; sizes, terrains and coordinates
 * are checked by the accessors, or all together by Validate. Failures go through one helper that
 * puts the map's name in front.
 */
#include "model/world/MapFile.h"

#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"

#include <fmt/core.h>

#include <map>
#include <utility>

namespace Model {

namespace {

// A character's position is the number of its terrain: '0' is 0, 'A' is 10 and 'a' is 36. Changing
// the order would change the meaning of existing maps.
constexpr std::string_view TileCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr size_t CharactersPerTile = 2;

// Pairs a list's name for error messages with a pointer to the member that holds its text, so one
// function can serve every list.
struct ListField {
    const char* Name;
    std::string MapFile::*Text;
};

// In the order of PlaceList and of ZoneList.
constexpr ListField PlaceFields[] = {{"Ruins", &MapFile::Ruins}, {"Structures", &MapFile::Structures},
    {"Enemies", &MapFile::Enemies}, {"Allies", &MapFile::Allies}};
constexpr ListField ZoneFields[] = {{"StartingZones", &MapFile::StartingZones},
    {"VolcanoZones", &MapFile::VolcanoZones}, {"FloodZones", &MapFile::FloodZones}, {"GoalZones", &MapFile::GoalZones}};

// The enumerator is used directly as an index, so a new one needs an entry at the same position in
// the array.
const ListField& fieldOf(MapFile::PlaceList list) {
    return PlaceFields[static_cast<size_t>(list)];
}

const ListField& fieldOf(MapFile::ZoneList list) {
    return ZoneFields[static_cast<size_t>(list)];
}

template <class... Values>
[[noreturn]] void fail(const MapFile& map, fmt::format_string<Values...> format, Values&&... values) {
    throw DataError(fmt::format("map {}: {}", map.Name, fmt::format(format, std::forward<Values>(values)...)));
}

MapPlace onMap(const MapFile& map, const ListField& field, MapPlace place) {
    if (place.X < 0 || place.Y < 0 || place.X >= map.Width || place.Y >= map.Height)
        fail(map, "{} names ({}, {}), which is off the map", field.Name, place.X, place.Y);
    return place;
}

// Index is that of the x element and needn't be a multiple of 3. With 6 elements, index 3 is the
// last that fits, as 3 + 3 = 6; index 4 fails. A negative index turns into a huge first, but is
// refused before first is used.
MapPlace placeAt(const MapFile& map, const ListField& field, const std::vector<std::string>& elements, int index) {
    const auto first = static_cast<size_t>(index);
    if (index < 0 || first + MapFile::ElementsPerPlace > elements.size())
        fail(map, "{} has no place at element {}", field.Name, index);
    const auto x = Text::TryParse<int32_t>(elements[first]);
    const auto y = Text::TryParse<int32_t>(elements[first + 1]);
    if (!x || !y)
        fail(map, "{} has no coordinates at element {}", field.Name, index);
    return onMap(map, field, {*x, *y, elements[first + 2]});
}

MapTile tileAt(const MapFile& map, size_t rowIndex, size_t x) {
    const char typeCharacter = map.Map[rowIndex][CharactersPerTile * x];
    const char heightDigit = map.Map[rowIndex][CharactersPerTile * x + 1];
    const size_t type = TileCharacters.find(typeCharacter);
    // Catches two cases at once: a known character beyond the last terrain, and an unknown one,
    // for which find returns npos, the largest size_t. std::cmp_greater_equal compares correctly
    // whatever the signedness of the two types.
    if (std::cmp_greater_equal(type, TerrainTypeCount))
        fail(map, "row {}, tile {}: '{}' is not a terrain", rowIndex, x, typeCharacter);
    if (heightDigit < '0' || heightDigit > '9')
        fail(map, "row {}, tile {}: '{}' is not a height", rowIndex, x, heightDigit);
    return {static_cast<TerrainTypes>(type), heightDigit - '0'};
}

} // namespace

std::string MapFile::NameOf(int mapFileId) {
    return Text::Format("Island{0:D3}", mapFileId);
}

std::shared_ptr<const MapFile> MapFile::Read(const std::string& contentFolder, const std::string& name) {
    // Names come from downloaded settings, and must not lead out of the maps folder.
    if (name.find('/') != std::string::npos)
        throw DataError(fmt::format("\"{}\" is not the name of a map", name));
    const auto text = SafeFile::Read(fmt::format("{}/Maps/{}.qmm", contentFolder, name));
    if (!text || text->empty())
        return nullptr;
    return std::make_shared<MapFile>(Parse(*text, name));
}

MapFile MapFile::Parse(std::string_view text, const std::string& name) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark is not part of the JSON, so it is removed before parsing.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    // The name is set before parsing, since fail needs it for its message.
    MapFile map{.Name = name};
    try {
        Json::ReadInto(text, map);
    } catch (const DataError& error) {
        fail(map, "{}", error.what());
    }
    return map;
}

char MapFile::TileCharacter(TerrainTypes type) {
    // A type outside the character table throws std::out_of_range here, not a DataError.
    return TileCharacters.at(static_cast<size_t>(type));
}

const std::map<char, int>& MapFile::TileCharMap() {
    // Built on the first call and shared after that. The size before each insertion is the
    // character's position, so '0' maps to 0 and 'A' to 10.
    static const std::map<char, int> values = [] {
        std::map<char, int> table;
        for (const char character : TileCharacters)
            table.emplace(character, static_cast<int>(table.size()));
        return table;
    }();
    return values;
}

std::vector<MapTile> MapFile::Tiles() const {
    // Must come before the casts to size_t, which would turn a negative side into a huge one. The
    // upper limit also bounds the memory reserved below.
    if (Width < 1 || Height < 1 || Width > MaxMapSide || Height > MaxMapSide)
        fail(*this, "the size {} x {} is not between 1 and {}", Width, Height, MaxMapSide);
    const auto width = static_cast<size_t>(Width);
    const auto height = static_cast<size_t>(Height);
    if (Map.size() != height)
        fail(*this, "there are {} rows for a height of {}", Map.size(), Height);

    std::vector<MapTile> tiles;
    tiles.reserve(width * height);
    for (size_t y = 0; y < height; ++y) {
        // The file has its top row first but y grows upwards, so the rows are read backwards: with
        // a height of 3, y = 0 comes from Map[2].
        const size_t rowIndex = height - 1 - y;
        // Only a row that is too short is an error; characters beyond the width are ignored.
        if (Map[rowIndex].size() < CharactersPerTile * width)
            fail(*this, "row {} is too short for a width of {}", rowIndex, Width);
        for (size_t x = 0; x < width; ++x)
            tiles.push_back(tileAt(*this, rowIndex, x));
    }
    return tiles;
}

std::vector<MapPlace> MapFile::Places(PlaceList list) const {
    // Only whole groups of three count, so an incomplete group at the end is ignored: 7 elements
    // give the indexes 0 and 3. An empty result is no error here.
    const size_t elementCount = Text::SplitToList(this->*fieldOf(list).Text).size();
    std::vector<int> indexes;
    for (size_t index = 0; index + ElementsPerPlace <= elementCount; index += ElementsPerPlace)
        indexes.push_back(static_cast<int>(index));
    return PlacesAt(list, indexes);
}

std::vector<MapPlace> MapFile::PlacesAt(PlaceList list, const std::vector<int>& elementIndexes) const {
    const auto elements = Text::SplitToList(this->*fieldOf(list).Text);
    std::vector<MapPlace> places;
    for (const int index : elementIndexes)
        places.push_back(placeAt(*this, fieldOf(list), elements, index));
    return places;
}

std::vector<ZoneRect> MapFile::Zones(ZoneList list) const {
    try {
        // Text that holds no value yields an empty list; malformed text throws, and the message
        // then gains the names of the map and the field.
        return Json::ReadIfAny<std::vector<ZoneRect>>(this->*fieldOf(list).Text).value_or(std::vector<ZoneRect>{});
    } catch (const DataError& error) {
        fail(*this, "{}: {}", fieldOf(list).Name, error.what());
    }
}

MapPlace MapFile::ZoneCorner(ZoneList list, int index) const {
    const auto zones = Zones(list);
    if (index < 0 || index >= std::ssize(zones))
        fail(*this, "{} has no zone {}", fieldOf(list).Name, index);
    const ZoneRect& zone = zones[static_cast<size_t>(index)];
    // Only the corner is checked to be on the map; the rest of the zone may reach beyond it.
    return onMap(*this, fieldOf(list), {zone.x, zone.y});
}

// The results are thrown away, as the accessors throw at the first fault. Flood zones are only
// parsed, without the corner check that volcano and goal zones get.
void MapFile::Validate() const {
    Tiles();
    for (const PlaceList list : {PlaceList::Ruins, PlaceList::Structures, PlaceList::Enemies, PlaceList::Allies})
        Places(list);
    Zones(ZoneList::Flood);
    for (const ZoneList list : {ZoneList::Volcano, ZoneList::Goal})
        for (const ZoneRect& zone : Zones(list))
            onMap(*this, fieldOf(list), {zone.x, zone.y});
}

} // namespace Model
