#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"

namespace Kivo {

// Base of a definition that a JsonDBSingleton keeps.
class JsonDefinition {
public:
    struct JsonDataBase {};

    std::string Id;

    virtual ~JsonDefinition() = default;

    void InitWithJsonData(const JsonDataBase& jsonData) { processJsonData(jsonData); }
    virtual void OnAllDatabasesLoaded() {}

protected:
    // Copies the record and sets Id.
    virtual void processJsonData(const JsonDataBase&) {}
};

// Base of a database that names its own files and hears of each definition as it is read.
template <class Database, class Definition, class JsonData>
class JsonDBSingleton : public Singleton<Database> {
public:
    virtual ~JsonDBSingleton() = default;

    void ProcessData(const std::string& databaseText) {
        definitionsById.Clear();
        onPreProcessData();
        Model::ForEachRecord<JsonData>(databaseText, [&](const JsonData& record) {
            const auto definition = std::make_shared<Definition>();
            definition->InitWithJsonData(record);
            definitionsById.Add(definition->Id, definition);
            onProcessDefinition(definition);
        });
        onPostProcessData();
    }

    Model::Def<Definition> GetDefinitionById(std::string_view id) const { return definitionsById.Find(id); }
    const Model::DefinitionTable<Definition>& GetAllDefinitions() const { return definitionsById; }

    virtual void OnAllDatabasesLoaded() {}
    virtual void AddLoadDataPayloadsToList(std::vector<LoadDataPayload>&) {}

protected:
    virtual void onPreProcessData() {}
    virtual void onProcessDefinition(const Model::Def<Definition>&) {}
    virtual void onPostProcessData() {}

private:
    Model::DefinitionTable<Definition> definitionsById;
};

} // namespace Kivo
