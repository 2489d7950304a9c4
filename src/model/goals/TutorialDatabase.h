#pragma once

#include "core/data/Def.h"
#include "core/util/Singleton.h"
#include "model/goals/TutorialDefinition.h"

#include <map>

namespace Model {

// Every tutorial, as the list of its parts in file order.
class TutorialDatabase : public Singleton<TutorialDatabase> {
public:
    void QueueAsyncLoad();
    // Builds the parts' conditions, which refer to the other databases.
    void Initialize();

    bool HasDefinition(std::string_view id) const { return definitionsById.contains(id); }
    int GetPartCount(std::string_view id) const;
    // Parts count from 1, by their place in the file.
    Def<TutorialDefinition> GetDefinitionByIdAndPart(std::string_view id, int part) const;
    const std::vector<Def<TutorialDefinition>>& GetAllDefinitions() const { return definitions; }

    // The first part of the earliest tutorial in the file that this starts and that is not among the completed.
    Def<TutorialDefinition> GetTutorialTriggeredBy(TutorialDefinition::TriggerTypes triggerType,
        std::string_view triggerData, const std::vector<std::string>& completedTutorials) const;

private:
    using Parts = std::vector<std::shared_ptr<TutorialDefinition>>;

    void processData(const std::string& databaseText);
    const Parts* findParts(std::string_view id) const;

    std::map<std::string, Parts, std::less<>> definitionsById;
    std::vector<Def<TutorialDefinition>> definitions;
};

} // namespace Model
