#pragma once

#include "model/goals/MailStatuses.h"
#include "ui/shell/GameView.h"

namespace Game {

// One mail in the inbox, with signs for whether it has been read and whether a gift is waiting in it.
class InboxMessageItem : public GameView {
public:
    Label* SubjectText = nullptr;
    Picture* UnreadIcon = nullptr;
    Picture* ReadIcon = nullptr;
    Element* ReadStatusBackground = nullptr;
    SceneObject* AttachmentIcon = nullptr;

    void Setup(int mail, int message, MailStatuses readStatus, std::string mailData);

private:
    Node layout() override;

    int mailId = 0;
    int messageId = 0;
    MailStatuses readStatusId{};
    std::string data;
};

} // namespace Game
