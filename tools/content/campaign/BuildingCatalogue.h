#pragma once

#include "model/economy/research/UpgradeDefinition.h"
#include "model/world/StructureDefinition.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <vector>

namespace Content {

class TextBook;

// Every level of one kind of building, with the research that leads to them. Lists of numbers have one entry a level.
struct BuildingFamily {
    std::string Id;
    // A ground of the catalogue or a terrain type. A family without one is never built by the player.
    std::string On;
    bool Anywhere = false;
    // The first level's price, as in "Wood:40,Grass:30", and the name of the prices of the others.
    std::string Price;
    std::string Upgrades;
    // Needed only if no list gives the number of levels.
    int Levels = 1;

    std::vector<int64_t> Workers;
    std::string Takes;
    std::vector<int64_t> Input;
    std::string Makes;
    std::vector<int64_t> Output;
    std::string Holds;
    std::vector<int64_t> Capacity;
    std::vector<int64_t> Knowledge;
    int Sight = 0;
    int Domain = 0;

    // What must be known first. A level whose research costs nothing has none, and needs only this.
    std::string After;
    std::vector<int64_t> Research;
    // What the second level's research waits for when the first level has none.
    std::string UpgradesAfter;

    // One picture for all levels, in place of one named after each.
    std::string Picture;
    // A field lies flat on the map, so menus show a separate picture.
    bool IsField = false;

    int LevelCount() const;

    BOOST_DESCRIBE_CLASS(BuildingFamily, (),
        (Id, On, Anywhere, Price, Upgrades, Levels, Workers, Takes, Input, Makes, Output, Holds, Capacity, Knowledge,
            Sight, Domain, After, Research, UpgradesAfter, Picture, IsField),
        (), ())
};

// The buildings and the research tree as they are written, and the records that the game reads them as.
struct BuildingCatalogue {
    using StructureRecord = Model::StructureDefinition::JsonData;
    using ResearchRecord = Model::UpgradeDefinition::JsonData;

    // Dearer research stays out of the menu until it can be started.
    int64_t ListLockedResearchUpTo = 0;
    std::map<std::string, std::string> Grounds;
    std::map<std::string, std::vector<std::string>> UpgradePrices;
    std::vector<BuildingFamily> Families;
    std::vector<ResearchRecord> OtherResearch;

    std::vector<StructureRecord> Structures(bool areFactories) const;
    std::vector<ResearchRecord> Research() const;
    // A research takes its building's name, and a level the flavour of the one before, unless they have their own.
    void CompleteTexts(TextBook& texts) const;

    BOOST_DESCRIBE_CLASS(
        BuildingCatalogue, (), (ListLockedResearchUpTo, Grounds, UpgradePrices, Families, OtherResearch), (), ())

private:
    StructureRecord structure(const BuildingFamily& family, int level) const;
    const std::string& priceOf(const BuildingFamily& family, int level) const;
};

} // namespace Content
