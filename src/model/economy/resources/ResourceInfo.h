#pragma once

#include "core/data/Def.h"
#include "model/economy/resources/MaxResourceInfo.h"
#include "model/economy/resources/ResourceDefinition.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Model {

// The player's holding of one resource: a stored amount that respects the cap, and an overage of loot that does not.
class ResourceInfo {
public:
    struct SaveDataContainer {
        std::string Name;
        int64_t Value = 0;
        int64_t OverageValue = 0;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (), (Name, Value, OverageValue), (), ())
    };

    ResourceInfo(Def<ResourceDefinition> definition, std::shared_ptr<const MaxResourceInfo> cap);
    ResourceInfo(SaveDataContainer saveData, std::shared_ptr<const MaxResourceInfo> cap);

    // The amount that is shown and spent. Overage can take it past the cap.
    int64_t Value() const;
    int64_t MaxValue() const { return maxResourceInfo->MaxValue; }
    ResourceTypes Type() const { return Definition->Type; }
    const std::string& Name() const { return SaveData.Name; }
    int64_t OverageValue() const { return SaveData.OverageValue; }
    void SetOverageValue(int64_t amount) { SaveData.OverageValue = amount; }

    // These three refuse a negative amount and tell whether the holding changed.
    bool Add(int64_t amount);      // stops at the cap
    bool AddLoot(int64_t amount);  // goes to the overage
    bool Subtract(int64_t amount); // takes the overage first and stops at 0

    // Cuts the stored amount back after the cap was lowered.
    void VerifyMax();

    // Both tell whether the figure changed.
    bool SetLastProduction(int64_t amount);
    bool SetTotalProduction(int64_t amount);

    void IncreaseResourceProduction(int64_t amount);
    void DecreaseResourceProduction(int64_t amount);

    SaveDataContainer SaveData;
    int64_t Production = 0;      // net units a second; not saved
    int64_t TotalProduction = 0; // units a second before factories take their share; not saved
    Def<ResourceDefinition> Definition;

private:
    std::shared_ptr<const MaxResourceInfo> maxResourceInfo;
};

} // namespace Model
