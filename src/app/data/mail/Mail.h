#pragma once

#include <optional>
#include <variant>

#include "protocol/mail.h"

namespace brim {

/// The body's sub type in the report of an attack on an event monster.
inline constexpr int kEventMonsterReportSubType = 210;

/// A mail as the screens read it: its body decoded, and its template filled in.
struct Mail {
    using Details = std::variant<std::monostate, proto::MailThread, proto::InvitationJoinNotice, proto::MailResReport,
                                 proto::MailMonsterReport, proto::MailAlienReport, proto::MailEventMonsterReport,
                                 proto::CFightResultInfo, proto::EmailDetectPara, proto::EmailDetectBu>;

    int _id = 0;
    int nType = 0;
    int nSubType = 0;
    int nCreateTime = 0;
    std::string sender;
    std::string title;
    bool bLock = false;
    bool bRead = false;
    proto::SIcon stIcon;
    /// What any body may have: sub type, content and attachment.
    proto::EmailServerVersionUpdateLog text;
    /// What only its kind of mail has.
    Details details;

    /// Null if this is another kind of mail.
    template <class Kind>
    const Kind* find() const {
        return std::get_if<Kind>(&details);
    }

    bool hasUnclaimedAttachment() const { return text.isCanGet == 1; }
};

/// A mail without a body, from the head that a listed mail and the three report pushes share.
template <class Received>
Mail mailHead(const Received& head) {
    return {
        ._id = head._id,
        .nType = head.nType,
        .nSubType = head.nSubType,
        .nCreateTime = head.nCreateTime,
        .sender = head.sender,
        .title = head.title,
        .bLock = head.bLock != 0,
        .bRead = head.bRead != 0,
        .stIcon = head.stIcon,
    };
}

/// Nothing for a mail that can't be shown: its body is no JSON object, or its template is unknown.
std::optional<Mail> readMail(const proto::EMail& received);

} // namespace brim
