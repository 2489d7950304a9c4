/*
 * Expands building families into one record a level for structures and for research, and fills
 * gaps in their texts. A level is known by the family's id followed by its number, and this joined
 * id links upgrades, research, pictures and text keys, so it has to be formed the same way
 * throughout. The loops call LevelCount first, which makes sure that a list is either empty or has
 * a number for each level, and the lookups by level rely on that. Faulty data ends the work with a
 * DataError.
 */
#include "content/campaign/BuildingCatalogue.h"

#include "content/campaign/TextBook.h"
#include "core/util/DataError.h"
#include "core/util/Text.h"

#include <algorithm>
#include <array>

namespace Content {
namespace {

using StructureRecord = BuildingCatalogue::StructureRecord;

// The ground of ordinary buildings, which sand anchors extend to beaches.
constexpr std::string_view OrdinaryGround = "Land";

std::string idOf(const BuildingFamily& family, int level) {
    return family.Id + std::to_string(level);
}

// Levels count from 1. An empty list gives zero, and so does level 0, which lets a caller subtract
// the level before the first.
int64_t atLevel(const std::vector<int64_t>& values, int level) {
    return values.empty() || level < 1 ? 0 : values.at(level - 1);
}

bool hasResearch(const BuildingFamily& family, int level) {
    return atLevel(family.Research, level) > 0;
}

std::string mapPicture(const BuildingFamily& family, int level) {
    return family.Picture.empty() ? idOf(family, level) : family.Picture;
}

// Level 2 of a field called Farm would show FarmIcon2 in menus.
std::string menuPicture(const BuildingFamily& family, int level) {
    return family.IsField ? Text::Format("{0}Icon{1}", family.Id, level) : mapPicture(family, level);
}

// With research costs of 0, 50 and 80, level 2 waits for UpgradesAfter because level 1 has no
// research, and level 3 waits for the research of level 2.
std::string researchBefore(const BuildingFamily& family, int level) {
    if (level == 1)
        return family.After;
    return hasResearch(family, level - 1) ? idOf(family, level - 1) : family.UpgradesAfter;
}

// Inputs fill the slots from the first one up; slots without an input are left as they were.
void setInputs(StructureRecord& record, const std::string& inputs) {
    const std::array slots{&record.InputRes1, &record.InputRes2, &record.InputRes3, &record.InputRes4};
    const std::vector<std::string> ids = Text::SplitToList(inputs);
    if (ids.size() > slots.size())
        throw DataError(record.BuildingId + " takes too many inputs");
    for (size_t i = 0; i < ids.size(); ++i)
        *slots[i] = ids[i];
}

void setPrice(StructureRecord& record, const std::string& price) {
    // The game lists a price from the fourth slot down.
    const std::array slots{std::pair{&record.BuildRes4, &record.BuildCost4},
        std::pair{&record.BuildRes3, &record.BuildCost3}, std::pair{&record.BuildRes2, &record.BuildCost2},
        std::pair{&record.BuildRes1, &record.BuildCost1}};
    // "Wood:40,Grass:30" puts Wood in the fourth slot and Grass in the third.
    size_t slot = 0;
    for (const std::string& line : Text::SplitToList(price)) {
        const std::vector<std::string> parts = Text::Split(line, ':');
        const auto amount = Text::TryParse<int64_t>(parts.back());
        // An entry must be one name and one whole number. A fifth entry is refused here, before
        // the slots are indexed.
        if (parts.size() != 2 || !amount || slot == slots.size())
            throw DataError(Text::Format("{0} cannot have the price \"{1}\"", record.BuildingId, price));
        *slots[slot].first = parts.front();
        *slots[slot++].second = *amount;
    }
}

} // namespace

// The longest list or Levels, whichever is greater, sets the count, and a list that is not empty
// must have exactly that length. Three numbers of workers beside two of output give a count of 3
// and an error; an empty list passes and reads as zeros.
int BuildingFamily::LevelCount() const {
    const std::array lists{&Workers, &Input, &Output, &Capacity, &Knowledge, &Research};
    int count = Levels;
    for (const auto* list : lists)
        count = std::max(count, static_cast<int>(list->size()));
    for (const auto* list : lists)
        if (!list->empty() && std::ssize(*list) != count)
            throw DataError(Text::Format("every list of {0} needs {1} numbers, one a level", Id, count));
    return count;
}

std::vector<StructureRecord> BuildingCatalogue::Structures(bool areFactories) const {
    std::vector<StructureRecord> records;
    for (int rank = 0; const BuildingFamily& family : Families) {
        // The rank counts skipped families too, so factories and other buildings share one
        // numbering, and the levels of a family share a rank.
        ++rank;
        // A family that takes something is a factory. This skips the families of the kind that was
        // not asked for.
        if (family.Takes.empty() == areFactories)
            continue;
        for (int level = 1; level <= family.LevelCount(); ++level)
            records.emplace_back(structure(family, level)).Rank = rank;
    }
    return records;
}

StructureRecord BuildingCatalogue::structure(const BuildingFamily& family, int level) const {
    const bool isPlayers = !family.On.empty();
    StructureRecord record;
    record.BuildingId = family.Id;
    record.Level = level;
    record.Icon = mapPicture(family, level);
    record.UIIcon = menuPicture(family, level);

    // Only the first level can be built; the higher ones are reached through UpgradeTo.
    record.Buildable = isPlayers && level == 1;
    record.RequiredUpgrade = hasResearch(family, level) ? idOf(family, level) : family.After;
    record.UpgradeTo = isPlayers && level < family.LevelCount() ? idOf(family, level + 1) : "";
    // A name that is not among the grounds is taken as a terrain type itself.
    record.Terrain = Grounds.contains(family.On) ? Grounds.at(family.On) : family.On;
    record.UseSandAnchors = family.On == OrdinaryGround;
    record.BuiltAnywhere = family.Anywhere;
    // Other families need no price, and asking for one could throw for their higher levels.
    if (isPlayers)
        setPrice(record, priceOf(family, level));
    record.CitizenTotal = atLevel(family.Workers, level);
    // The total is for the whole building, the cost only for this step: workers of 2 and 5 make
    // level 2 cost 3.
    record.CitizenCost = record.CitizenTotal - atLevel(family.Workers, level - 1);

    record.Factory = !family.Takes.empty();
    setInputs(record, family.Takes);
    record.InputPerSec = atLevel(family.Input, level);
    record.OutputRes = family.Makes;
    record.OutputPerSec = atLevel(family.Output, level);
    record.Knowledge = static_cast<int>(atLevel(family.Knowledge, level));
    record.IncreaseMaxRes = family.Holds;
    // The one capacity is repeated for each resource held, so "Wood,Stone" with 100 becomes
    // "100,100".
    const std::vector amounts(Text::SplitToList(family.Holds).size(), std::to_string(atLevel(family.Capacity, level)));
    record.IncreaseMaxAmount = Text::Join(amounts, ",");
    record.SightRadius = family.Sight;
    record.DomainRadius = family.Domain;
    return record;
}

// The result refers to a string inside the family or the catalogue and is valid only as long as
// that is unchanged.
const std::string& BuildingCatalogue::priceOf(const BuildingFamily& family, int level) const {
    if (level == 1)
        return family.Price;
    const auto prices = UpgradePrices.find(family.Upgrades);
    // The list starts with the price of level 2, so level 3 needs two entries and reads the one at
    // index 1.
    if (prices == UpgradePrices.end() || std::ssize(prices->second) < level - 1)
        throw DataError(idOf(family, level) + " has no upgrade price");
    return prices->second[level - 2];
}

std::vector<BuildingCatalogue::ResearchRecord> BuildingCatalogue::Research() const {
    // Research without a building comes first and so gets the lowest sort numbers.
    std::vector<ResearchRecord> records = OtherResearch;
    for (ResearchRecord& record : records)
        record.Level = std::max(record.Level, 1);

    for (const BuildingFamily& family : Families) {
        for (int level = 1; level <= family.LevelCount(); ++level) {
            if (!hasResearch(family, level))
                continue;
            const int64_t cost = atLevel(family.Research, level);
            records.push_back({.UpgradeId = family.Id,
                .Level = level,
                .HiddenTilReq = level > 1 || cost > ListLockedResearchUpTo,
                .RequiredUpgrade = researchBefore(family, level),
                .Cost = cost,
                .Icon = menuPicture(family, level)});
        }
    }
    for (int sort = 0; ResearchRecord & record : records)
        record.Sort = ++sort;
    return records;
}

void BuildingCatalogue::CompleteTexts(TextBook& texts) const {
    for (const BuildingFamily& family : Families) {
        if (hasResearch(family, 1))
            texts.Inherit("Upgrade " + idOf(family, 1) + " Name", "Structure " + family.Id + " Name");
        // Going upward lets a flavour travel: level 3 can take what level 2 has just taken from
        // level 1.
        for (int level = 2; level <= family.LevelCount(); ++level)
            texts.Inherit(
                "Structure " + idOf(family, level) + " Flavor", "Structure " + idOf(family, level - 1) + " Flavor");
    }
}

} // namespace Content
