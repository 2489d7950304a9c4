/*
 * Checks that buildings, research, terrain and enemies agree with one another and with the texts,
 * pictures and loot they refer to. Some checks read the JSON records, where names still stand as
 * written, and others use the loaded databases, where definitions can be looked up by id. About
 * sets the subject for the expectations that follow it, so it has to be called before them.
 */
#include "content/ContentFolder.h"
#include "content/check/Checks.h"
#include "core/state/Client.h"
#include "core/util/EnumUtil.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainDatabase.h"

#include <algorithm>

namespace Content {
namespace {

using namespace Model;

// The game reads a misspelt name as the enum's first member, so names are checked as they are written.
template <class Enum>
void expectMembers(Inspection& check, const std::string& list) {
    for (const std::string& name : Text::SplitToList(list))
        check.Expect(EnumUtil<Enum>::Find(name).has_value(), "names the unknown type \"{0}\"", name);
}

// Reads a config file afresh instead of asking its database, so that the callers see type names as
// text, before they are turned into enum values.
template <class Definition>
auto recordsOf(const Inspection& check, const std::string& configFile) {
    return ReadJson<std::vector<typename Definition::JsonData>>(
        check.ContentDir / "ConfigData" / (configFile + ".json"));
}

// All four files hold records of the same shape, so one loop serves them.
void checkBuildingRecords(Inspection& check) {
    for (const char* file : {"Structures", "Factories", "OldStructures", "OldFactories"}) {
        for (const auto& record : recordsOf<StructureDefinition>(check, file)) {
            // The id is put together from its two parts: BuildingId House with Level 1 is reported
            // as building House1.
            check.About(Text::Format("building {0}{1}", record.BuildingId, record.Level));
            expectMembers<TerrainTypes>(check, record.Terrain);
            expectMembers<ResourceTypes>(check, record.IncreaseMaxRes);
            // Empty slots are allowed; only the filled ones must name a known resource.
            for (const std::string& id : {record.InputRes1, record.InputRes2, record.InputRes3, record.InputRes4,
                     record.OutputRes, record.BuildRes1, record.BuildRes2, record.BuildRes3, record.BuildRes4})
                if (!id.empty())
                    check.ExpectResource(id);
        }
    }
}

void checkBuildings(Inspection& check) {
    check.About("the game");
    // These ids are required whatever the config files contain, so they are reported against the
    // game and not against a record.
    for (const char* id : {"Enemy1", "TownHall1", "House1", "Warehouse1", "Docks1", "Airship1", "RuinsA1", "RuinsB1",
             "RuinsC1", "RuinsD1", "MysteriousObject1", "MysteriousObject2", "MysteriousObject3", "Barricade1",
             "SmallMonument1", "MediumMonument1", "LargeMonument1"})
        check.ExpectStructure(id);

    const StructureDatabase& buildings = StructureDatabase::Instance();
    for (const auto& building : buildings.GetAllDefinitions()) {
        check.About("building " + building->Id);
        // The name belongs to the BuildingId and is shared by its levels, while the flavor text
        // belongs to the single level. House1 and House2 share "Structure House Name", but each
        // needs a Flavor text of its own.
        check.ExpectText("Structure " + building->BuildingId + " Name");
        check.ExpectText("Structure " + building->Id + " Flavor");
        check.ExpectPicture(building->Icon);
        check.ExpectPicture(building->UIIcon);
        // Each level of a house needs a zombie counterpart: House2 requires ZombieHouse2.
        if (building->BuildingId == "House")
            check.ExpectStructure("Zombie" + building->Id);
        // The remaining rules compare a building with its next level, so the last level of a line
        // skips them.
        if (building->UpgradeTo.empty())
            continue;

        check.ExpectStructure(building->UpgradeTo);
        check.Expect(building->DomainRadius <= 1, "claims land and can be upgraded, which makes the next one free");
        const auto typeOf = [](const auto& cap) { return cap.first; };
        // Only the types of the caps are compared, in their order, and not the amounts. Caps of
        // Food 100 and Wood 50 match Food 200 and Wood 80, but not Food 200 alone. An unknown next
        // level has been dealt with by ExpectStructure above, so it is passed over here.
        if (const auto next = buildings.GetDefinitionById(building->UpgradeTo))
            check.Expect(std::ranges::equal(building->IncreaseMaxList, next->IncreaseMaxList, {}, typeOf, typeOf),
                "raises other caps than its next level");
    }
}

void checkResearch(Inspection& check) {
    check.About("the game");
    for (const char* id : {"Scouting1", "Barracks1", "Taming1", "Diplomacy1", "DeepSandAnchors1", "MysteriousObject11",
             "MysteriousObject21", "MysteriousObject31", "SmallResearch1", "MediumResearch1", "LargeResearch1"})
        check.ExpectResearch(id);
    check.ExpectText("Format Upgrade Name With Level", 2);
    check.ExpectText("Format Upgrade Desc With First Level", 1);
    check.ExpectText("Format Upgrade Desc With Level", 2);
    check.ExpectText("Format Upgrade Desc With Final Level", 2);

    for (const auto& research : UpgradeDatabase::Instance().GetAllDefinitions()) {
        check.About("research " + research->Id).ExpectPicture(research->Icon);
        // Research counts as describing a building when its UpgradeId followed by 1 is a building
        // id.
        const bool describesBuilding = StructureDatabase::Instance().HasDefinition(research->UpgradeId + "1");
        // Levels above the first are accepted only for such research, and need no texts under
        // their own id. UpgradeId Docks at Level 2 passes as long as the building Docks1 exists.
        if (research->Level > 1) {
            check.ExpectStructure(research->UpgradeId + "1");
            continue;
        }
        check.ExpectText("Upgrade " + research->Id + " Name");
        // Research that describes a building needs a name here but no description.
        if (!describesBuilding)
            check.ExpectText("Upgrade " + research->Id + " Desc");
    }
}

void checkTerrain(Inspection& check) {
    const auto records = recordsOf<TerrainDefinition>(check, "Terrain");
    // std::ssize gives a signed count, so that it can be compared with TerrainTypeCount without
    // mixing signed and unsigned numbers.
    check.About("the terrain").Expect(std::ssize(records) == TerrainTypeCount, "needs {0} records", TerrainTypeCount);
    for (const auto& record : records) {
        expectMembers<TerrainTypes>(check.About("terrain " + record.Id), record.Id);
        // A loot slot may be empty or say "Nothing"; anything else must be a known resource.
        for (const std::string& loot : {record.Loot1, record.Loot2, record.Loot3, record.Loot4})
            if (!loot.empty() && loot != "Nothing")
                check.ExpectResource(loot);
    }
}

// Works on both forms of an enemy: the record gives the names as written, the loaded definition
// gives the icon, type and loot pool. The record's id must therefore be in EnemyDatabase already.
void checkEnemy(Inspection& check, const EnemyDefinition::JsonData& record) {
    const auto enemy = EnemyDatabase::Instance().GetDefinitionById(record.Id);
    expectMembers<EnemyTypes>(check.About("enemy " + record.Id), record.EnemyType);
    check.ExpectText("Enemy " + record.Id + " Name");
    check.ExpectText("Enemy " + record.Id + " Flavor");
    check.ExpectPicture(enemy->Icon);
    if (!record.ConvertToId.empty())
        check.ExpectStructure(record.ConvertToId);
    // Ids have to be unique across enemies and buildings together, not just among the enemies.
    check.Expect(!StructureDatabase::Instance().HasDefinition(record.Id), "would load from a save as a building");

    const EnemyTypes type = enemy->EnemyTypeEnum;
    const bool isAlly = type == EnemyTypes::FriendlyBase || type == EnemyTypes::FriendlyConstruction;
    const bool isZombie = type == EnemyTypes::Zombie || type == EnemyTypes::ZombieSpawner;
    // Every type except the two friendly ones must belong to the enemy side, zombies included.
    check.Expect(record.DomainRadius > 0 && record.DomainId == (isAlly ? Domain::Ally : Domain::Enemy),
        "does not claim its tile for its side, so objectives would overlook it");
    // The upper power must be at least twice the lower one: from a MinPower of 50, a MaxPower of
    // 100 passes and 99 does not.
    if (isAlly)
        check.Expect(record.MinPower > 0 && record.MaxPower >= 2 * record.MinPower, "has no stage to be drawn");
    // Allies and zombies must be marked as event spawns, and their loot pool is not checked. All
    // other enemies need a known loot pool instead.
    if (isAlly || isZombie)
        check.Expect(record.EventSpawn, "would be placed as an ordinary enemy");
    else
        check.ExpectLootPool(enemy->LootPoolRuntimeEnum);
}

void checkEnemies(Inspection& check) {
    std::vector<std::string> named{"TutorialWolf", "ZombieSpawner", "ZombieGroup", "FriendlyBase", "FriendlyBaseHelped",
        "FriendlyRubble", "FriendlyConstruction"};
    // Each family stands for three ids, so "Zombies" adds Zombies1, Zombies2 and Zombies3. The
    // five families add 15 ids to the seven written out above.
    for (const char* family : {"Zombie", "Zombies", "ZombiesDying", "ZombieDying", "FriendlyMonument"})
        for (const int variant : {1, 2, 3})
            named.push_back(family + std::to_string(variant));

    const EnemyDatabase& enemies = EnemyDatabase::Instance();
    check.About("the game");
    for (const std::string& id : named)
        check.Expect(enemies.GetDefinitionById(id) != nullptr, "names the unknown enemy \"{0}\"", id);
    // CurrentVariables must be set by now, because the power limit for the first island is read
    // from it.
    const int64_t firstPower = Client::Instance().CurrentVariables->EnemyPowerIslandBase;
    check.Expect(!enemies.GetEnemyBaseDefinitionsForMaxEnemyPower(firstPower).empty() &&
                     !enemies.GetEnemyNonBaseDefinitionsForMaxEnemyPower(firstPower).empty(),
        "has no troop or no base weak enough for the first island");

    for (const auto& record : recordsOf<EnemyDefinition>(check, "Enemies"))
        checkEnemy(check, record);
}

} // namespace

// No check relies on what another has found, and each sets its own subject before it expects
// anything.
void CheckWorld(Inspection& inspection) {
    checkBuildingRecords(inspection);
    checkBuildings(inspection);
    checkResearch(inspection);
    checkTerrain(inspection);
    checkEnemies(inspection);
}

} // namespace Content
