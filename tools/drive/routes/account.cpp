/*
 * Marks the account and settings screens as openable by the driver, from binding and switching an
 * account to the language and flag settings, each under its route's own name.
 */
#include "app/routes/account.h"

#include "app/routes/settings.h"
#include "tools/drive/Openable.h"

namespace brim::drive {

OPENABLE(AccountSetting);
OPENABLE(AccountList);
OPENABLE(AccountBindView);
OPENABLE(AccountSwitchView);
OPENABLE(AccountServerSelection);
OPENABLE(AccountBindSMS);
OPENABLE(AccountSwitchSMS);
OPENABLE(AccountSwitchSMSCode);
OPENABLE(AccountAuthentication);
OPENABLE(SettingAll);
OPENABLE(MainSettingAllLayer);
OPENABLE(NotificationConfig);
OPENABLE(RatingView);
OPENABLE(SettingSystemLanguageView);
OPENABLE(SettingNationFlag);

} // namespace brim::drive
