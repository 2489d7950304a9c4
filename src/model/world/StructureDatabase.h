#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/world/StructureDefinition.h"

namespace Model {

// Every structure in the content: the plain buildings, then the factories.
class StructureDatabase : public Singleton<StructureDatabase> {
public:
    void QueueAsyncLoad();
    // The second pass: resolves each definition's resources.
    void Initialize();

    bool HasDefinition(std::string_view id) const { return definitions.Contains(id); }
    Def<StructureDefinition> GetDefinitionById(std::string_view id) const;
    const std::vector<Def<StructureDefinition>>& GetAllDefinitions() const { return definitions.All(); }

private:
    void processData(const std::string& databaseText);

    DefinitionTable<StructureDefinition> definitions;
};

} // namespace Model
