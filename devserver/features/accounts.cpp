// Outside accounts and phone numbers bound to game accounts, the devices that play them, and the identity check. A
// login may be bound to a few game accounts; a phone number only to one.

#include "devserver/core/Arguments.h"
#include "devserver/core/Feature.h"
#include "devserver/core/World.h"
#include "devserver/features/login.h"
#include "protocol/account.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// Counted over the other accounts that already hold the login: with two of them a third may still
// bind, with three the next is refused.
constexpr int kAccountsPerLogin = 3;
// Shorter than the code's life, so a player can ask again while the first code still holds: asked
// at second 0 and again at second 60, the end moves from 300 to 360.
constexpr int kSmsLockSeconds = 60;
constexpr int kSmsCodeSeconds = 300;

// An empty id matches nothing, so accounts without a binding are never found by a request that
// leaves the id out.
bool holds(const Account& account, int type, const std::string& id) {
    const auto& basic = account.user.stData.stBasic;
    return basic.thirdPartyAccountType == type && basic.thirdPartyAccountId == id && !id.empty();
}

// The pointers lead into the world's own accounts, so callers can change an account through them
// and compare them with the player's.
std::vector<Account*> accountsOf(World& world, int type, const std::string& id) {
    std::vector<Account*> found;
    for (auto& [pid, account] : world.accounts())
        if (holds(account, type, id))
            found.push_back(&account);
    return found;
}

/// The device that logged into the account last: the one that is playing it now.
std::string deviceOf(const Account& account) {
    // The note goes before the list, which may name several devices. With neither, the result is
    // empty, which `moveDevice` refuses.
    if (const std::string device = account.notes["device"].asString(); !device.empty())
        return device;
    return account.deviceIds.empty() ? "" : account.deviceIds.back();
}

/// A phone number is eleven digits, the first of them no 0.
bool isPhoneNumber(const std::string& text) {
    return text.size() == 11 && text.front() != '0' &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(c); });
}

/// The stand-in texts nobody: the code is the number's last six digits.
std::string smsCodeFor(const std::string& phone) {
    // A number that ends in 001234 gives 001234. A text shorter than six is returned whole, as the
    // subtraction would wrap below zero.
    return phone.size() < 6 ? phone : phone.substr(phone.size() - 6);
}

/// 0 if the code is good, else the result that says why not: `expired` or `wrong`.
int checkSmsCode(Player& player, const std::string& phone, const std::string& code, int expired, int wrong) {
    const Json& sent = player.account().notes["sms"];
    // Compared before the time, so a wrong code is called wrong even when it is also too old. A
    // number other than the one last asked for is wrong too.
    if (sent["phone"].asString() != phone || code != smsCodeFor(phone))
        return wrong;
    // The last second still counts: with `until` at 1300, the code holds at 1300 and is old at
    // 1301.
    return sent["until"].asInt64() < player.now() ? expired : 0;
}

void sendSmsCode(Player& player, const CSGetBindSmsCodeReq& request) {
    // Neither refusal starts the lock, so a mistyped number costs no wait.
    if (!isPhoneNumber(request.phoneNo))
        return player.send(SCGetBindSmsCodeResp{.nOk = 0, .strErr = "That is no mobile phone number."});
    if (player.basic().nLockSmsTime > player.now())
        return player.send(SCGetBindSmsCodeResp{.nOk = 0, .strErr = "A code was sent a moment ago. Please wait."});
    // There is one note per account: asking for a second number replaces the first, whose code
    // then no longer passes.
    player.account().notes.set(
        "sms", Json::object({{"phone", request.phoneNo}, {"until", int64_t{player.now()} + kSmsCodeSeconds}}));
    player.basic().nLockSmsTime = player.now() + kSmsLockSeconds;
    player.send(SCGetBindSmsCodeResp{.nOk = 1});
}

void bindAccount(Player& player, const CSThirdPartyAccountBindReq& request) {
    auto& basic = player.basic();
    // Reads the binding when it is called, so a refusal shows what is bound now, and success must
    // be answered after the fields are set.
    const auto answer = [&](int result) {
        player.send(SCThirdPartyAccountBindRes{.nResult = result,
                                               .nType = basic.thirdPartyAccountType,
                                               .accountID = basic.thirdPartyAccountId,
                                               .accountName = basic.thirdPartyAccountName});
    };
    std::string id = request.accountID, name = request.accountName;
    if (request.nType == THIRD_PARTY_ACCOUNT_TYPE_SMS) {
        // The number comes from the note, not from the request, so only a number that a code was
        // sent for can be bound.
        id = name = player.account().notes["sms"]["phone"].asString();
        if (const int fault = checkSmsCode(player, id, request.smsVerifyCode, THIRD_PARTY_ACCOUNT_BIND_SMSCODE_OLD,
                                           THIRD_PARTY_ACCOUNT_BIND_SMSCODE_NOTSAME))
            return answer(fault);
    }
    require(request.nType != THIRD_PARTY_ACCOUNT_TYPE_NULL && !id.empty());
    // Has to come before the count below: the account would otherwise count among the others, and
    // repeating its own binding would be answered as too much.
    if (holds(player.account(), request.nType, id))
        return answer(THIRD_PARTY_ACCOUNT_BIND_RESULT_SAME);
    const auto others = accountsOf(player.world(), request.nType, id);
    const int limit = request.nType == THIRD_PARTY_ACCOUNT_TYPE_SMS ? 1 : kAccountsPerLogin;
    // An account with a binding of whatever type must be unbound before it takes another.
    if (std::ssize(others) >= limit || basic.thirdPartyAccountType != THIRD_PARTY_ACCOUNT_TYPE_NULL)
        return answer(THIRD_PARTY_ACCOUNT_BIND_RESULT_TOOMUCH);
    basic.thirdPartyAccountType = request.nType;
    basic.thirdPartyAccountId = id;
    basic.thirdPartyAccountName = name;
    answer(THIRD_PARTY_ACCOUNT_BIND_RESULT_SUCCEED);
}

void unbindAccount(Player& player, const CSThirdPartyAccountUnbindReq& request) {
    auto& basic = player.basic();
    constexpr int kNotBound = 1;
    if (basic.thirdPartyAccountType == THIRD_PARTY_ACCOUNT_TYPE_NULL || basic.thirdPartyAccountType != request.nType)
        return player.send(SCThirdPartyAccountUnbindRes{kNotBound});
    // The id goes with the type, so that `holds` finds no trace of the old login.
    basic.thirdPartyAccountType = THIRD_PARTY_ACCOUNT_TYPE_NULL;
    basic.thirdPartyAccountId.clear();
    basic.thirdPartyAccountName.clear();
    player.send(SCThirdPartyAccountUnbindRes{0});
}

/// This device plays the other account from its next login.
void moveDevice(Player& player, Account& to) {
    // Copied before the loop, which may take it out of this very account's list.
    const std::string device = deviceOf(player.account());
    require(!device.empty(), ErrorCode::NotPossibleNow);
    // Taken from every account first, the target included, so that the device ends up in one list,
    // once and at its back.
    for (auto& [pid, account] : player.world().accounts())
        std::erase(account.deviceIds, device);
    to.deviceIds.push_back(device);
    to.notes.set("device", device);
}

void switchAccount(Player& player, const CSThirdPartyAccountSwitchReq& request) {
    SCThirdPartyAccountSwitchRes answer{
        .nType = request.nType, .accountID = request.accountID, .accountName = request.accountName};
    const auto reply = [&](int result) {
        answer.nResult = result;
        player.send(answer);
    };
    const auto bound = accountsOf(player.world(), request.nType, request.accountID);
    if (bound.empty())
        return reply(THIRD_PARTY_ACCOUNT_SWITCH_RESULT_NOT_BINDED);
    if (request.nType == THIRD_PARTY_ACCOUNT_TYPE_SMS) {
        // `bindAccount` keeps a phone number to one account, so the first is the one meant. A
        // device already in its list needs no code.
        const bool isNewDevice = std::ranges::count(bound.front()->deviceIds, deviceOf(player.account())) == 0;
        if (isNewDevice && request.smsVerifyCode.empty())
            return reply(THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_NEEDCODE);
        if (isNewDevice)
            if (const int fault =
                    checkSmsCode(player, request.accountID, request.smsVerifyCode,
                                 THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_OLD, THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_NOTSAME))
                return reply(fault);
    }
    // The second round, after the player chose from the list below. The bound accounts are looked
    // up afresh, and a pid outside them is refused.
    if (request.confirm == 1) {
        const auto chosen = std::ranges::find(bound, request.nToPid, &Account::pid);
        require(chosen != bound.end());
        if (*chosen == &player.account())
            return reply(THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SAME);
        moveDevice(player, **chosen);
        return reply(THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SUCCEED);
    }
    if (bound.size() == 1 && bound.front() == &player.account())
        return reply(THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SAME);
    if (bound.size() == 1) {
        moveDevice(player, *bound.front());
        return reply(THIRD_PARTY_ACCOUNT_SWITCH_RESULT_SUCCEED);
    }
    // With several accounts nothing moves yet: the list goes out, the player's own account
    // included if it is bound, and the client asks again with `confirm` set.
    for (const Account* account : bound) {
        const auto& basic = account->user.stData.stBasic;
        answer.vAccouts.push_back({.pid = basic.pid,
                                   .nLevel = account->user.stData.stLevelup.vItem.at(LEVEUP_TYPE_LEVEL).nLevel,
                                   .strName = basic.strName,
                                   .strSrv = kKingdoms[0]});
    }
    reply(THIRD_PARTY_ACCOUNT_SWITCH_RESULT_CONFIRM);
}

/// The next login of this device makes a new account.
void leaveAccount(Player& player, const CSDelDeviceIDReq& request) {
    require(request.nServerID >= 1 && request.nServerID <= std::ssize(kKingdoms));
    // Must come before the note is erased: `deviceOf` would otherwise fall back to the list's last
    // device, which may be another one.
    std::erase(player.account().deviceIds, deviceOf(player.account()));
    player.account().notes.erase("device");
    player.send(SCDelDeviceIDResp{.nOk = 1});
}

void verifyIdentity(Player& player, const CSVerifySFZIDReq& request) {
    // Only the length and the presence of a name are tested; a refusal leaves what was stored
    // before.
    if (request.strSFZID.size() != 18 || request.strSFZName.empty())
        return player.send(SCVerifySFZIDResp{.nOk = 0, .strErrKey = "setting_account_idconfirmfail"});
    player.basic().strSFZID = request.strSFZID;
    player.basic().strSFZName = request.strSFZName;
    player.send(SCVerifySFZIDResp{.nOk = 1, .strSFZID = request.strSFZID, .strSFZName = request.strSFZName});
}

void accounts(Features& features) {
    features.onRequest(sendSmsCode);
    features.onRequest(bindAccount);
    features.onRequest(unbindAccount);
    features.onRequest(switchAccount);
    features.onRequest(leaveAccount);
    features.onRequest(verifyIdentity);
    // Writes the binding directly, without a code, the limit or a look at a former binding. The
    // three reads stay separate statements because each takes the next argument.
    features.command("bind TYPE ID NAME", [](Player& player, Arguments& args) {
        auto& basic = player.basic();
        basic.thirdPartyAccountType = args.integer();
        basic.thirdPartyAccountId = args.word();
        basic.thirdPartyAccountName = args.word();
    });
}

REGISTER_FEATURE(accounts);

} // namespace
} // namespace brim::server
