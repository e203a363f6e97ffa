#include "app/routes/mail.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(EmailLayer);
OPENABLE(EmailListLayer);
OPENABLE(EmailSystemInfoLayer);
OPENABLE(EmailInviteLayer);

} // namespace brim::drive
