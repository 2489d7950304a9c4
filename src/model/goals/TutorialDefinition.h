#pragma once

#include "model/goals/ShopDefinition.h"
#include "model/goals/TutorialCondition.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Model {

// One step of a tutorial: what it says, what it points at, and what the player must do to go on.
struct TutorialDefinition {
    // What starts a tutorial. Only its first part is asked.
    enum class TriggerTypes { None, StartGame, SimpleStartGame, FinishTutorial };
    BOOST_DESCRIBE_NESTED_ENUM(TriggerTypes, None, StartGame, SimpleStartGame, FinishTutorial)

    // What becomes of a tutorial when the game is resumed at this part; None carries on from it.
    enum class RestoreTypes { None, RestartTutorial, FinishTutorial };
    BOOST_DESCRIBE_NESTED_ENUM(RestoreTypes, None, RestartTutorial, FinishTutorial)

    struct JsonData {
        std::string Id;
        int Part = 0;
        int FunnelId = 0;
        std::string RestoreAction;
        std::string TriggerType, TriggerData;
        std::string Highlight;
        std::string Text;  // Only says that there is one: the words are in the localisation.
        std::string Title; // Likewise.
        std::string Req1Type, Req1Data, Req2Type, Req2Data, Req3Type, Req3Data, Req4Type, Req4Data;
        std::string AdvanceType1, AdvanceData1, AdvanceType2, AdvanceData2;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, Part, FunnelId, RestoreAction, TriggerType, TriggerData, Highlight, Text, Title, Req1Type, Req1Data,
                Req2Type, Req2Data, Req3Type, Req3Data, Req4Type, Req4Data, AdvanceType1, AdvanceData1, AdvanceType2,
                AdvanceData2),
            (), ())
    };

    // Conditions are held by pointer, as listening to one changes it while the part stays as it is.
    using ConditionList = std::vector<std::shared_ptr<TutorialCondition>>;

    JsonData Data;
    std::string Id;
    int Part = 0;
    TriggerTypes TriggerTypeEnum = TriggerTypes::None;
    RestoreTypes RestoreTypeEnum = RestoreTypes::None;
    ConditionList ReqConditionList;     // The checklist.
    ConditionList AdvanceConditionList; // Any one of these moves the tutorial on.
    std::vector<std::pair<std::string, std::string>> Highlights;
    std::vector<ShopDefinition::ItemInfo> RewardItems; // What a reward part pays, from its condition's data.

    explicit TutorialDefinition(const JsonData& data);
    // Builds the conditions, highlights and reward, once every database is loaded. Throws DataError.
    void Initialize();

    bool CanTrigger(TriggerTypes triggerType, std::string_view triggerData) const;

    // Whether a tap anywhere moves the tutorial on.
    bool WaitsForTap() const;
    // Whether the first advance condition is a Reward, which the server pays when the tutorial ends here.
    bool IsReward() const;
    void PutRewardInPayload(LootPayload& lootPayload, int relicsRemaining, PlayerSessionData* playerSessionData) const;

    // Empty for a part that has none.
    std::string GetTutorialTitle() const;
    std::string GetTutorialText() const;
    std::string LocalizedName() const { return GetTutorialTitle(); }
    std::string LocalizedText() const { return GetTutorialText(); }
};

} // namespace Model
