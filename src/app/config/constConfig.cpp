/*
 * Lists the account kinds for each store channel and answers whether a channel offers one from
 * that same list, so the two cannot disagree.
 */
#include "app/config/constConfig.h"

#include <algorithm>

#include "protocol/ProtocolConst.h"

namespace brim::constConfig {

std::vector<AccountKind> AccountKindMap(int channelId) {
    using namespace ProtocolConst;
    using enum AccountKind;
    switch (channelId) {
    case CHANNEL_ID_ANDROID_A:
    case CHANNEL_ID_GP_RU:
    case CHANNEL_ID_GP_AR:
    case CHANNEL_ID_GP_BR:
    case CHANNEL_ID_GP_JP:
        return {google, facebook};
    case CHANNEL_ID_IOS:
    case CHANNEL_ID_IOS_JP:
        return {gamecenter, facebook};
    case CHANNEL_ID_AMAZON:
        return {amazon, facebook};
    case CHANNEL_ID_TX:
        return {qq, wx, sms};
    case CHANNEL_ID_DEV:
        return {sms};
    default:
        // An unlisted channel gets an empty list, which makes `offersAccountKind` false for every
        // kind.
        return {};
    }
}

bool offersAccountKind(int channelId, AccountKind kind) {
    return std::ranges::count(AccountKindMap(channelId), kind) > 0;
}

} // namespace brim::constConfig
