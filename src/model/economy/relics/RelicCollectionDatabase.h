#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/economy/relics/RelicCollectionDefinition.h"

namespace Model {

// The relic collections that are enabled.
class RelicCollectionDatabase : public Singleton<RelicCollectionDatabase> {
public:
    // The texts have to be loaded first.
    void QueueAsyncLoad();

    Def<RelicCollectionDefinition> GetDefinitionById(std::string_view id) const;
    // In file order.
    const std::vector<Def<RelicCollectionDefinition>>& GetAllDefinitions() const { return definitionsById.All(); }

private:
    void processData(const std::string& databaseText);

    DefinitionTable<RelicCollectionDefinition> definitionsById;
};

} // namespace Model
