/*
 * Gathers the mails into two lists while they load and tracks the newest one released. The hooks
 * clear the old state, collect each mail, then sort and find the last released id by the device
 * clock. UpdateLastMailId later carries on from that id.
 */
#include "model/goals/MailDatabase.h"

#include "core/util/DeviceClock.h"

#include <algorithm>

namespace Model {

void MailDatabase::AddLoadDataPayloadsToList(std::vector<Kivo::LoadDataPayload>& payloadList) {
    payloadList.push_back({"ConfigData/Mail", [this](const std::string& text) { ProcessData(text); }});
}

void MailDatabase::UpdateLastMailId(int64_t currentTime) {
    // The id serves as an index into the sorted list, so the search starts just after the last
    // released mail. It stops at the first mail not yet due, and LastMailId never moves back.
    for (size_t i = static_cast<size_t>(LastMailId) + 1; i < mailDefinitionList.size(); ++i) {
        if (mailDefinitionList[i]->StartTimeTicks > currentTime)
            break;
        LastMailId = mailDefinitionList[i]->MailId;
    }
}

void MailDatabase::onPreProcessData() {
    LastMailId = 0;
    mailDefinitionList.clear();
    repeatMailDefinitionList.clear();
}

void MailDatabase::onProcessDefinition(const Def<MailDefinition>& mail) {
    mailDefinitionList.push_back(mail);
    if (mail->Repeat)
        repeatMailDefinitionList.push_back(mail);
}

void MailDatabase::onPostProcessData() {
    // The sort by id has to come before the loop below, which keeps the last match and so ends on
    // the highest released id.
    std::ranges::stable_sort(mailDefinitionList, {}, &MailDefinition::MailId);
    std::ranges::stable_sort(repeatMailDefinitionList, {}, &MailDefinition::StartTimeTicks);

    const int64_t now = DeviceClock::UtcTicks();
    for (const Def<MailDefinition>& mail : mailDefinitionList)
        if (mail->StartTimeTicks <= now)
            LastMailId = mail->MailId;
}

} // namespace Model
