/*
 * Sets up one small set of content for two readers: the databases of the test's own process, and a
 * server that works from a folder. A host holding the files in memory also writes each one it
 * delivers below that folder. The other methods open the player database afresh on each call, so
 * they see what was last saved.
 */
#include "ServerTest.h"

#include "core/data/FileManifest.h"
#include "core/util/SafeFile.h"

#include <map>

namespace {

// Gift starts when Intro finishes, and StoreTutorialEnd when Gift does. The map is 8 by 2 with two
// characters a tile, so a row has 16 characters. Its lists together name each of the 16 tiles
// once, so anything added has to share a tile.
const std::map<std::string, std::string> ServerFiles{
    {"Shop", R"([
        {"Id":"Pack","Active":true,"CostType":"Gems","Cost":30,"Item":"Consumable:Haste:3,Consumable:Chest,Consumable:Chart"},
        {"Id":"Once","Active":true,"CostType":"Gems","Cost":1,"Limit":1,"Item":"Consumable:Insight"},
        {"Id":"Withdrawn","Active":false,"CostType":"Gems","Cost":1,"Item":"Gems:5"},
        {"Id":"Cash","Active":true,"CostType":"Sku","Item":"Gems:500"},
        {"Id":"GemAd","Active":true,"CostType":"AdGems","Item":"Gems:5"},
        {"Id":"BoostAd","Active":true,"CostType":"AdBoosts","Item":"Consumable:Gloves"},
        {"Id":"Starter","Active":true,"CategoryType":"LimitedBundles","CostType":"Gems","Cost":10,"Limit":1,
         "Start":"Sessions:3","TimeLimit":24,"ResetDays":7,"Item":"Consumable:Chest:2"}])"},
    {"MonthlyRewards", R"([{"Month":1,"Row1":"A","Row2":"A","Row3":"A","Row4":"A","RowId":"A",
        "Item1":"Gems:11","Item2":"Item:Chest:2","Item3":"Gems:1","Item4":"Gems:1","Item5":"Gems:1"}])"},
    {"Tutorials", R"([{"Id":"Intro","Part":1,"TriggerType":"StartGame","AdvanceType1":"Tap"},
        {"Id":"Intro","Part":2,"AdvanceType1":"Tap"},
        {"Id":"Gift","Part":1,"TriggerType":"FinishTutorial","TriggerData":"Intro",
         "AdvanceType1":"Reward","AdvanceData1":"Gems:200"},
        {"Id":"StoreTutorialEnd","Part":1,"TriggerType":"FinishTutorial","TriggerData":"Gift","AdvanceType1":"Tap"}])"},
    {"OstrelUpgrades", R"([
        {"Id":1,"IdName":"BonusVP","Active":true,"Amount":0.29,"StartCost":50,"IncrementCost":25,"MaxLevel":2},
        {"Id":2,"IdName":"UnlockMaps","Active":true,"StartCost":10,"MaxLevel":1},
        {"Id":3,"IdName":"MaxLeaderPoints","Active":true,"Amount":2,"StartCost":10,"OstrelLevel":3}])"},
    {"IslandMaps", R"([{"Id":1,"Objective":"DefeatAllBases","Maps":"1"},
        {"Id":2,"Objective":"SaveTribe","Maps":"1"},
        {"Id":3,"Objective":"IdealSpot","Hazard":"Volcano","Maps":"1"}])"},
    {"Maps/Island001.qmm", R"({"Width":8,"Height":2,"Map":["1010101010101010","1010101010101010"],
        "Structures":"0,0,TownHall1,7,0,TownHall1","Ruins":"1,1,r,2,1,r,3,1,r","Allies":"4,1,a,5,1,a",
        "Enemies":"3,0,Wolf,1,0,Wolf,6,0,Wolf,4,0,Wolf,2,0,Base,5,0,Base",
        "VolcanoZones":"[{\"x\":0,\"y\":1}]","GoalZones":"[{\"x\":6,\"y\":1},{\"x\":7,\"y\":1}]"})"},
};

// Leaves a copy of every file that the databases ask for.
class CopyingHost : public TestHost {
public:
    explicit CopyingHost(std::string folder) : target(std::move(folder)) { Files = ServerFiles; }

    void LoadContentFile(const std::string& path, FileLoaded onLoaded) override {
        // The handler captures by reference, so it must run before this call returns. A file that
        // arrives without bytes throws at value() and never reaches the databases.
        TestHost::LoadContentFile(path, [&](std::optional<std::string> bytes) {
            SafeFile::Write(target + "/" + path, bytes.value());
            onLoaded(bytes);
        });
    }

private:
    std::string target;
};

} // namespace

ServerTest::ServerTest() {
    Model::FileManifest::LocalFilePath = content;
    CopyingHost copier(content);
    // Asked for by name with a handler that drops the bytes, since only the copy is wanted.
    copier.LoadContentFile("Maps/Island001.qmm", [](auto) {});
    CopyingHost::LoadDatabases();
}

Server::Player ServerTest::Stored() {
    // Throws if no player has been saved for Device yet.
    return Server::PlayerStore(database).FindByDevice(Device).value();
}

void ServerTest::EditStored(const std::function<void(Server::Player&)>& edit) {
    Server::Player player = Stored();
    edit(player);
    Server::PlayerStore(database).Save(player);
}
