#pragma once

#include "framework/EventMgr.h"

namespace brim {

struct NewMail {
    int addID = 0;
    int emailType = 0;
};

namespace route {

/// The mailbox.
struct EmailLayer {};

/// The mails of one category, newest first.
struct EmailListLayer {
    int emailType = 0;
};

/// A mail with a text and perhaps an attachment: system, event, studio and alliance notices.
struct EmailSystemInfoLayer {
    int mailId = 0;
};

/// An invitation to join an alliance.
struct EmailInviteLayer {
    int mailId = 0;
};

/// Every gathering or monster report, one card each.
struct EmailResMonsterLayer {
    int emailType = 0;
};

/// The alien sieges.
struct EmailAlienInfoLayer {};

/// One attack on an event monster.
struct EmailEventMonsterInfo {
    int mailId = 0;
};

/// A battle report, and the fleets of both sides.
struct EmailBattleInfoLayer {
    int mailId = 0;
};
struct EmailBattleDetailView {
    int mailId = 0;
};

/// A scout made, or suffered; and a scout of an alliance building.
struct EmailScoutLayer {
    int mailId = 0;
};
struct EmailFortScoutInfoLayer {
    int mailId = 0;
};

} // namespace route

namespace event {

BRIM_EVENT(EMAIL_ADD, NewMail);
/// With the mail's id.
BRIM_EVENT(DELETE_EMAIL, int);
/// A list of mails, or a report, has been stored.
BRIM_EVENT(REFRESH_GET_MORE);
BRIM_EVENT(REFRESH_EMAIL_INFO);

} // namespace event
} // namespace brim
