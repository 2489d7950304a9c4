#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Model {

// One level of one research in the tech tree.
struct UpgradeDefinition {
    struct JsonData {
        std::string UpgradeId;
        int Level = 0;
        int Sort = 0;
        bool Disabled = false;
        bool HiddenTilReq = false;
        std::string RequiredUpgrade;
        std::string RequiredTask;
        std::string RequiredBuilding;
        int64_t Cost = 0;
        std::string Icon;
        bool IslandCost = false;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (UpgradeId, Level, Sort, Disabled, HiddenTilReq, RequiredUpgrade, RequiredTask, RequiredBuilding, Cost,
                Icon, IslandCost),
            (), ())
    };

    explicit UpgradeDefinition(const JsonData& data);

    // The knowledge that it takes on the given island.
    int64_t GetCost(int islandNumber) const;

    const std::string& GetUpgradeName() const;
    const std::string& GetUpgradeDesc() const;
    const std::string& LocalizedName() const { return GetUpgradeName(); }
    const std::string& LocalizedDescription() const { return GetUpgradeDesc(); }

    std::string Id;        // the family followed by the level, as in "Scouting1"
    std::string UpgradeId; // the family
    int Level;
    int Sort;
    bool Disabled;
    bool HiddenTilReq; // left out of the menu until its requirement is met
    std::string RequiredUpgrade;
    std::string RequiredTask;
    std::string RequiredBuilding;
    int64_t Cost;
    std::string Icon; // sprite path
    bool IslandCost;  // has to be done again on every island, at a rising cost

private:
    mutable std::optional<std::string> localizedName;
    mutable std::optional<std::string> localizedDescription;
};

} // namespace Model
