/*
 * Reads structure records from two config files into one table keyed by definition id, and
 * resolves them in a second pass. QueueAsyncLoad comes first; Initialize has to wait for both
 * files and for the resource definitions, which it looks up by id.
 */
#include "model/world/StructureDatabase.h"

#include "core/state/Client.h"
#include "core/state/ModelHost.h"

namespace Model {

void StructureDatabase::QueueAsyncLoad() {
    definitions.Clear();
    // The prefix runs straight into the file name: "ConfigData/Old" gives
    // "ConfigData/OldStructures".
    const std::string prefix = ModelHost::Current().IsPreMetaSaveGame() ? "ConfigData/Old" : "ConfigData/";
    for (const char* file : {"Structures", "Factories"})
        Client::LoadConfigAsset(prefix + file, [this](const std::string& text) { processData(text); });
}

void StructureDatabase::processData(const std::string& databaseText) {
    ForEachRecord<StructureDefinition::JsonData>(databaseText, [this](StructureDefinition::JsonData record) {
        // The id joins family and level, so TownHall at level 2 is stored under "TownHall2".
        const auto definition = std::make_shared<StructureDefinition>(std::move(record));
        definitions.Add(definition->Id, definition);
    });
}

void StructureDatabase::Initialize() {
    definitions.Initialize(&StructureDefinition::Initialize);
}

Def<StructureDefinition> StructureDatabase::GetDefinitionById(std::string_view id) const {
    return definitions.Get(id, "StructureDatabase - GetDefinitionById - Definition Id");
}

} // namespace Model
