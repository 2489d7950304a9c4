/*
 * Turns the tutorial config into parts kept in two containers: by id, for lookup by part number,
 * and as one flat list in file order, for the search by trigger. Both hold the same objects, so
 * the conditions that Initialize builds through one show through the other. Initialize must run
 * after the config text has been processed, and again after a reload, as parsing leaves the
 * conditions unbuilt.
 */
#include "model/goals/TutorialDatabase.h"

#include "core/data/DefinitionTable.h"
#include "core/state/Client.h"

#include <algorithm>

namespace Model {
namespace {

constexpr std::string_view PartLookup = "TutorialDatabase - GetDefinitionByIdAndPart - Definition Id";

} // namespace

void TutorialDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/Tutorials", [this](const std::string& text) { processData(text); });
}

void TutorialDatabase::processData(const std::string& databaseText) {
    definitionsById.clear();
    definitions.clear();
    ForEachRecord<TutorialDefinition::JsonData>(databaseText, [&](const TutorialDefinition::JsonData& record) {
        if (record.Id.empty())
            throw DataError("a tutorial needs an Id");
        const auto part = std::make_shared<TutorialDefinition>(record);
        // The place in this vector is the part number that lookups use, not the record's Part, so
        // a tutorial's records must stand in the file as 1, 2, 3.
        definitionsById[record.Id].push_back(part);
        definitions.push_back(part);
    });
}

void TutorialDatabase::Initialize() {
    for (const auto& [id, parts] : definitionsById) {
        for (const auto& part : parts) {
            try {
                part->Initialize();
            } catch (const DataError& error) {
                throw DataError(
                    fmt::format("ConfigData/Tutorials.json: tutorial {} part {}: {}", id, part->Part, error.what()));
            }
        }
    }
}

const TutorialDatabase::Parts* TutorialDatabase::findParts(std::string_view id) const {
    const auto found = definitionsById.find(id);
    if (found != definitionsById.end())
        return &found->second;
    WarnDefinitionMissing(PartLookup, id);
    return nullptr;
}

int TutorialDatabase::GetPartCount(std::string_view id) const {
    const Parts* parts = findParts(id);
    return parts ? static_cast<int>(parts->size()) : 0;
}

Def<TutorialDefinition> TutorialDatabase::GetDefinitionByIdAndPart(std::string_view id, int part) const {
    const Parts* parts = findParts(id);
    if (!parts)
        return nullptr;
    // With three parts, 1 to 3 give indexes 0 to 2, while 0 and 4 warn and yield null.
    if (part >= 1 && part <= std::ssize(*parts))
        return (*parts)[static_cast<size_t>(part - 1)];
    WarnDefinitionMissing(PartLookup, fmt::format("{} part {}", id, part));
    return nullptr;
}

Def<TutorialDefinition> TutorialDatabase::GetTutorialTriggeredBy(TutorialDefinition::TriggerTypes triggerType,
    std::string_view triggerData, const std::vector<std::string>& completedTutorials) const {
    for (const Def<TutorialDefinition>& part : definitions) {
        // The lookup cannot miss, as processData files a part under its id before listing it here.
        const bool isFirstPart = part == definitionsById.at(part->Id).front();
        if (isFirstPart && part->CanTrigger(triggerType, triggerData) &&
            std::ranges::find(completedTutorials, part->Id) == completedTutorials.end())
            return part;
    }
    return nullptr;
}

} // namespace Model
