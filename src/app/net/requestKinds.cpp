/*
 * Answers two questions that the network code asks about a request it sends: whether it must stay
 * out of the batches, and which answer the player has to wait for. Both functions are plain
 * lookups by the request's id and keep no state.
 */
#include "app/net/requestKinds.h"

#include <algorithm>

namespace brim {
namespace {

using Id = proto::ProtocolCommandID;

struct Exchange {
    Id request;
    Id answer;
};

// A pair added here makes its request block the player. The answer is written out because its name
// doesn't follow from the request's: `CSSetOfficerReq` is answered by `SCOfficerInfoResp`, and
// `CSFlushSMShopReq` by `SCFlushSMShop`. If the listed answer never comes, the wait lasts until a
// server error, a new connection or a reported loss ends it.
constexpr Exchange kBlockMap[] = {
    {Id::CSUseGoldspeedToolReq, Id::SCUseGoldspeedToolResp},
    {Id::CSUseSpeedToolReq, Id::SCUseSpeedToolResp},
    {Id::CSTechGongxianReq, Id::SCTechGongxianResp},
    {Id::CSOnlineRewardGetReq, Id::SCOnlineRewardGetResp},
    {Id::CSRecommendPlayerToGangReq, Id::SCRecommendPlayerToGangResp},
    {Id::CSGangMgrModifyNoticeReq, Id::SCGangMgrModifyNoticeResp},
    {Id::CSGetGBattleHistoryInfoReq, Id::SCGetGBattleHistoryInfoResp},
    {Id::CSGetGActivtyInfoReq, Id::SCGetGActivtyInfoResp},
    {Id::CSGangCDAddHelpReq, Id::SCGangCDAddHelpResp},
    {Id::CSTroopGoOutReq, Id::SCTroopGoOutResp},
    {Id::CSPlayerGetRewardRep, Id::SCPlayerGetRewardResp},
    {Id::CSGetEMailAttachmentsRewardReq, Id::SCGetEMailAttachmentsRewardResp},
    {Id::CSShoppingReq, Id::SCShoppingResp},
    {Id::CSSetCountryReq, Id::SCSetCountryResp},
    {Id::CSRepairIconReq, Id::SCRepairIconResp},
    {Id::CSSevenDayRewardReq, Id::SCSevenDayRewardResp},
    {Id::CSTechLevelupReq, Id::SCTechLevelupResp},
    {Id::CSSMShopBuyReq, Id::SCSMShopBuyResp},
    {Id::CSDelDeviceIDReq, Id::SCDelDeviceIDResp},
    {Id::CSJoinGangReq, Id::SCJoinGangResp},
    {Id::CSAliensInvadeInfoReq, Id::SCAliensInvadeInfoResp},
    {Id::CSSetIconTypeReq, Id::SCSetIconTypeResp},
    {Id::CSGetMoreEmailReq, Id::SCGetMoreEmailResp},
    {Id::CSMapObjMieHuoReq, Id::SCMapObjMieHuoResp},
    {Id::CSMapObjRepairReq, Id::SCMapObjRepairResp},
    {Id::CSGetGangInfoReq, Id::SCGetGangInfoResp},
    {Id::CSDelEmailReq, Id::SCDelEmailResp},
    {Id::CSSetLanguageReq, Id::SCSetLanguageResp},
    {Id::CSForgeEquipmentReq, Id::SCForgeEquipmentResp},
    {Id::CSRescueFlashReq, Id::SCRescueFlashResp},
    {Id::CSShoppingItemReq, Id::SCShoppingItemResp},
    {Id::CSOrderOperReq, Id::SCOrderOperResp},
    {Id::CSIapFahuoReq, Id::SCIapFahuoResp},
    {Id::CSThirdPartyAccountBindReq, Id::SCThirdPartyAccountBindRes},
    {Id::CSThirdPartyAccountUnbindReq, Id::SCThirdPartyAccountUnbindRes},
    {Id::CSThirdPartyAccountSwitchReq, Id::SCThirdPartyAccountSwitchRes},
    {Id::CSPushNotificationConfigReq, Id::SCPushNotificationConfigRes},
    {Id::CSGetGameShareRewardReq, Id::SCGetGameShareRewardResp},
    {Id::CSUseSkillReq, Id::SCUseSkillResp},
    {Id::CSFlushSMShopReq, Id::SCFlushSMShop},
    {Id::CSSetOfficerReq, Id::SCOfficerInfoResp},
    {Id::CSGetBindSmsCodeReq, Id::SCGetBindSmsCodeResp},
    {Id::CSVerifySFZIDReq, Id::SCVerifySFZIDResp},
    {Id::CSSetSignatureReq, Id::SCSetSignatureResp},
    {Id::CSGetEventMonsterActivityReq, Id::SCGetEventMonsterActivityReq},
    {Id::CSGetBenefitRewordReq, Id::SCGetBenefitRewardResp},
};

} // namespace

// `tryToQueue` refuses these, so they go out at once behind a flush of the queue, whatever the
// batch period is. For a heartbeat, time spent in the queue would look like a slow server.
bool isInstantRequest(Id request) {
    return request == Id::CSAccountLoginReq || request == Id::CS_HEARTBEAT || request == Id::CSIpoInfoReport;
}

std::optional<Id> blockingAnswerOf(Id request) {
    // The search is linear and the first match wins, so a second pair for the same request would
    // have no effect. A request outside the table doesn't make the player wait.
    const auto* found = std::ranges::find(kBlockMap, request, &Exchange::request);
    return found == std::end(kBlockMap) ? std::nullopt : std::optional(found->answer);
}

} // namespace brim
