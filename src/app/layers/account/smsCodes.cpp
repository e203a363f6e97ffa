#include "app/layers/account/smsCodes.h"

#include "app/config/text.h"
#include "app/ui/stack/UIManager.h"
#include "protocol/ProtocolConst.h"

namespace brim::smsCodes {

using namespace ProtocolConst;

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
