/*
 * Makes a tutorial part from its config record in two stages. The constructor copies the record
 * and parses its enum names, which is all that CanTrigger needs; Initialize then builds the
 * conditions, takes the reward items from them and splits the highlights. Until then the part has
 * no conditions, so WaitsForTap and IsReward answer false.
 */
#include "model/goals/TutorialDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/DataError.h"
#include "core/util/EnumUtil.h"

#include <algorithm>

namespace Model {
namespace {

// An empty kind adds nothing, so indexes close up: with only Req1Type and Req3Type filled, the
// third requirement sits at index 1 of the checklist.
void addCondition(TutorialDefinition::ConditionList& list, const std::string& kind, const std::string& data) {
    if (!kind.empty())
        list.push_back(std::make_shared<TutorialCondition>(kind, data));
}

} // namespace

TutorialDefinition::TutorialDefinition(const JsonData& data)
    : Data(data),
      Id(data.Id),
      Part(data.Part),
      TriggerTypeEnum(EnumUtil<TriggerTypes>::TryParse(data.TriggerType)),
      RestoreTypeEnum(EnumUtil<RestoreTypes>::TryParse(data.RestoreAction)) {}

void TutorialDefinition::Initialize() {
    ReqConditionList.clear();
    addCondition(ReqConditionList, Data.Req1Type, Data.Req1Data);
    addCondition(ReqConditionList, Data.Req2Type, Data.Req2Data);
    addCondition(ReqConditionList, Data.Req3Type, Data.Req3Data);
    addCondition(ReqConditionList, Data.Req4Type, Data.Req4Data);

    AdvanceConditionList.clear();
    addCondition(AdvanceConditionList, Data.AdvanceType1, Data.AdvanceData1);
    addCondition(AdvanceConditionList, Data.AdvanceType2, Data.AdvanceData2);

    RewardItems.clear();
    // IsReward looks at the advance conditions, so they must be built by now. Only the ids carry
    // over, not the counts.
    if (IsReward())
        for (const TutorialCondition::Subject& entry : AdvanceConditionList.front()->Data)
            RewardItems.emplace_back(entry.Id);

    Highlights.clear();
    if (Data.Highlight.empty())
        return;
    // "Menu:Shop,Building:Farm" becomes two pairs, Menu with Shop and Building with Farm.
    for (const std::string& piece : Text::Split(Data.Highlight, ',')) {
        const std::vector<std::string> fields = Text::Split(piece, ':');
        if (fields.size() < 2)
            throw DataError(Text::Format("the highlight \"{0}\" has no \":\"", piece));
        Highlights.emplace_back(fields[0], fields[1]);
    }
}

bool TutorialDefinition::CanTrigger(TriggerTypes triggerType, std::string_view triggerData) const {
    // An empty TriggerData accepts whatever data comes: with FinishTutorial, the end of any
    // tutorial.
    return triggerType == TriggerTypeEnum && (Data.TriggerData.empty() || Data.TriggerData == triggerData);
}

bool TutorialDefinition::WaitsForTap() const {
    return std::ranges::any_of(AdvanceConditionList,
        [](const auto& condition) { return condition->Condition == TutorialCondition::Conditions::Tap; });
}

bool TutorialDefinition::IsReward() const {
    // A Reward in second place does not count.
    return !AdvanceConditionList.empty() &&
           AdvanceConditionList.front()->Condition == TutorialCondition::Conditions::Reward;
}

void TutorialDefinition::PutRewardInPayload(
    LootPayload& lootPayload, int relicsRemaining, PlayerSessionData* playerSessionData) const {
    ShopDefinition::ItemInfo::PutLootInPayload(RewardItems, lootPayload, relicsRemaining, playerSessionData);
}

std::string TutorialDefinition::GetTutorialTitle() const {
    // Part 2 of a tutorial Intro looks up the key "Tutorial Intro-2 Title".
    return Data.Title.empty() ? "" : Localize(Text::Format("Tutorial {0}-{1} Title", Id, Part));
}

std::string TutorialDefinition::GetTutorialText() const {
    return Data.Text.empty() ? "" : Localize(Text::Format("Tutorial {0}-{1}", Id, Part));
}

} // namespace Model
