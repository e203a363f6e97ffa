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
