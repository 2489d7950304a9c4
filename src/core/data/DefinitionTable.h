#pragma once

#include "core/data/ConfigFile.h"
#include "core/data/Def.h"
#include "core/util/Json.h"

#include <fmt/core.h>

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Model {

// Reads a config file's records in file order and hands each to the visitor.
template <class Record>
void ForEachRecord(std::string_view databaseText, auto visit) {
    ConfigFile::ForEachValue(databaseText, [&](Json::Value value) {
        Record record;
        Json::ReadValue(value, record);
        visit(std::move(record));
    });
}

// Writes "{lookup} {key} not found" to the client's warnings.
void WarnDefinitionMissing(std::string_view lookup, std::string_view key);

// The definitions of one config file, by key and in file order: what every database is made of.
// The key is a string, an integer or an enum.
template <class Definition, class Key = std::string>
class DefinitionTable {
public:
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    // Refills the table. Each definition is constructed from its Definition::JsonData; keyOf is a member or a function.
    void Load(std::string_view databaseText, auto keyOf) {
        Clear();
        ForEachRecord<typename Definition::JsonData>(databaseText, [&](typename Definition::JsonData record) {
            const auto definition = std::make_shared<Definition>(std::move(record));
            Add(std::invoke(keyOf, *definition), definition);
        });
    }

    // A key that is already there throws DataError.
    void Add(const Key& key, const std::shared_ptr<Definition>& definition) {
        if (!byKey.emplace(key, definition).second)
            throw DataError(fmt::format("the key \"{}\" occurs twice", keyText(key)));
        inOrder.push_back(definition);
    }

    void Clear() {
        byKey.clear();
        inOrder.clear();
    }

    Def<Definition> Find(KeyView key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : found->second;
    }

    // As Find, but a miss is worth a warning, which begins as in "ItemDatabase - GetDefinitionById - Definition Id".
    Def<Definition> Get(KeyView key, std::string_view lookup) const {
        Def<Definition> definition = Find(key);
        if (!definition)
            WarnDefinitionMissing(lookup, keyText(key));
        return definition;
    }

    bool Contains(KeyView key) const { return byKey.contains(key); }

    const std::vector<Def<Definition>>& All() const { return inOrder; }

    // The definitions that pass a test, in file order.
    std::vector<Def<Definition>> Where(auto test) const {
        std::vector<Def<Definition>> found;
        for (const Def<Definition>& definition : inOrder)
            if (std::invoke(test, *definition))
                found.push_back(definition);
        return found;
    }

    // The second pass, in file order: the only time that a loaded definition changes.
    void Initialize(auto initialize) {
        // Every definition came in through Add, where it was not const.
        for (const Def<Definition>& definition : inOrder)
            std::invoke(initialize, const_cast<Definition&>(*definition));
    }

private:
    static std::string keyText(KeyView key) {
        if constexpr (std::is_same_v<Key, std::string>)
            return std::string(key);
        else
            return std::to_string(static_cast<int64_t>(key));
    }

    // Hashed, since a load looks up a definition for each of thousands of buildings; a text key is found by its view.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(KeyView key) const { return std::hash<KeyView>{}(key); }
    };

    std::unordered_map<Key, Def<Definition>, KeyHash, std::equal_to<>> byKey;
    std::vector<Def<Definition>> inOrder;
};

} // namespace Model
