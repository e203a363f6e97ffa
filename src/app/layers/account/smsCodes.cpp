#include "app/layers/account/smsCodes.h"

#include <algorithm>
#include <cmath>

#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/ui/stack/UIManager.h"
#include "protocol/ProtocolConst.h"

namespace brim::smsCodes {

using namespace ProtocolConst;

bool isPhoneNumber(std::string_view text) {
    return text.size() == 11 && text.front() != '0' &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void showResendLock(const WidgetsOf& panel) {
    const double left = playerDataMgr().getBasicInfo().nLockSmsTime - gameTime();
    const bool isLocked = left > 0;
    panel.setShown("Text_timer", isLocked);
    panel.setShown("Text_code", !isLocked);
    if (isLocked)
        panel.setText("Text_timer", fmt::format("{}s", static_cast<int64_t>(std::floor(left))));
    panel.button("Button_code").setEnabled(!isLocked);
}

void showRefusal(const proto::SCGetBindSmsCodeResp& answer) {
    if (answer.nOk == 0)
        UIMgr().showMessageBox(answer.strErr);
}

namespace {

void showCodeBox(bool isOutOfDate) {
    UIMgr().showMessageBox(getText(isOutOfDate ? "phonebind_error2" : "phonebind_error1"));
}

} // namespace

bool showBindCodeError(int result) {
    if (result != THIRD_PARTY_ACCOUNT_BIND_SMSCODE_OLD && result != THIRD_PARTY_ACCOUNT_BIND_SMSCODE_NOTSAME)
        return false;
    showCodeBox(result == THIRD_PARTY_ACCOUNT_BIND_SMSCODE_OLD);
    return true;
}

bool showSwitchCodeError(int result) {
    if (result != THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_OLD && result != THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_NOTSAME)
        return false;
    showCodeBox(result == THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_OLD);
    return true;
}

} // namespace brim::smsCodes
