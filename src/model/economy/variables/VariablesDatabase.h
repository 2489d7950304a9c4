#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/economy/variables/VariablesDefinition.h"

namespace Model {

// The balancing records and the app's settings. The ones in force are the Client's.
class VariablesDatabase : public Singleton<VariablesDatabase> {
public:
    void QueueAsyncLoad();

    Def<VariablesDefinition> GetDefinitionById(std::string_view id) const;
    Def<AppVariablesDefinition> GetAppDefinitionById(std::string_view id) const;

private:
    void processVariablesData(const std::string& databaseText);
    void processAppVariablesData(const std::string& databaseText);

    DefinitionTable<VariablesDefinition> definitionsById;
    DefinitionTable<AppVariablesDefinition> appDefinitionsById;
};

} // namespace Model
