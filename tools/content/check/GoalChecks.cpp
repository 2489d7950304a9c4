/*
 * Checks the content behind the player's goals: tutorials, shop offers, monthly calendars,
 * campaign objectives and reminder notifications. CheckGoals runs these groups in turn on one
 * Inspection, which collects the complaints. A check names its subject with About and then calls
 * the Expect methods, so a complaint belongs to the subject last named. The content comes from the
 * shared databases and the client's app variables, which must already hold it. Offer icons are
 * looked up among the pictures that Inspection::ReadAtlases gathers, so that call has to come
 * first too.
 */
#include "content/check/Checks.h"
#include "core/state/Client.h"
#include "core/util/EnumUtil.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/MonthlyRewardDatabase.h"
#include "model/goals/ObjectiveTypes.h"
#include "model/goals/SessionRecords.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/TutorialDatabase.h"
#include "model/goals/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Content {
namespace {

using namespace Model;

constexpr int Months = 12;

// Tutorial rewards and shop offers share this check. Only loot and consumables are looked up;
// items of other types, such as gems, pass without a test.
void checkContents(Inspection& check, const std::vector<ShopDefinition::ItemInfo>& items) {
    using ItemTypes = ShopDefinition::ItemInfo::ItemTypes;
    for (const ShopDefinition::ItemInfo& item : items) {
        if (item.ItemType == ItemTypes::Loot)
            check.ExpectLootPool(item.LootPoolRuntimeEnum);
        if (item.ItemType == ItemTypes::Consumable)
            check.Expect(item.Consumable != nullptr, "gives an unknown item");
    }
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

void checkCondition(Inspection& check, const TutorialCondition& condition) {
    using enum TutorialCondition::Conditions;
    check.Expect(condition.Condition != Invalid, "has an unknown condition");
    // Conditions other than the two dialog ones need no more than a known type, so the dialog's
    // name is read only after this return.
    if (condition.Condition != OpenDialog && condition.Condition != CloseDialog)
        return;
    const std::string& dialog = condition.Data.front().Id;
    const bool isAnnounced = condition.Condition == OpenDialog
                                 ? isOneOf(dialog, {"EnemyInfo", "FriendlyTribeInfo", "BattleResult", "ShopMenu"})
                                 : dialog == "BattleResults";
    check.Expect(isAnnounced, "waits for the dialog \"{0}\", which never announces that", dialog);
}

void checkTutorialPart(Inspection& check, const TutorialDefinition& part) {
    // The record's own text only tells whether the part has a text or a title; the words are
    // looked up under this key. Part 2 of a tutorial with the id Intro needs "Tutorial Intro-2",
    // and also "Tutorial Intro-2 Title" if its title is not empty. Neither may hold placeholders.
    const std::string key = Text::Format("Tutorial {0}-{1}", part.Id, part.Part);
    if (!part.Data.Text.empty())
        check.ExpectText(key);
    if (!part.Data.Title.empty())
        check.ExpectText(key + " Title");

    check.Expect(!part.AdvanceConditionList.empty(), "has no way on");
    for (const auto& conditions : {part.ReqConditionList, part.AdvanceConditionList})
        for (const auto& condition : conditions)
            checkCondition(check, *condition);
    const std::string& restoreAction = part.Data.RestoreAction;
    // A part may name no restore action, but one that it names must be spelled like an entry of
    // RestoreTypes.
    check.Expect(restoreAction.empty() || EnumUtil<TutorialDefinition::RestoreTypes>::Find(restoreAction),
        "has the unknown restore action \"{0}\"", restoreAction);
    check.Expect(!part.IsReward() || !part.RewardItems.empty(), "is a reward that gives nothing");
    checkContents(check, part.RewardItems);

    // The kind decides where the target is looked up: among the structures, the research or the
    // three menu names. The target of a ShopTab is accepted as it is, and a kind outside these
    // four is itself reported.
    for (const auto& [kind, target] : part.Highlights) {
        if (kind == "Building")
            check.ExpectStructure(target);
        else if (kind == "Research")
            check.ExpectResearch(target);
        else if (kind == "Menu")
            check.Expect(isOneOf(target, {"Build", "Research", "Shop"}), "points at the unknown menu \"{0}\"", target);
        else
            check.Expect(kind == "ShopTab", "points at the unknown \"{0}\"", kind);
    }
}

void checkTutorials(Inspection& check) {
    const TutorialDatabase& tutorials = TutorialDatabase::Instance();
    std::map<std::string, int> partsSeen;
    for (const auto& part : tutorials.GetAllDefinitions()) {
        check.About(Text::Format("tutorial {0}-{1}", part->Id, part->Part));
        // The count starts at zero for each id, so the parts of a tutorial must come as 1, 2, 3,
        // though parts of other tutorials may stand between them. Parts in the order 1, 3, 2 give
        // two complaints, as 3 meets the count 2 and 2 meets the count 3.
        check.Expect(part->Part == ++partsSeen[part->Id], "is out of order");
        checkTutorialPart(check, *part);
    }

    using Triggers = TutorialDefinition::TriggerTypes;
    // Follows the chain as a player does who finishes one tutorial after another: the first is
    // triggered by the start of the game, each later one by the end of the one before, until none
    // follows. Every lookup is given the ids finished so far.
    std::vector<std::string> finished;
    for (auto next = tutorials.GetTutorialTriggeredBy(Triggers::StartGame, "", finished); next;) {
        finished.push_back(next->Id);
        next = tutorials.GetTutorialTriggeredBy(Triggers::FinishTutorial, next->Id, finished);
    }
    check.About("the tutorial");
    // The test for an empty list must stay first, as back() may not be called on one.
    check.Expect(!finished.empty() && finished.back() == TutorialManager::FinalTutorialId, "does not end with {0}",
        TutorialManager::FinalTutorialId);
    // The number is how many values are filled in, so these texts may use up to two placeholders
    // and the ones below only one.
    for (const char* line : {"Gather X", "Build X"})
        check.ExpectText(std::string("Format Condition ") + line, 2);
    for (const char* line : {"Upgrade X", "Start Researching X", "Complete Research", "Scout X", "Defeat X"})
        check.ExpectText(std::string("Format Condition ") + line, 1);
}

using ItemTypes = ShopDefinition::ItemInfo::ItemTypes;

bool isAdCost(CostTypes cost) {
    return cost == CostTypes::AdGems || cost == CostTypes::AdBoosts;
}

// Adds up all items of the type, as an offer may list it more than once; the sum is zero if it has
// none.
int64_t amountOf(const ShopDefinition& offer, ItemTypes type) {
    int64_t amount = 0;
    for (const ShopDefinition::ItemInfo& item : offer.Items)
        if (item.ItemType == type)
            amount += item.Amount;
    return amount;
}

// Rounds to the nearest whole percent, with halves away from zero: 1 of 8 is 12.5 and gives 13.
// The whole must not be zero.
int percentOf(double part, double whole) {
    return static_cast<int>(std::lround(100 * part / whole));
}

// A gem offer's extra is counted against the gems that a plain offer gives for the same video.
void checkGemExtra(Inspection& check, const ShopDefinition& offer) {
    // Plain and extra gems are separate item types, so the extra is not part of the base. An offer
    // with 50 gems and 10 extra must show 20.
    const int64_t gems = amountOf(offer, ItemTypes::Gems), extra = amountOf(offer, ItemTypes::ExtraGems);
    // Leaving here keeps percentOf from dividing by zero gems.
    if (!check.Expect(gems > 0, "shows an extra on no gems"))
        return;
    check.Expect(offer.Bonus == percentOf(static_cast<double>(extra), static_cast<double>(gems)),
        "shows {0}% extra, but gives {1} extra on {2}", offer.Bonus, extra, gems);
    // A plain offer is active and gives a single item, gems, for a video. Each of them must give
    // the same base amount, but only an offer that is itself paid for with a video is compared.
    for (const auto& plain : ShopDatabase::Instance().GetAllDefinitions())
        if (plain->Active && plain->Items.size() == 1 && plain->Items.front().ItemType == ItemTypes::Gems &&
            isAdCost(plain->CostTypeEnum) && isAdCost(offer.CostTypeEnum))
            check.Expect(plain->Items.front().Amount == gems, "counts its extra on {0} gems, but {1} gives {2} a video",
                gems, plain->Id, plain->Items.front().Amount);
}

// A bundle's saving is counted against the prices of its items one by one.
void checkBundleSaving(Inspection& check, const ShopDefinition& bundle) {
    // If a bundle holds two items sold at 30 each and one sold at 40, its worth is 100, so at a
    // cost of 75 it must show 25.
    int64_t worth = 0;
    for (const ShopDefinition::ItemInfo& item : bundle.Items) {
        // The yardstick is the first active offer that sells exactly one of the same consumable
        // for gems. An item without a consumable matches no offer, so it is reported below.
        const auto single = std::ranges::find_if(ShopDatabase::Instance().GetAllDefinitions(), [&](const auto& offer) {
            return offer->Active && offer->CostTypeEnum == CostTypes::Gems && offer->Items.size() == 1 &&
                   offer->Items.front().Amount == 1 && item.Consumable &&
                   offer->Items.front().Consumable == item.Consumable;
        });
        // With one price unknown the sum would be too low, so the saving is then left unchecked.
        if (!check.Expect(single != ShopDatabase::Instance().GetAllDefinitions().end(),
                "saves on something that is not sold by itself"))
            return;
        worth += (*single)->Cost * item.Amount;
    }
    check.Expect(bundle.Bonus == percentOf(static_cast<double>(worth - bundle.Cost), static_cast<double>(worth)),
        "shows a saving of {0}%, but costs {1} for {2} gems' worth", bundle.Bonus, bundle.Cost, worth);
}

void checkOffers(Inspection& check) {
    const ShopDatabase& shop = ShopDatabase::Instance();
    // Offers that are not active are checked as well.
    for (const auto& offer : shop.GetAllDefinitions()) {
        check.About("offer " + offer->Id);
        check.Expect(offer->CategoryTypeEnum != CategoryTypes::None, "has an unknown category");
        check.Expect(offer->CostTypeEnum == CostTypes::AdGems || offer->CostTypeEnum == CostTypes::AdBoosts ||
                         (offer->CostTypeEnum == CostTypes::Gems && offer->Cost > 0),
            "can be had neither for gems nor for a video");
        check.ExpectPicture(offer->Icon);
        checkContents(check, offer->Items);

        // A boost is named after its first item, so it needs that item instead of a text of its
        // own.
        if (offer->CategoryTypeEnum == CategoryTypes::Boosts)
            check.Expect(!offer->Items.empty() && offer->Items.front().Consumable, "has no item to be named after");
        else
            check.ExpectText("Shop " + offer->Id + " Name");
        if (offer->CategoryTypeEnum == CategoryTypes::LimitedBundles)
            check.Expect(offer->TimeLimitInHours > 0, "ends as soon as it starts");
        // What Bonus must equal depends on the category: for bundles the saving against single
        // prices, for other offers that start with gems and hold more items the share of extra
        // gems. Boosts get neither check.
        if (offer->CategoryTypeEnum == CategoryTypes::Bundles ||
            offer->CategoryTypeEnum == CategoryTypes::LimitedBundles)
            checkBundleSaving(check, *offer);
        else if (offer->CategoryTypeEnum != CategoryTypes::Boosts && offer->Items.size() > 1 &&
                 offer->Items.front().ItemType == ItemTypes::Gems)
            checkGemExtra(check, *offer);
        // One way of being met is enough: a session count of zero or more, a start day, or the
        // purchase of an offer that exists.
        for (const ShopDefinition::StartCondition& start : offer->StartConditions)
            check.Expect(start.SessionCount >= 0 || start.HasStartDay || shop.GetDefinitionById(start.BoughtId),
                "has a start condition that is never met");
    }
}

void checkCalendars(Inspection& check) {
    for (int month = 1; month <= Months; ++month) {
        const auto calendar = MonthlyRewardDatabase::Instance().GetDefinitionByMonth(month);
        check.About(Text::Format("the calendar of month {0}", month));
        for (int day = 1; day <= MonthlyRewardInfo::RewardsPerMonth; ++day) {
            const std::optional<Loot> reward = calendar ? calendar->GetReward(day) : std::nullopt;
            // Stopping at the first bad day gives a month without a calendar one complaint, for
            // day 1, instead of one for each day.
            if (!check.Expect(reward && reward->Value > 0, "has no reward for day {0}", day))
                break;
        }
    }
}

void checkCampaignObjectives(Inspection& check) {
    const auto& collections = RelicCollectionDatabase::Instance().GetAllDefinitions();
    // Counting from 0 up to COUNT reaches every objective only while the enumerators have no gaps
    // and COUNT stays last. A new objective needs a title, a description and a relic collection
    // whose RewardVictory is exactly its name.
    for (int number = 0; number < static_cast<int>(CampaignObjectiveTypes::COUNT); ++number) {
        const std::string name(EnumUtil<CampaignObjectiveTypes>::Name(static_cast<CampaignObjectiveTypes>(number)));
        check.About("campaign objective " + name);
        check.ExpectText("WinningCondition " + name + " Title");
        check.ExpectText("WinningCondition " + name + " Desc");
        check.Expect(std::ranges::count(collections, name, &RelicCollectionDefinition::RewardVictory) > 0,
            "is unlocked by no relic collection");
    }
}

} // namespace

void CheckGoals(Inspection& inspection) {
    checkTutorials(inspection);
    checkOffers(inspection);
    checkCalendars(inspection);
    checkCampaignObjectives(inspection);

    inspection.About("the notifications");
    // The texts are numbered from 1, so three entries in the list need "LocalNotes Retention1" to
    // "LocalNotes Retention3".
    for (size_t note = 1; note <= Model::Client::Instance().CurrentAppVariables->LocalNoteTimesInHours.size(); ++note)
        inspection.ExpectText(Text::Format("LocalNotes Retention{0}", note));
}

} // namespace Content
