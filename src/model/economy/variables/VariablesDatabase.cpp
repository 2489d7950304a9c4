/*
 * Loads two independent tables, one of balancing records and one of app settings, and looks
 * records up by id. Each asset has its own callback and fills only its own table, so neither load
 * depends on the other having finished.
 */
#include "model/economy/variables/VariablesDatabase.h"

#include "core/state/Client.h"

namespace Model {

void VariablesDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/Variables", [this](const std::string& text) { processVariablesData(text); });
    Client::LoadConfigAsset(
        "ConfigData/AppVariables", [this](const std::string& text) { processAppVariablesData(text); });
}

void VariablesDatabase::processVariablesData(const std::string& databaseText) {
    definitionsById.Load(databaseText, &VariablesDefinition::Id);
}

void VariablesDatabase::processAppVariablesData(const std::string& databaseText) {
    appDefinitionsById.Load(databaseText, &AppVariablesDefinition::Id);
}

// The text passed along names the caller and the key for the lookup's own reporting.
Def<VariablesDefinition> VariablesDatabase::GetDefinitionById(std::string_view id) const {
    return definitionsById.Get(id, "VariablesDatabase - GetDefinitionById - Definition Id");
}

Def<AppVariablesDefinition> VariablesDatabase::GetAppDefinitionById(std::string_view id) const {
    return appDefinitionsById.Get(id, "VariablesDatabase - GetAppDefinitionById - Definition Id");
}

} // namespace Model
