// The alliance, its territory and the throne.
#include "app/routes/alliance.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/routes/chat.h"
#include "app/routes/throne.h"
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using proto::PlayerBasicInfo;
using proto::PlayerLoginInfo;

void syncMembership(SyncTable& sync) {
    // The change goes through unionMgr instead of `store`, because a new alliance means more than
    // one field to set.
    sync.on(GANGID_CHANGE, [](const ChangeItem& item) { unionMgr().changeMyUnion(item.nChangeTo); });
    // Replaces the leader's icon in the login record without raising an event. An answer that
    // comes before the record is dropped.
    sync.onPush<proto::SCJoinGangResp>(
        [](const auto& answer) { playerinfoMgr().loginInfo().stLeaderIcon = answer.stLeaderIcon; });
    sync.store(PlayInfoChange_nJustInGang, &PlayerBasicInfo::nJustInGang);
    sync.store(JOINE_STATUS_CHANGED, &PlayerBasicInfo::nJoinedGang);
    sync.store(CHANGE_nNeedGangHelp, &PlayerBasicInfo::nNeedGangHelp, event::CHANGE_NEED_HELP);
    sync.on(PlayInfoChange_nLastNewGangSessionID,
            [](const ChangeItem& item) { eventMgr().sendMessage(event::MASS_CHAT_ID, item.nChangeTo); });

    // The item is passed on whole, since both ranges share this action and only the item tells the
    // changes apart. Every code between the ends is claimed, so none of them can be entered again
    // elsewhere.
    const auto infochange = [](const ChangeItem& item) { unionMgr().infochange(item); };
    sync.onRange(GANGTEDCH_LEVELUP, GANGTECH_CURPOINT, infochange);
    sync.onRange(GALIANCE_MEMEBER_DEL_CHANGE, GALIANCE_Country_CHANGE, infochange);

    sync.on(CHANG_GANG_MEM_DEL, [](const ChangeItem& item) {
        // With no alliance loaded there is nothing to refresh, and the change is passed over.
        if (unionMgr().ganginfo())
            eventMgr().sendMessage(event::REFRESH_UNION_DELETE, item.nID);
    });
    // The screens take the number of members from the alliance's summary, which has a code of its own.
    sync.on(CHANG_GANG_MEM_NUM, [](const ChangeItem&) {
        if (unionMgr().ganginfo())
            eventMgr().sendMessage(event::REFRESH_UNION_BASIC_INFO);
    });
    // `nID` is the member and `nChangeTo` the new value. Nothing is stored here, so the listeners
    // must take both from the event.
    sync.on(CHANG_GANG_R, [](const ChangeItem& item) {
        eventMgr().sendMessage(event::REFRESH_UNION_MEMBER_NR, {.pid = item.nID, .nR = item.nChangeTo});
    });
}
REGISTER_SYNC(syncMembership);

void syncTerritory(SyncTable& sync) {
    const auto changeBuilding = [](const ChangeItem& item) {
        unionMgr().buildings().infoChangeMyUnionBuilding(item);
        // Answering false keeps buildings from counting as a change of the player's resources. The
        // mines below return nothing and so do count.
        return false;
    };
    sync.onRange(GB_ChangeBD_nCurDur, GB_ChangeBD_nWFBTime, changeBuilding);
    sync.onRange(GB_ChangeSt_nState, GB_ChangeSt_Del, changeBuilding);

    for (const int code :
         {GB_GangMine_Del, GB_GangMine_CurRes, GB_GangMine_PlayerCnt, GB_GangMine_nSyncTime, GB_GangMine_nState})
        sync.on(code, [](const ChangeItem& item) { unionMgr().buildings().changeSuperMine(item); });

    // The inner action keeps a reference to the event itself and runs long after this function has
    // returned. Pass only events that live as long as the table, as those of `event::` do, and
    // never a temporary.
    const auto relay = [&](int code, const Event<GarrisonChange>& event) {
        sync.on(code, [&event](const ChangeItem& item) {
            eventMgr().sendMessage(event, {.nPos = item.nID, .value = item.nChangeTo});
        });
    };
    relay(GB_GangBUDef_DelTp, event::CHECK_DEFENSE_DELTROOP);
    relay(GB_GangBUDef_CurDef, event::CHECK_DEFENSE_CurDef);
    relay(GB_GangBUDef_MaxDel, event::CHECK_DEFENSE_MaxDel);

    // Both fields raise the same event, so a listener cannot tell from it which of the two has
    // changed.
    sync.store(THRONEWAR_CHANGE_OFFICER, &PlayerLoginInfo::nOfficer, event::THRONE_CHANGE_KING);
    sync.store(THRONEWAR_CHANGE_WIN_GANG, &PlayerLoginInfo::nThroneWarWinGangID, event::THRONE_CHANGE_KING);
}
REGISTER_SYNC(syncTerritory);

} // namespace
} // namespace brim
