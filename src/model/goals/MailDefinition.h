#pragma once

#include "core/data/JsonDBSingleton.h"
#include "model/goals/ShopDefinition.h"

#include <utility>

namespace Model {

// One mail: its texts, when it is released, what is attached to it and, for an event or a poll, the details.
struct MailDefinition : Kivo::JsonDefinition {
    enum class MailTypes { Message, Event, EventResult, System, Support, News, Poll };
    BOOST_DESCRIBE_NESTED_ENUM(MailTypes, Message, Event, EventResult, System, Support, News, Poll)

    enum class Rules { None, UpdateGame, NewPlayer, DailyLogin, WeekendLogin, WasInEvent, Ignore };
    BOOST_DESCRIBE_NESTED_ENUM(Rules, None, UpdateGame, NewPlayer, DailyLogin, WeekendLogin, WasInEvent, Ignore)

    struct JsonData : JsonDataBase {
        int MailId = 0;
        std::string Type;
        std::string Header;
        std::string Message;
        std::string Attachments;
        std::string Rules;
        bool Repeat = false;
        std::string StartTime; // ISO 8601.
        std::string EndTime;
        std::string MailData;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (MailId, Type, Header, Message, Attachments, Rules, Repeat, StartTime, EndTime, MailData), (), ())
    };

    int MailId = 0;
    MailTypes TypeEnum = MailTypes::Message;
    Rules RuleEnum = Rules::None;
    bool Repeat = false;
    std::string HeaderLocId;
    std::string MessageLocId;
    int64_t StartTimeTicks = 0; // UTC; 0 when not given.
    int64_t EndTimeTicks = 0;
    std::vector<ShopDefinition::ItemInfo> Attachments;

    // "event,key,item,key,item..." for an event and "poll,option,option..." for a poll.
    std::string Data;
    std::string EventId;
    std::vector<std::pair<int, ShopDefinition::ItemInfo>> EventRewards;
    std::vector<std::string> PollOptions;

protected:
    void processJsonData(const JsonDataBase& jsonData) override;

private:
    void readMailData();
};

} // namespace Model
