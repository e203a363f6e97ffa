// What the server says about alliances: its messages and change items.
#include "app/data/alliance/UnionMgr.h"

#include "app/config/LocalSaveData.h"
#include "app/config/text.h"
#include "app/data/FieldsByCode.h"
#include "app/data/battle/BattleDataMgr.h"
#include "app/data/chat/ChatMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/alliance.h"
#include "app/routes/chat.h"
#include "app/routes/city.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/battle.h"
#include "tables/alliance_store_Store.h"
#include "tables/alliance_technology_index.h"
#include "tables/items_Item.h"

namespace brim {

using namespace ProtocolConst;
using namespace proto;

namespace {

using Summary = UnionMgr::Summary;

// A value of `nOK` in the answer to creating an alliance, where 1 means success.
constexpr int kNameTaken = 2;

constexpr FieldByCode<Summary> kSummaryNumbers[] = {
    {GALIANCE_ICON_CHANGE, &Summary::nIcon},
    {GALIANCE_MAX_MEMBER_CHANGE, &Summary::nMemMax},
    {GALIANCE_CURRENT_MEMBER_CHANGE, &Summary::nMemNum},
    {GALIANCE_POWER_CHANGE, &Summary::nFP},
    {GALIANCE_JION_COND_OPEN_CHANGE, &Summary::bTurnOnJoinCond},
    {GALIANCE_JOIN_NEED_FP_CHANGE, &Summary::nJoinFP},
    {GALIANCE_JOIN_NEED_LEVEL_CHANGE, &Summary::nJoinLevel},
    {GALIANCE_nLeardPid, &Summary::nLeardPid},
    {GALIANCE_nMobaiToday, &Summary::nMobaiToday},
    {GALIANCE_nMobaiSum, &Summary::nMobaiSum},
    {GALIANCE_nTileNum, &Summary::nTileNum},
};

constexpr FieldByCode<Summary, std::string> kSummaryTexts[] = {
    {GALIANCE_LANGUAGE_CHANGE, &Summary::sLanguage},    {GALIANCE_GANG_NAME_CHANGE, &Summary::strName},
    {GALIANCE_LEADER_NAME_CHANGE, &Summary::strLeader}, {GALIANCE_SHORT_NAME_CHANGE, &Summary::sShortName},
    {GALIANCE_Country_CHANGE, &Summary::country},
};

// The order matters, because `findTitle` turns a place in these arrays into a post or rank. The
// third post code, at index 2, belongs to the post whose `nCareerType` is 3.
constexpr std::array kPostCodes = {GALIANCE_CAREER_1_CHANGE, GALIANCE_CAREER_2_CHANGE, GALIANCE_CAREER_3_CHANGE,
                                   GALIANCE_CAREER_4_CHANGE};
// Here the index is used as it is: the third code belongs to the third entry of `vRame`.
constexpr std::array kRankTitleCodes = {GALIANCE_RNAME_1_CHANGE, GALIANCE_RNAME_2_CHANGE, GALIANCE_RNAME_3_CHANGE,
                                        GALIANCE_RNAME_4_CHANGE, GALIANCE_RNAME_5_CHANGE};

constexpr FieldByCode<GangGroupInfo> kDetailFields[] = {
    {GANGTECHLEVUP_CDID, &GangGroupInfo::nTechLeveupCDID},
    {GANGTECHLEVUP_DATAID, &GangGroupInfo::nTechLeveupDataID},
    {GANGTECHGONGXIAN_CDID, &GangGroupInfo::nTechGongxianCDID},
    {GANGTECHGONGXIAN_RED, &GangGroupInfo::nTechGongxianCDRed},
    {GANGTECH_GangPoint, &GangGroupInfo::nGangPoint},
};

/// The name of the post's holder, or the title of the rank, that a code is about. Null for any other code.
std::string* findTitle(Summary& summary, int code) {
    // Posts are searched by type, so their order in the summary does not matter, while ranks are
    // taken by position. A known code also gives null if the summary lacks that post or rank.
    for (int index = 0; index < std::ssize(kPostCodes); ++index)
        if (auto* post = findBy(summary.careerInfos.vCareers, &AlianceCareerItemInfo::nCareerType, index + 1);
            post && code == kPostCodes[index])
            return &post->strName;
    for (int index = 0; index < std::ssize(kRankTitleCodes); ++index)
        if (auto* rank = findAt(summary.stGangName.vRame, index); rank && code == kRankTitleCodes[index])
            return &rank->strName;
    return nullptr;
}

void onReinforcementRoom(const SCYuanJunInfoResp& room) {
    // Must come before the next test, which would report a room of 0 out of 0 as full.
    if (room.nMax == 0)
        UIMgr().toast(getText("noEmbassyTips"));
    else if (room.nCur >= room.nMax)
        UIMgr().toast("The number of other aid has been full");
    else
        UIMgr().pushView(route::UnionReinforceLayer{.nCur = room.nCur, .nMax = room.nMax, .nPos = room.nPos});
}

void openMainPageAlone() {
    UIMgr().clearTopView();
    UIMgr().pushView(route::UnionLayer{});
}

} // namespace

UnionMgr::UnionMgr() {
    // Every technology gets its entry here, before any message arrives. The handlers only look
    // entries up, so a technology that the table lacks is ignored.
    for (const auto& row : table::alliance_technology_index::rows())
        _stTechInfo[row.id()] = {.config = &row, .netdata = {.UnitID = row.id()}};
    for (const auto& row : table::alliance_store_Store::rows())
        _itemList.push_back({.row = &row, .item = table::items_Item::find(row.store_item_id())});
    // Lower priority numbers come first, and the stable sort keeps the table's order among equal
    // ones.
    std::ranges::stable_sort(_itemList, {}, [](const StoreOffer& offer) { return offer.row->store_item_prio(); });

    listen<SCCreateGangResp>([this](const auto& answer) { onCreated(answer); });
    listen<SCGetGangInfoResp>([this](const auto& answer) { onDetails(answer); });
    listen<SCPushGangCDList>([this](const auto& push) { onHelpList(push); });
    listen<SCGangCDListChange>([this](const auto& push) { onHelpListChange(push); });
    listen<SCGAlianInfoResp>(
        [this](const auto& push) { storeBy(_containers, push.galianceInfo.vAliances, &Summary::_id); });
    // Only remembers the success. The page and the toast wait for `changeMyUnion`, when the new
    // alliance id is known.
    listen<SCJoinGangResp>([this] { _isJoinNew = true; });
    listen<SCGangTechDetailResp>([this](const auto& answer) { storeTechDetail(answer.stInfo); });
    listen<SCTechGongxianResp>([this](const auto& answer) { storeTechDetail(answer.stInfo); });
    listen<SCYuanJunInfoResp>(&onReinforcementRoom);
    listen<SCGetPlayerGangInfoResp>(
        [](const auto& answer) { UIMgr().pushView(route::ViewUnionLayer{.gangID = answer.gangInfo._id}); });
    listen<SCGangInvitedToToinResp>([](const auto& answer) {
        if (answer.nOk == 1)
            UIMgr().toast(getText("unionResultText1"));
    });
    listen<SCOpenActivtyResp>([](const auto& answer) {
        if (answer.nOK == 1)
            UIMgr().toast(getText("alien_siege_open_notice"));
    });
}

// Null for an unknown row. Otherwise the pointer leads into `_itemList`, which the constructor
// fills and sorts, so adding or moving offers later would invalidate it.
const StoreOffer* UnionMgr::findOffer(int storeRow) const {
    const auto found =
        std::ranges::find_if(_itemList, [&](const StoreOffer& offer) { return offer.row->id() == storeRow; });
    return found == _itemList.end() ? nullptr : &*found;
}

void UnionMgr::onCreated(const SCCreateGangResp& answer) {
    if (answer.nOK == 1)
        _isCreateNew = true;
    else if (answer.nOK == kNameTaken)
        UIMgr().toast("this unionName had exist!");
}

void UnionMgr::onDetails(const SCGetGangInfoResp& answer) {
    _ganginfo = answer.info;
    // Everything is reset before the answer is applied. Otherwise a technology that the answer
    // leaves out would keep the state of an earlier answer. The `detail` of each technology is
    // left alone.
    for (auto& [id, technology] : _stTechInfo)
        technology.netdata = {.UnitID = id};
    for (const GangTechItem& state : answer.info.stTech.vTech)
        if (UnionTechnology* technology = findValue(_stTechInfo, state.UnitID))
            technology->netdata = state;
}

void UnionMgr::storeTechDetail(const GangTechDetailItem& detail) {
    if (UnionTechnology* technology = findValue(_stTechInfo, detail.xlsid))
        technology->detail = detail;
    // Sent even if the technology is unknown and nothing was stored.
    eventMgr().sendMessage(event::GET_DETAIL);
}

void UnionMgr::onHelpList(const SCPushGangCDList& push) {
    // The push replaces the list, so requests that it no longer names must go first.
    _gangCDLIst.clear();
    storeBy(_gangCDLIst, push.list.vCD, &GangCDListItem::cdid);
    eventMgr().sendMessage(event::GET_UNION_CD);
}

void UnionMgr::onHelpListChange(const SCGangCDListChange& push) {
    // Deletions come before additions, so an id that is in both lists ends up present with its new
    // data.
    for (const int id : push.vDels)
        _gangCDLIst.erase(id);
    if (!push.vDels.empty())
        eventMgr().sendMessage(event::DEL_UNION_CD, push.vDels);

    std::vector<int> added;
    for (const GangCDListItem& request : push.vAdds) {
        _gangCDLIst[request.cdid] = request;
        added.push_back(request.cdid);
    }
    // Runs after the additions, so a count may refer to a request that came in the same message.
    // Changes to unknown requests are skipped.
    for (const GangCDListChangeItem& change : push.vChange)
        if (GangCDListItem* request = findValue(_gangCDLIst, change.cdid))
            request->nHelpNum = change.nHelpNum;

    // Both events wait until additions and counts are stored, so a listener that reads the help
    // list finds the final state.
    if (!added.empty())
        eventMgr().sendMessage(event::ADD_UNION_CD, added);
    if (!push.vChange.empty())
        eventMgr().sendMessage(event::CHANGE_UNION_COUNT, push.vChange);
}

void UnionMgr::infochange(const ChangeItem& change) {
    // Rank and honour belong to the player and are written to the player's own record. Any other
    // item is offered to three handlers in turn, and each ignores what it does not recognise.
    if (change.nType == GANG_RLEVEL) {
        playerinfoMgr().basic().nGangRLevel = change.nChangeTo;
    } else if (change.nType == GANG_Honor) {
        playerinfoMgr().basic().nGangHonor = change.nChangeTo;
        eventMgr().sendMessage(event::REFRESH_UNION_STORE);
        eventMgr().sendMessage(event::GANG_GONGXIAN);
    } else {
        techChange(change);
        ganginfoChange(change);
        containersChange(change);
    }
    eventMgr().sendMessage(event::REFRESH_UNION_BASIC_INFO);
}

void UnionMgr::techChange(const ChangeItem& change) {
    // `nID` is read as a technology id here, but as an alliance id in `containersChange`. A match
    // alone proves nothing, so the code in `nType` still decides.
    UnionTechnology* technology = findValue(_stTechInfo, change.nID);
    if (!technology)
        return;
    switch (change.nType) {
    case GANGTEDCH_LEVELUP:
        technology->netdata.nLevel = change.nChangeTo;
        return eventMgr().sendMessage(event::GANGTEDCH_LEVELUP);
    case GANGTECH_STAR:
        technology->netdata.nStar = change.nChangeTo;
        return eventMgr().sendMessage(event::GANGTECH_STAR, {.id = change.nID, .star = change.nChangeTo});
    case GANGTECH_CURPOINT:
        technology->netdata.nCurGongxian = change.nChangeTo;
        return eventMgr().sendMessage(event::GANGTECH_CURPOINT);
    }
}

void UnionMgr::ganginfoChange(const ChangeItem& change) {
    // Until `onDetails` has stored an answer there is nothing to change, and the item is dropped.
    if (!_ganginfo || !applyChange(&*_ganginfo, kDetailFields, change))
        return;
    // The event goes with the data id. A change of `GANGTECHLEVUP_CDID` is stored without an event
    // of its own.
    if (change.nType == GANGTECHLEVUP_DATAID)
        eventMgr().sendMessage(event::GANGTECHLEVUP_CDID);
    else if (change.nType == GANGTECH_GangPoint)
        eventMgr().sendMessage(event::REFRESH_UNION_STORE);
}

void UnionMgr::containersChange(const ChangeItem& change) {
    Summary* summary = findValue(_containers, change.nID);
    // A code found in the number table never reaches the text table, and one found in either skips
    // the special cases below.
    if (!summary || applyChange(summary, kSummaryNumbers, change) || applyChange(summary, kSummaryTexts, change))
        return;

    if (std::string* title = findTitle(*summary, change.nType)) {
        *title = change.sChangeTo;
    } else if (change.nType == GALIANCE_MEMEBER_DEL_CHANGE) {
        // Removes the whole summary, not one member. `summary` dangles from here on, so nothing
        // may use it after this.
        _containers.erase(change.nID);
    } else if (change.nType == GALIANCE_DECLARE_CHANGE && summary->strDeclare != change.sChangeTo) {
        summary->strDeclare = change.sChangeTo;
        // Comparing addresses is enough, since both pointers lead into `_containers`. Another
        // alliance's new declaration is stored silently.
        if (summary == getMyUnionData()) {
            UIMgr().toast(getText("alliance_notice_updated"));
            eventMgr().sendMessage(event::REFRESH_UNION_DECLARE);
        }
    }
}

void UnionMgr::changeMyUnion(int gangID) {
    // Must come first: the territory layer and `welcome` both read the alliance id from the
    // player's record.
    playerinfoMgr().basic().nGangID = gangID;
    _territory.onMyAllianceChanged();
    welcome();
    // Zero and negative ids both mean no alliance. With id 7 the chat below switches to the
    // alliance channel; with 0 the player is taken to the city, alliance data is dropped and the
    // chat switches to the world channel.
    if (gangID <= 0)
        leave();
    gLocalSaveData().chatType = gangID > 0 ? CHAT_TYPE_UNION : CHAT_TYPE_WORLD;
    gLocalSaveData().save();
    eventMgr().sendMessage(event::REFRESH_CHAT_INFO);
}

void UnionMgr::welcome() {
    // `exchange` reads the flag and lowers it in one step, so one answer gives one welcome. If
    // neither flag is up, the player did not ask for this change here and no page opens.
    if (std::exchange(_isJoinNew, false)) {
        openMainPageAlone();
        // The summary may not have arrived yet. The page still opens then, but without the toast,
        // which needs the name.
        if (const Summary* joined = getMyUnionData())
            UIMgr().toast(getText("joinUnionSuccessText", joined->strName));
    } else if (std::exchange(_isCreateNew, false)) {
        UIMgr().toast(getText("createUnionSuccessText"));
        openMainPageAlone();
    }
}

void UnionMgr::leave() {
    // By now the player's record already holds the new id, so code called from here can no longer
    // look up the old alliance through it.
    UIMgr().pushView(route::MainCityLayer{});
    chatMgr().clearUnionChat();
    _buildings.clearData();
    UIMgr().toast(getText("unionConfirmText14"));
    battleDataMgr().clearUnionBattle();
}

} // namespace brim
