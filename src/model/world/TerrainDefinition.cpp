/*
 * Turns one terrain record into a definition: its colour text is parsed, its type is read from its
 * id, and its loot columns become a weighted bucket. The constructor does this once, so a tap only
 * has to draw from the bucket.
 */
#include "model/world/TerrainDefinition.h"

#include "core/util/EnumUtil.h"

#include <array>
#include <charconv>

namespace Model {

namespace {

constexpr TerrainColor White{255, 255, 255, 255};

// Reads RGB, RGBA, RRGGBB or RRGGBBAA.
TerrainColor parseColor(std::string_view digits) {
    // "F80" has one digit for each channel and "FF8800" two. Lengths of 5 or 7 match neither form
    // and give white, so "#FF8800" does too.
    const size_t digitsPerChannel = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * digitsPerChannel && digits.size() != 4 * digitsPerChannel)
        return White;

    TerrainColor color;
    const std::array channels{&color.R, &color.G, &color.B, &color.A};
    for (size_t i = 0; i < digits.size() / digitsPerChannel; ++i) {
        const char* first = digits.data() + i * digitsPerChannel;
        if (std::from_chars(first, first + digitsPerChannel, *channels.at(i), 16).ptr != first + digitsPerChannel)
            return White;
        // Repeats the digit: F becomes 15 * 17 = 255, and 8 becomes 136, which is 88 in hex.
        if (digitsPerChannel == 1)
            *channels[i] *= 0x11;
    }
    return color;
}

WeightedBucket<std::string> lootBucket(const TerrainDefinition::JsonData& data) {
    std::vector<std::string> names;
    std::vector<int32_t> weights;
    const auto addLootIfExist = [&](const std::string& name, int weight) {
        if (name.empty())
            return;
        // "Nothing" stays in the bucket with its weight as an empty text, whereas a blank name
        // adds no entry at all.
        names.push_back(name == "Nothing" ? "" : name);
        weights.push_back(weight);
    };
    addLootIfExist(data.Loot1, data.Loot1Weight);
    addLootIfExist(data.Loot2, data.Loot2Weight);
    addLootIfExist(data.Loot3, data.Loot3Weight);
    addLootIfExist(data.Loot4, data.Loot4Weight);
    return {names, weights};
}

} // namespace

// Members are set in the order of their declaration, so Data is filled before Id, MapColor and
// loot read it, and Id before TerrainType.
TerrainDefinition::TerrainDefinition(JsonData data)
    : Data(std::move(data)),
      MapColor(parseColor(Data.MapColor)),
      TerrainType(EnumUtil<TerrainTypes>::TryParse(Id)),
      loot(lootBucket(Data)) {}

} // namespace Model
