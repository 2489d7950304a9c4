#pragma once

namespace Model {

// Whether a mail in an inbox has been read, and what has become of its attachments.
enum class MailStatuses {
    NotReadHasAttachment,
    NotReadHasClaimedAttachment,
    ReadHasAttachment,
    ReadHasClaimedAttachment,
    NotReadNoAttachment,
    ReadNoAttachment
};

} // namespace Model
