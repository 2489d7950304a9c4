/*
 * Builds the world that the robustness tests run in and reads its state back for comparison. The
 * testbed seeds its dice, makes a light store of content, freezes the clock at a random moment and
 * only then starts the game. The Fill methods enrich the server's record and the island, drawing
 * on the same dice, so they shift every later roll. The free functions look at the running game
 * through its singletons and keep nothing of their own.
 */
#include "robustness/Testbed.h"

#include "content/ContentFolder.h"
#include "content/Publisher.h"
#include "core/app/LoadingScreen.h"
#include "core/app/Main.h"
#include "core/data/FileManifest.h"
#include "core/state/Client.h"
#include "core/util/DeviceClock.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"
#include "engine/render/Bitmap.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/relics/RelicManager.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "net/commands/PlayerSessionData.h"
#include "server/RecordMaps.h"
#include "support/Paths.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/popups/GenericDialog.h"
#include "view/world/TerrainViewManager.h"

#include <set>

namespace Game {
namespace {

constexpr int ThumbnailSide = 16;
constexpr int RichDomainRadius = 8;

// The game and its server take their seeds from the clock.
std::string startClock(FastRandom& random, std::string contentUrl) {
    // Called among the constructor's arguments for the game, so the clock stands still before the
    // game exists. The address is only passed through to make that possible.
    DeviceClock::Freeze(Ticks::FromDate({.Year = 2030}) + random.Next() * TicksPerMillisecond * 10 + random.Next());
    return contentUrl;
}

const GenericDialog& popup() {
    const LoadingScreen& screen = *LoadingScreen::Instance;
    // Each screen has a dialog of its own, and the one of the loading screen counts for as long as
    // that screen is active.
    return screen.IsActive() ? *screen.Object().Find("popupDialog")->Get<GenericDialog>()
                             : *UIManager::Instance->GenericDialog;
}

} // namespace

LightStore::LightStore() {
    const std::string shipped = Paths::Build("content");
    // Encoded once and written in place of every PNG, while all other files are copied as they
    // are.
    const std::string thumbnail = Bitmap(ThumbnailSide, ThumbnailSide).EncodePng();
    for (const std::string& path : Content::ListFiles(shipped)) {
        Content::WriteIfChanged(
            folder / "content/" + path, path.ends_with(".png") ? thumbnail : Content::ReadFile(shipped + "/" + path));
    }
    Content::Publish(folder / "content", folder / "store");
}

std::string LightStore::Read(const std::string& path) const {
    return Content::ReadFile(folder / "content/" + path);
}

void LightStore::Publish(const std::string& path, std::string_view bytes) const {
    Content::WriteIfChanged(folder / "content/" + path, bytes);
    // The store is published again from the whole folder after each change, so a session started
    // later finds the new bytes.
    Content::Publish(folder / "content", folder / "store");
}

FastRandom Testbed::Dice(int seed) {
    const char* offset = std::getenv("OSTREL_SEED_OFFSET");
    // An offset of 1000 turns seed 1 into 1001. Text that is not a number counts as 0 and leaves
    // the usual run.
    FastRandom random(seed + (offset ? std::atoi(offset) : 0));
    // Neighbouring seeds begin alike.
    for (int i = 0; i < 32; ++i)
        random.Next();
    return random;
}

// Members are built in the order of their declaration: the dice, then the store, then the game.
// The game's arguments use the first two, so that order must stay.
Testbed::Testbed(int seed, Sandbox::Tutorial tutorial)
    : Random(Dice(seed)), Game(tutorial, 540, 960, startClock(Random, Store.Url())) {}

void Testbed::FillThePurse() {
    Game.EditRecord([](PlayerSessionData& record) {
        record.GemCount = 5'000;
        record.VictoryPoints = record.TotalVictoryPoints = 50'000;
        // Raises the map to at least 12 but never lowers it: 3 becomes 12, and 15 stays.
        record.HighestMap = std::max(record.HighestMap, 12);
        for (const Def<ConsumableDefinition>& item : ItemDatabase::Instance().GetAllDefinitions())
            Server::SetEntry<int64_t>(record.ItemMap, item->Id, 3);
        for (const auto& upgrade : OstrelProgressionDatabase::Instance().GetAllOstrelUpgradeDefinitions())
            if (upgrade->OstrelUpgradeType == OstrelUpgradeTypes::Unlock)
                Server::SetEntry(record.OstrelUpgradeMap, upgrade->IdAsString, 1);
    });
}

void Testbed::FillTheIsland() {
    EntityManager& entities = EntityManager::Instance();
    TerrainManager& terrain = TerrainManager::Instance();
    // There must be a base that the player owns, as the result is used without a check. Everything
    // below is measured from it.
    const TerrainEntity& base = *entities.TryGetOldestOwnedBaseLocation();
    // Sight reaches 12 tiles and the domain 8, so the land just beyond the border is explored too.
    terrain.UpdateExploredVisibility(base.X, base.Y, RichDomainRadius + 4);
    terrain.UpdateDomain(base.X, base.Y, RichDomainRadius, Domain::Player, /*canOverrideDomain=*/false);

    // Every research of level 1, about half of level 2 and none above.
    for (const Def<UpgradeDefinition>& research : UpgradeDatabase::Instance().GetAllDefinitions())
        if (research->Level == 1 || (research->Level == 2 && Random.NextBool()))
            Sandbox::Research(research->Id);

    const auto placeBetween = [&](int nearest, int furthest, const auto& attach) {
        // The free tiles are gathered anew for each call, so nothing is put on a tile that was
        // taken a moment ago. If none is left in the ring, the thing is silently not placed, which
        // means that a small island may lack some kinds.
        std::vector<TerrainEntity*> free = terrain.GetAllTerrainAt(base.X, base.Y, nearest, furthest);
        std::erase_if(free, [](auto* tile) { return tile->InUse() || tile->TerrainType == TerrainTypes::Water; });
        if (free.empty())
            return;
        TerrainEntity& tile = *PickFrom(free, Random);
        attach(tile);
        // The tile was changed in the model, so its view has to be told to redraw.
        TerrainViewManager::Instance->GetTerrainAt(tile.X, tile.Y)->UpdateVisibleStateArt();
    };
    Sandbox::HoldPlenty(1'000'000);
    for (const Def<StructureDefinition>& building : StructureDatabase::Instance().GetAllDefinitions()) {
        // All first levels and all houses are tried, and of the rest about one in eight. They go 1
        // to 7 tiles from the base, inside the domain of 8. Ruins keep the domain of their tile,
        // and other buildings become the player's.
        if (building->Level == 1 || building->BuildingId == "House" || OneIn(8, Random)) {
            placeBetween(1, RichDomainRadius - 1, [&](TerrainEntity& tile) {
                entities.AttachStructureToTerrain(tile, building, building->IsRuins ? tile.DomainId : Domain::Player);
            });
        }
    }
    std::set<std::pair<EnemyTypes, bool>> kindsPlaced;
    for (const Def<EnemyDefinition>& enemy : EnemyDatabase::Instance().GetAllDefinitions()) {
        // A kind is an enemy type together with whether its domain is wider than 1. The first of
        // each kind is always tried, and a further one only one time in four; the dice are not
        // rolled for the first.
        if (!kindsPlaced.emplace(enemy->EnemyTypeEnum, enemy->DomainRadius > 1).second && !OneIn(4, Random))
            continue;
        // From 6 to 9 tiles out, which covers both sides of the border at 8.
        placeBetween(RichDomainRadius - 2, RichDomainRadius + 1, [&](TerrainEntity& tile) {
            if (enemy->IsZombie())
                entities.AttachEnemyToTerrainWithPower(tile, enemy, -1);
            else if (enemy->Id.starts_with("Friendly"))
                entities.AttachAllyToTerrain(tile, enemy, terrain.Info.IslandNumber);
            else
                entities.AttachEnemyToTerrain(tile, enemy, terrain.Info.IslandNumber);
        });
    }
    // Gives the game two frames to take in the new island before anyone acts on it.
    Game.Driver.Frames(2);
}

bool IsPlaying() {
    // Main is tested first, because the rest can only be asked once it exists.
    return Main::Instance && Main::Instance->IsPlaying && !LoadingScreen::Instance->IsActive();
}

bool IsWaitingForServer() {
    return CommandController::Instance().HasRequestInFlight() || CommandController::Instance().HasQueuedTasks();
}

std::string TitleOfPopup() {
    return popup().IsActive() ? popup().Title->Text() : "";
}

void ConfirmPopup(Drive::Driver& driver) {
    // The button is looked up under the name of whichever dialog is current, so this works for
    // both.
    driver.Tap(popup().Object().Name + "/ConfirmButton");
}

Holdings CurrentHoldings() {
    // Gems are entered even at zero, but items only above zero. An item that was used up therefore
    // compares equal to one that was never held.
    Holdings holdings{{ResourceIds::Gem, Sandbox::Held(ResourceIds::Gem)}};
    for (const std::shared_ptr<ItemInfo>& item : Client::Instance().Inventory.Items)
        if (item->Value > 0)
            holdings[item->Id] = item->Value;
    for (const auto& collection : RelicCollectionDatabase::Instance().GetAllDefinitions()) {
        const auto& found = RelicManager::Instance().GetCollectionStatus(collection->Id);
        // A relic found in the first place of a collection "A" is entered as "A-0" with the value
        // 1.
        for (size_t i = 0; i < found.size(); ++i)
            if (found[i])
                holdings[Text::Format("{0}-{1}", collection->Id, i)] = 1;
    }
    return holdings;
}

std::string IslandFingerprint() {
    const TerrainManager& terrain = TerrainManager::Instance();
    std::string land;
    for (const TerrainEntity* tile : terrain.GetTerrainCollection()) {
        // Three characters for each tile, followed by the id of what stands there. The order of
        // the tiles counts, so the same buildings on other tiles give another fingerprint.
        land += {static_cast<char>(tile->TerrainType), static_cast<char>(tile->VisibleState),
            static_cast<char>(tile->DomainId)};
        if (tile->InUse())
            land += tile->Structure->GetSaveData().Id;
    }
    // The number and the count stay readable in a failed comparison, while the land is shortened
    // to a hash.
    return Text::Format("island {0} with {1} standing, {2}", terrain.Info.IslandNumber,
        EntityManager::Instance().GetAllStructures().size(), FileManifest::CalculateMD5(land));
}

} // namespace Game
