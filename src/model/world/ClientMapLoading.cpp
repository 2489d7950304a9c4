// The model root's way to a new island.

#include "core/state/Client.h"

#include "core/data/FileManifest.h"
#include "core/state/GameEvents.h"
#include "core/state/ModelHost.h"
#include "core/util/RandomDraw.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/world/IslandLoader.h"
#include "model/world/IslandMapDatabase.h"

namespace Model {

void Client::StartNewMap(const CampaignMapInfo& info) {
    // A null file from the database is passed straight on, because the overload below picks a
    // replacement for it.
    StartNewMap(IslandMapDatabase::Instance().GetMapFile(info.MapFileId), /*isFromMapEditor=*/false, info);
}

void Client::StartNewMap(std::shared_ptr<const MapFile> file, bool isFromMapEditor, const CampaignMapInfo& info) {
    // Only the file is replaced here; info goes on to LoadMap unchanged.
    if (!file)
        file = pickMap();
    // Listeners hear this before anything of the new island is built, and the second event only
    // after Build has returned. If loading throws, the second event is not raised.
    EventManager::Instance().Raise(GameCreatedEvent{});
    LoadMap(*file, isFromMapEditor, info);
    EventManager::Instance().Raise(GameMapGeneratedEvent{});
}

void Client::LoadMap(const MapFile& file, bool /*isFromMapEditor*/, const CampaignMapInfo& info) {
    IslandLoader(file, info, ModelHost::Current().IsPreMetaSaveGame()).Build();
}

std::shared_ptr<const MapFile> Client::pickMap() {
    const std::vector<std::string>& names = CurrentAppVariables->Maps;
    if (names.empty())
        throw DataError("the island's map file is missing, and the settings list no other");
    // The check above guarantees at least one name to draw from. The draw uses ViewRandom, so it
    // advances that shared generator.
    return loadMapFile(names[RandomIndex(names, ViewRandom)]);
}

std::shared_ptr<const MapFile> Client::loadMapFile(const std::string& name) {
    // A missing file becomes an exception here, so pickMap returns a usable file or throws, and
    // StartNewMap can dereference the result without another check.
    if (auto file = MapFile::Read(FileManifest::LocalFilePath, name))
        return file;
    throw DataError(fmt::format("map {}: the file is missing", name));
}

} // namespace Model
