#pragma once

#include "core/data/JsonDBSingleton.h"
#include "model/goals/MailDefinition.h"

namespace Model {

// The catalogue of mails, and which is the newest to have been released. The game does not load it yet.
class MailDatabase : public Kivo::JsonDBSingleton<MailDatabase, MailDefinition, MailDefinition::JsonData> {
public:
    int LastMailId = 0;

    void AddLoadDataPayloadsToList(std::vector<Kivo::LoadDataPayload>& payloadList) override;

    // Sorted by id.
    const std::vector<Def<MailDefinition>>& GetMailDefinitionList() const { return mailDefinitionList; }
    // Sorted by start time.
    const std::vector<Def<MailDefinition>>& GetRepeatMailDefinitionList() const { return repeatMailDefinitionList; }

    // Moves LastMailId on over the mails released by then. Ids are taken to count up from 0 without gaps.
    void UpdateLastMailId(int64_t currentTime);

protected:
    void onPreProcessData() override;
    void onProcessDefinition(const Def<MailDefinition>& mail) override;
    void onPostProcessData() override;

private:
    std::vector<Def<MailDefinition>> mailDefinitionList;
    std::vector<Def<MailDefinition>> repeatMailDefinitionList;
};

} // namespace Model
