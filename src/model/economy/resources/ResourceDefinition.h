#pragma once

#include "core/data/Def.h"
#include "model/economy/resources/ResourceTypes.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Model {

// One resource that the player can hold, as the content describes it.
struct ResourceDefinition {
    struct JsonData {
        std::string Id;
        std::string Type;
        std::string Icon;
        int Sort = 0;
        int Tier = 0;
        int PacifistWeight = 0;
        bool Natural = false;
        int MinPerGold = 0;
        int MaxPerGold = 0;
        std::string Reagents;
        int ObjTier = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, Type, Icon, Sort, Tier, PacifistWeight, Natural, MinPerGold, MaxPerGold, Reagents, ObjTier), (), ())
    };

    explicit ResourceDefinition(const JsonData& data);

    // Resolves the reagents, once every resource is loaded.
    void Initialize();

    std::string LocalizedName() const;

    // Food and supplies are the goods that can be traded, looted and carried by the airship.
    bool IsFoodOrSupply() const { return Type == ResourceTypes::Food || Type == ResourceTypes::Supply; }

    std::string Id;
    ResourceTypes Type;
    std::string Icon; // sprite path
    int Sort;
    int Tier;
    int PacifistWeight; // weight in pacifying prices; 0 is never asked for
    bool Natural;       // gathered rather than manufactured
    int MinPerGold;     // the trade ratio lies in [MinPerGold, MaxPerGold)
    int MaxPerGold;
    int ObjTier; // the tier from which a manufacture objective may ask for it; 0 is never
    std::vector<std::string> ReagentIds;
    std::vector<Def<ResourceDefinition>> ReagentList; // what is consumed to make it
};

} // namespace Model
