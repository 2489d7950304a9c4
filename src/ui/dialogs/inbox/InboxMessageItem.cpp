/*
 * Lays out one inbox row and turns a mail's status into its icons, while a tap on the row goes
 * through UIManager to the inbox dialog.
 */
#include "ui/dialogs/inbox/InboxMessageItem.h"

#include "ui/dialogs/inbox/InboxDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node InboxMessageItem::layout() {
    Node status = Stack(
        Theme::Icon("Art/UI/Mail.png", 56).As(BIND(UnreadIcon)), Theme::Icon("Art/UI/Done.png", 56).As(BIND(ReadIcon)));
    return Theme::Pressable(
        Theme::ListRow(status.As(BIND(ReadStatusBackground)).Padding(6).Background(Theme::Surfaces::Inset),
            Theme::Value(BIND(SubjectText)).Grow(), Theme::Icon("Art/UI/Gift.png", 48).As(BIND(AttachmentIcon))),
        [] { UIManager::Instance->InboxDialog->OnReadMessage(); });
}

void InboxMessageItem::Setup(int mail, int message, MailStatuses readStatus, std::string mailData) {
    mailId = mail;
    messageId = message;
    readStatusId = readStatus;
    data = std::move(mailData);

    using enum MailStatuses;
    // A status that is not one of these three counts as unread, so exactly one of the two icons
    // shows.
    const bool isRead =
        readStatus == ReadHasAttachment || readStatus == ReadHasClaimedAttachment || readStatus == ReadNoAttachment;
    UnreadIcon->SetActive(!isRead);
    ReadIcon->SetActive(isRead);
    // A claimed gift no longer counts as waiting, so ReadHasClaimedAttachment hides the gift icon.
    AttachmentIcon->SetActive(readStatus == NotReadHasAttachment || readStatus == ReadHasAttachment);
}

} // namespace Game
