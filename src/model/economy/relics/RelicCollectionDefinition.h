#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Model {

// A set of relics, and what finding all of them earns.
struct RelicCollectionDefinition {
    struct JsonData {
        std::string Id;
        bool Enabled = false;
        std::string ArtPrefix;
        int RelicCount = 0;
        std::string RewardVictory;
        int RewardGems = 0;
        std::string RewardItem;
        int RewardItemCount = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, Enabled, ArtPrefix, RelicCount, RewardVictory, RewardGems, RewardItem, RewardItemCount), (), ())
    };

    static constexpr int MaxRelics = 5;

    explicit RelicCollectionDefinition(const JsonData& data);

    std::string LocalizedName() const;

    // Relics count from 0.
    const std::string& GetRelicName(int index) const;
    const std::string& GetRelicFlavor(int index) const;
    const std::string& GetRelicIcon(int index) const;

    std::string Id;
    bool Enabled;
    int RelicCount;
    std::string RewardVictory; // the campaign objective that it unlocks, or empty
    int RewardGems;
    std::string RewardItem;
    int RewardItemCount;

private:
    std::vector<std::string> relicIcons;
    std::vector<std::string> relicNames;
    std::vector<std::string> relicFlavors;
};

} // namespace Model
