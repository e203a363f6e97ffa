/*
 * Requests a code for the number that `_phone` gives at the moment of the tap, and shows the lock
 * by comparing the player's `nLockSmsTime` with the game clock twice a second.
 */
#include "app/ui/components/PhoneCode.h"

#include <algorithm>
#include <cmath>

#include "app/config/text.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/ui/stack/UIManager.h"
#include "platform/widget/EditBox.h"
#include "protocol/account.h"

namespace brim {

using namespace std::chrono_literals;

bool isPhoneNumber(std::string_view text) {
    // The size is checked first, so `front` is not reached for an empty text.
    return text.size() == 11 && text.front() != '0' &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string PhoneCode::code() const {
    return get<EditBox>("TextField_1").string();
}

void PhoneCode::wire() {
    onTap("Button_code", [this] {
        if (const std::string phone = _phone(); !phone.empty())
            networkManager().send2Socket(proto::CSGetBindSmsCodeReq{phone});
    });
    listen<proto::SCGetBindSmsCodeResp>([](const proto::SCGetBindSmsCodeResp& answer) {
        // An `nOk` of 0 is the refusal; any other answer shows nothing here.
        if (answer.nOk == 0)
            UIMgr().showMessageBox(answer.strErr);
    });
    every(0.5s, [this] { showLock(); });
    showLock();
}

void PhoneCode::showLock() {
    const double left = playerDataMgr().getBasicInfo().nLockSmsTime - gameTime();
    const bool isLocked = left > 0;
    setShown("Text_timer", isLocked);
    setShown("Text_code", !isLocked);
    // Rounded down: 12.7 seconds read as 12, and during the last second the text says 0 while the
    // button is still shut.
    if (isLocked)
        setText("Text_timer", getText("time_seconds_short", std::floor(left)));
    button("Button_code").setEnabled(!isLocked);
}

REGISTER_COMPONENT(PhoneCode);

} // namespace brim
