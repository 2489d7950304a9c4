/*
 * Converts a raw mail record into its usable form, turning names into enums, times into ticks and
 * lists into vectors. The meaning of the free-form Data text depends on the type, so TypeEnum and
 * Data must be set before readMailData runs. Mails other than events and polls keep that text
 * unparsed.
 */
#include "model/goals/MailDefinition.h"

#include "core/util/EnumUtil.h"
#include "core/util/Text.h"

namespace Model {
namespace {

constexpr size_t MinPollOptions = 2;

// A missing time is allowed and gives 0, while a malformed one throws.
int64_t readTime(const std::string& text) {
    if (text.empty())
        return 0;
    const std::optional<int64_t> ticks = Ticks::ParseIso8601(text);
    if (!ticks)
        throw DataError(Text::Format("\"{0}\" is not an ISO 8601 time", text));
    return *ticks;
}

} // namespace

void MailDefinition::processJsonData(const JsonDataBase& jsonData) {
    const auto& data = static_cast<const JsonData&>(jsonData);
    MailId = data.MailId;
    Id = std::to_string(MailId);
    TypeEnum = EnumUtil<MailTypes>::Parse(data.Type, MailTypes::Message);
    RuleEnum = EnumUtil<Rules>::Parse(data.Rules, Rules::None);
    Repeat = data.Repeat;
    HeaderLocId = "Mail Header " + data.Header;
    MessageLocId = "Mail Message " + data.Message;
    StartTimeTicks = readTime(data.StartTime);
    EndTimeTicks = readTime(data.EndTime);
    for (const std::string& entry : Text::SplitToList(data.Attachments))
        Attachments.emplace_back(entry);
    Data = data.MailData;
    readMailData();
}

void MailDefinition::readMailData() {
    const std::vector<std::string> pieces = Text::SplitToList(Data);
    // The first piece names the poll, so more than two pieces means at least two options:
    // "p,yes,no" gives "p-yes" and "p-no".
    if (TypeEnum == MailTypes::Poll && pieces.size() > MinPollOptions) {
        for (size_t i = 1; i < pieces.size(); ++i)
            PollOptions.push_back(pieces.front() + "-" + pieces[i]);
    } else if (TypeEnum == MailTypes::Event && !pieces.empty()) {
        EventId = pieces.front();
        // Keys and items are read in pairs after the event id. "e,10,a,20" gives one reward, 10
        // with a, as the last key has no item.
        for (size_t i = 1; i + 1 < pieces.size(); i += 2)
            EventRewards.emplace_back(Text::Parse<int>(pieces[i]), pieces[i + 1]);
    }
}

} // namespace Model
