/*
 * Adds the listeners that end a dialog for texted codes when its bind or switch succeeds. Both
 * take the same path: success closes the screen, and anything else goes to a helper that speaks up
 * only for the two faults of a code.
 */
#include "app/layers/account/smsCodes.h"

#include "app/config/text.h"
#include "app/routes/account.h"
#include "app/ui/stack/UIManager.h"
#include "app/ui/stack/View.h"
#include "protocol/ProtocolConst.h"

namespace brim::smsCodes {

using namespace ProtocolConst;

namespace {

/// For a result that is one of the two codes' faults.
void showCodeError(int result, int outOfDate, int wrong) {
    // The caller passes the two numbers that belong to its own kind of answer, so one helper
    // serves both. Any other result passes without a message.
    if (result == outOfDate || result == wrong)
        UIMgr().showMessageBox(getText(result == outOfDate ? "phonebind_error2" : "phonebind_error1"));
}

} // namespace

void closeOnBind(View& screen) {
    // The handler keeps a reference to the screen on which it is registered, so it must not
    // outlive that screen.
    screen.listen(event::THIRD_PARTY_ACCOUNT_BIND_RES, [&screen](const proto::SCThirdPartyAccountBindRes& answer) {
        if (answer.nResult == THIRD_PARTY_ACCOUNT_BIND_RESULT_SUCCEED)
            return screen.close();
        showCodeError(answer.nResult, THIRD_PARTY_ACCOUNT_BIND_SMSCODE_OLD, THIRD_PARTY_ACCOUNT_BIND_SMSCODE_NOTSAME);
    });
}

void closeOnSwitch(View& screen) {
    screen.listen(event::THIRD_PARTY_ACCOUNT_SWITCH_RES, [&screen](const proto::SCThirdPartyAccountSwitchRes& answer) {
        if (answer.nResult == THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SUCCEED)
            return screen.close();
        showCodeError(answer.nResult, THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_OLD,
                      THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_NOTSAME);
    });
}

} // namespace brim::smsCodes
