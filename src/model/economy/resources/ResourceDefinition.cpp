/*
 * Turns a raw content record into a resource definition in two steps. The constructor parses and
 * checks what the record alone can tell and keeps reagents as ids. Initialize later swaps those
 * ids for definitions through the ResourceDatabase.
 */
#include "model/economy/resources/ResourceDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/DataError.h"
#include "core/util/EnumUtil.h"
#include "model/economy/resources/ResourceDatabase.h"

namespace Model {

ResourceDefinition::ResourceDefinition(const JsonData& data)
    : Id(data.Id),
      Type(EnumUtil<ResourceTypes>::TryParse(data.Type)),
      Icon(Text::Format("Art/ResourceIcons/{0}.png", data.Icon)),
      Sort(data.Sort),
      Tier(data.Tier),
      PacifistWeight(data.PacifistWeight),
      Natural(data.Natural),
      MinPerGold(data.MinPerGold),
      MaxPerGold(data.MaxPerGold),
      ObjTier(data.ObjTier),
      ReagentIds(Text::SplitToList(data.Reagents)) {
    // Equal bounds pass, and other kinds are not checked, so they may leave both at 0.
    if (IsFoodOrSupply() && MaxPerGold < MinPerGold)
        throw DataError("MaxPerGold is below MinPerGold");
}

void ResourceDefinition::Initialize() {
    // Clearing first keeps a second run from listing each reagent twice. An id that finds no
    // definition is left out.
    ReagentList.clear();
    for (const std::string& id : ReagentIds)
        if (Def<ResourceDefinition> reagent = ResourceDatabase::Instance().GetDefinitionById(id))
            ReagentList.push_back(std::move(reagent));
}

std::string ResourceDefinition::LocalizedName() const {
    return Localize(Text::Format("Resource {0} Name", Id));
}

} // namespace Model
