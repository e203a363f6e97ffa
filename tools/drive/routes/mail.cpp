/*
 * Marks the mail lists as openable, and the screens for single kinds of mail, such as battle,
 * scout, invitation and system messages.
 */
#include "app/routes/mail.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(EmailLayer);
OPENABLE(EmailListLayer);
OPENABLE(EmailSystemInfoLayer);
OPENABLE(EmailInviteLayer);
OPENABLE(EmailBattleInfoLayer);
OPENABLE(EmailBattleDetailView);
OPENABLE(EmailScoutLayer);
OPENABLE(EmailFortScoutInfoLayer);
OPENABLE(EmailResMonsterLayer);
OPENABLE(EmailAlienInfoLayer);
OPENABLE(EmailEventMonsterInfo);

} // namespace brim::drive
