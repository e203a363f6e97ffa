/*
 * Checks the server's pushes and replies outside the general change message: what each stores, and
 * which screen, toast or event it leads to. Messages come in as typed structs through
 * net.receive() or as JSON through receive(), and both end at the same handlers. Their effects are
 * read from the player's manager, from the shared data, from the bindings and from the list of
 * opened screens. Most tests log in first, since some handlers need the player's record, and one
 * test sends messages without it.
 */
#include "app/config/text.h"
#include "app/data/city/SkinMgr.h"
#include "app/routes/account.h"
#include "app/routes/city.h"
#include "app/routes/commander.h"
#include "app/routes/item.h"
#include "app/routes/map.h"
#include "app/routes/player.h"
#include "app/routes/rewards.h"
#include "app/routes/store.h"
#include "app/routes/throne.h"
#include "protocol/ProtocolConst.h"
#include "protocol/item.h"
#include "protocol/json.h"
#include "protocol/march.h"
#include "protocol/store.h"
#include "protocol/territory.h"
#include "protocol/vip.h"
#include "tables/ship_ship.h"
#include "tests/app/support/PlayerRun.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

// As data refers into login, a test changes the record through it before calling logIn(login).
// takeReactions() empties what it reads, so a test can check one message after another.
struct PushesTest : testing::Test, test::PlayerRun {
    proto::SCUserData login = test::plainLogin();
    proto::PlayerData& data = login.stData;
    PlayerinfoMgr& player = playerinfoMgr();

    // Builds the message from its name and dispatches it as if it had come from the server. Fields
    // that the JSON leaves out keep their defaults, which the cases with "{}" use. value() fails
    // the test on JSON that does not parse.
    void receive(std::string_view name, std::string_view json) {
        networkManager().dispatchEvent(proto::messageFromJson(name, Json::parse(json).value()));
    }

    /// The screens and toasts that opened, and the watched events, since the last call.
    std::string takeReactions() {
        // Events are listed before screens, whatever their order in time, so an expected string
        // names its events first. Both lists are emptied by the exchange.
        std::vector<std::string> names = std::exchange(heard, {});
        for (const AnyRoute& route : std::exchange(ui.pushed, {}))
            names.emplace_back(route.name());
        return fmt::format("{}", fmt::join(names, " "));
    }
};

TEST_F(PushesTest, EachOpensItsScreenOrRaisesItsEvent) {
    // The doubled braces are how fmt writes a literal brace; the single pairs are filled with the
    // kind and the list.
    const auto items = [](int kind, std::string_view list) {
        return fmt::format(R"({{"nType": {}, "vItems": [{}]}})", kind, list);
    };
    const std::string one = R"({"nItemID": 11101, "nCnt": 2})", two = one + "," + one;
    // The cases share one login, and what they store stays for the later ones. For SCUseItemResp
    // the kind and the number of items choose the screen: one plain item gives a notice and two
    // give UseSuccessLayer, while item 100000 gets PaySuccessView even alone. Gift sets use other
    // screens for one and for two, and VIP items are named by nItemID instead of the list. An nOK
    // other than 1 counts as a refusal, be it 0 or 2.
    const std::array<std::string, 3> cases[] = {
        {"SCOtherCommanderInfoResp", R"({"pid": 7})", "CommanderInfoLayer"},
        {"SCOtherCommanderInfoResp", R"({"pid": 8})", "CommanderOtherLayer"},
        {"SCImmigrantCostResp", "{}", "Immigrant"},
        {"SCNotifyUpdate", "{}", "MessageBoxView"},
        {"SCUseItemResp", items(REWARD_TYPE_TASK, two), ""},
        {"SCUseItemResp", items(REWARD_TYPE_ITEM, ""), ""},
        {"SCUseItemResp", items(REWARD_TYPE_ITEM, one), "NoticeLayer"},
        {"SCUseItemResp", items(REWARD_TYPE_ITEM, R"({"nItemID": 100000})"), "PaySuccessView"},
        {"SCUseItemResp", items(REWARD_TYPE_ITEM, two), "UseSuccessLayer"},
        {"SCUseItemResp", items(REWARD_TYPE_GIFTSET, one), "PayCreditSuccessView"},
        {"SCUseItemResp", items(REWARD_TYPE_GIFTSET, two), "PaySuccessView"},
        {"SCUseItemResp", fmt::format(R"({{"nType": {}, "nItemID": 11101}})", REWARD_TYPE_VIP_ITEMS), "NoticeLayer"},
        {"SCAddMapObjResp", R"({"nOK": 1})", "NoticeLayer"},
        {"SCAddMapObjResp", R"({"nOK": 0})", ""},
        {"SCDelMapObjResp", R"({"nOK": 1})", "NoticeLayer"},
        {"SCDelMapObjResp", R"({"nOK": 2})", ""},
        {"SCChangeNameResp", R"({"nOK": 1, "strName": "Vega"})", "REFRESH_NICKNAME"},
        {"SCChangeNameResp", R"({"nOK": 0, "strName": "Taken"})", ""},
        {"SCRescueFlashResp", R"({"nOk": 1, "rescue": {"nFreeNums": 2}})", "REFRESH_RESCUE_ALL"},
        {"SCRescueFlashResp", R"({"nOk": 0})", ""},
        {"SCSevenDayRewardResp", R"({"nOk": 1, "sevenDayRewardInfo": {"vRewards": [{}]}})", "REFRESH_DAILY_REWARD"},
        {"SCSevenDayRewardResp", R"({"nOk": 0})", ""},
        {"SCOnlineRewardGetResp", R"({"nOk": 1, "onlineRewardInfo": {"nCounts": 3}})", ""},
        {"SCOnlineRewardGetResp", R"({"nOk": 0})", ""},
        {"SCThirdPartyAccountBindRes", "{}", "THIRD_PARTY_ACCOUNT_BIND_RES"},
        {"SCThirdPartyAccountUnbindRes", "{}", "THIRD_PARTY_ACCOUNT_UNBIND_RES"},
        {"SCThirdPartyAccountSwitchRes", "{}", "THIRD_PARTY_ACCOUNT_SWITCH_RES"},
        {"SCThirdPartyAccountSwitchRes",
         fmt::format(R"({{"nResult": {}}})", THIRD_PARTY_ACCOUNT_SWITCH_SMSCODE_NEEDCODE),
         "THIRD_PARTY_ACCOUNT_SWITCH_RES AccountSwitchSMSCode"},
    };
    logIn();
    // Must follow the login, whose own events would otherwise be charged to the first case.
    watch(event::REFRESH_NICKNAME, event::REFRESH_RESCUE_ALL, event::REFRESH_DAILY_REWARD,
          event::THIRD_PARTY_ACCOUNT_BIND_RES, event::THIRD_PARTY_ACCOUNT_UNBIND_RES,
          event::THIRD_PARTY_ACCOUNT_SWITCH_RES);
    for (const auto& [name, json, reactions] : cases) {
        receive(name, json);
        EXPECT_EQ(takeReactions(), reactions) << name << json;
    }
    // The refusals came last, and changed nothing.
    EXPECT_EQ(player.basic().strName, "Vega");
    EXPECT_EQ(player.playerData.stRescue.nFreeNums, 2);
    EXPECT_EQ(player.playerData.stSevenDR.vRewards.size(), 1u);
    EXPECT_EQ(player.playerData.stOnlineRI.nCounts, 3);
}

// A troop and a new name would be written into the record, so without one they are dropped and
// open nothing. The other messages are kept in bindings, in the shared data or in another manager,
// and must not be lost if they come early.
TEST_F(PushesTest, ThoseThatNeedTheRecordAreDroppedBeforeItAndTheOthersKept) {
    receive("SCPushAddTroop", R"({"stTroop": {"nID": 1}})");
    receive("SCChangeNameResp", R"({"nOK": 1, "strName": "Vega"})");
    EXPECT_TRUE(player.nTroopdata.empty() && player.basic().strName.empty() && ui.pushed.empty());

    receive("SCPushNotificationConfigRes", R"({"values": [1, 0]})");
    receive("SCGameShareResp", "{}");
    receive("SCOfficerInfoResp", "{}");
    receive("SCUpdateThroneWarTipInfoResp", R"({"nToTime": 9})");
    receive("SCOpenedActivityInfo", R"({"nID": 4})");
    receive("SCPushAvatarInfo", R"({"stInfo": {"nCurAvatarID": 101}})");
    receive("SCPushScrollMessageResp", "{}");
    receive("PushGuideKillMos", R"({"stMos": {"nPos": 12}})");
    EXPECT_THAT(bindings.find(store::PushNotificationConfig)->values, ElementsAre(1, 0));
    EXPECT_TRUE(bindings.find(store::GameShareInfoChanged) && bindings.find(store::ThroneWarOfficerDATA));
    EXPECT_EQ(shared().guideTrigerData->stMos.nPos, 12);
    // Both replies write to the same binding. It is reset after each, so the second cannot pass on
    // the value left by the first.
    for (const std::string_view name : {"SCGameShareInfoResp", "SCGetGameShareRewardResp"}) {
        receive(name, R"({"stInfo": {"nSharedTime": 5}})");
        EXPECT_EQ(bindings.find(store::GameShareInfoChanged)->nSharedTime, 5) << name;
        bindings.set(store::GameShareInfoChanged, {});
    }
    EXPECT_EQ(bindings.find(store::UpdateThroneWarTipInfo)->nToTime, 9);
    EXPECT_EQ(shared().ActivityTempData->nID, 4);
    EXPECT_EQ(skinMgr().curSkinId(), 101);
    EXPECT_EQ(ui.scrollMessages, 1);
}

// SCReLogin without a type restarts nothing. With RELOGINTYPE_MOVECITY2 it does, and so does
// NotifyCloseClient, which makes 2 restarts in all.
TEST_F(PushesTest, TheServerCanRestartTheClient) {
    receive("SCReLogin", "{}");
    EXPECT_EQ(ui.restarts, 0);
    receive("SCReLogin", fmt::format(R"({{"nType": {}}})", RELOGINTYPE_MOVECITY2));
    receive("NotifyCloseClient", "{}");
    EXPECT_EQ(ui.restarts, 2);
}

// A tile is one number, x * 10000 + y: the home city at 169, 174 is 1690174, and 10002 has y = 2.
TEST_F(PushesTest, TroopsAndMovesOpenTheMapAtTheRightTile) {
    logIn();
    watch(event::ADD_TROOP);
    net.receive(proto::SCPushAddTroop{{.nID = 4, .nAllTime = 30, .nCurTime = 10}});
    EXPECT_EQ(player.nTroopdata.at(4).leftTime, 20);
    EXPECT_THAT(heard, ElementsAre("ADD_TROOP"));

    net.receive(proto::SCMoveCityResp{.nOK = 1, .nPos = 10002});
    EXPECT_EQ(player.maincityPosy, 2);
    // Marks the next move as one by wormhole. The reply clears the flag, so it holds for a single
    // move.
    shared().isUseWormhole = true;
    net.receive(proto::SCMoveCityResp{.nOK = 1, .nPos = 30004});
    EXPECT_FALSE(shared().isUseWormhole);
    net.receive(proto::SCGangBossPosResp{.nPos = 50006, .nBossPos = 50008});
    EXPECT_EQ(shared().reCommndPos, 50006);

    std::vector<int> opened;
    for (const auto& map : ui.all<route::ResMapLayer>())
        opened.push_back(map.mainPos->id());
    // No map opens at 10002, the tile of the move without a wormhole, while the wormhole move
    // opens 30004. For the gang's boss the map shows nPos, 50006, and not nBossPos, 50008.
    EXPECT_THAT(opened, ElementsAre(1690174, 30004, 50006));
}

// The first list decides which kingdoms are known. In the second, kingdom 2 gets its new name "c",
// kingdom 3 is not added, and kingdom 1 keeps its entry although it is no longer sent.
TEST_F(PushesTest, LaterServerListsOnlyUpdateTheKingdomsOfTheFirst) {
    logIn();
    net.receive(proto::SCServerListResp{{.nMyID = 2, .vItem = {{.ID = 1, .sName = "a"}, {.ID = 2, .sName = "b"}}}});
    change(SERVERID_CANMOVEIN, 1, 1);
    EXPECT_THAT(player.serverStateList, ElementsAre(Key(1), Key(2)));
    EXPECT_EQ(shared().myServer->sName, "b");

    net.receive(proto::SCServerListResp{{.nMyID = 2, .vItem = {{.ID = 2, .sName = "c"}, {.ID = 3}}}});
    EXPECT_THAT(shared().serverList, ElementsAre(proto::ServerItem{1, "a"}, proto::ServerItem{2, "c"}));
    // The states follow the second list more strictly than the names do: kingdom 1 loses its state
    // because that list leaves it out, and the unknown kingdom 3 gets none.
    EXPECT_THAT(player.serverStateList, ElementsAre(Key(2)));
    EXPECT_TRUE(shared().serverListItem->find(2));
}

// A second reply adds to the marks instead of replacing them. Marks are keyed by position and
// deleted by it; the 9 in the list matches no mark and is skipped.
TEST_F(PushesTest, BookmarksAreMergedAndRemoved) {
    logIn();
    receive("SCGetBookMarkResp", R"({"stInfo": {"vMarks": [{"nPos": 1}, {"nPos": 2}]}})");
    receive("SCGetBookMarkResp", R"({"stInfo": {"vMarks": [{"nPos": 3}]}})");
    receive("SCDelBookMarkResp", R"({"vDelIDs": [2, 9]})");
    EXPECT_THAT(player.markBooks, ElementsAre(Key(1), Key(3)));
}

// The message has no field that says why it was sent, so its content must tell. Two slots are
// announced as a new offer and a single slot as a purchase.
TEST_F(PushesTest, TheMerchantTellsAPurchaseFromARefresh) {
    logIn();
    watch(event::CHANGE_SM_SUPER_ITEM, event::CHANGE_SM_FLUSH_COST, event::BUY_SM_ITEM, event::CHANGE_SM_COMMON_ITEM);
    net.receive(
        proto::SCFlushSMShop{{.vSupverItem = {{.nItemID = 5}}, .nFlushCost = 10, .vItem = {{.nID = 1}, {.nID = 2}}}});
    EXPECT_EQ(takeReactions(), "CHANGE_SM_SUPER_ITEM CHANGE_SM_FLUSH_COST CHANGE_SM_COMMON_ITEM");
    // The cost is still 10, so its event does not come again. The missing super item means no
    // change, and item 5 stays in place.
    net.receive(proto::SCFlushSMShop{{.nFlushTime = 60, .nFlushCost = 10, .vItem = {{.nID = 2, .nItemID = 8}}}});
    EXPECT_EQ(takeReactions(), "BUY_SM_ITEM");
    EXPECT_EQ(player.playerData.stSmShop.vSupverItem.at(0).nItemID, 5);
    EXPECT_EQ(player.nSmShopData.at(2).nItemID, 8);
    EXPECT_EQ(player.smShopFlushTime(), 60);
    // A new renewal time alone is no purchase: it turns over no slot, and the time takes effect with no event of its
    // own.
    net.receive(proto::SCFlushSMShop{{.nFlushTime = 30, .nFlushCost = 10}});
    EXPECT_EQ(takeReactions(), "CHANGE_SM_COMMON_ITEM");
    EXPECT_EQ(player.smShopFlushTime(), 30);
}

TEST_F(PushesTest, StorePacksAndBundlesFollowTheServer) {
    data.stNewShop = {.vPack = {{"CreditsG1"}}, .vSell = {{"CreditsG0"}}};
    logIn(login);
    watch(event::REFESH_PACKAGE, event::REFESH_ITEMS, event::RMBSHOP_TUIJIANID, event::RMBSHOP_PKG_DEL);
    // Sends one change for a product and returns the reactions to it alone. The calls build on
    // each other, so their order cannot be changed freely.
    const auto apply = [&](std::string id, int code, int value) {
        net.receive(proto::SCStringInfoChange{id, code, value});
        return takeReactions();
    };
    EXPECT_EQ(apply("CreditsG1", RMBSHOP_PKG_CDTIME, 50), "REFESH_PACKAGE");
    EXPECT_EQ(apply("CreditsG1", RMBSHOP_PKG_LEFTCANBUY, 2), "REFESH_PACKAGE");
    // An unknown product is ignored and raises no event.
    EXPECT_EQ(apply("Absent", RMBSHOP_PKG_LEFTCANBUY, 2), "");
    EXPECT_EQ(player.pkgRmbList.at("CreditsG1").nLeftTime, 50);
    EXPECT_EQ(player.pkgRmbList.at("CreditsG1").nCanBuyCnt, 2);

    EXPECT_EQ(apply("CreditsG0", RMBSHOP_SELL_BOUGHT, 1), "REFESH_ITEMS");
    EXPECT_EQ(apply("CreditsG0", RMBSHOP_SELL_EXLID, 12), "REFESH_ITEMS");
    // The new ID becomes the key of the entry, as the text "12", while the entry keeps its own
    // name and the purchase counted before.
    EXPECT_THAT(player.itemRmbList, ElementsAre(testing::Pair("12", proto::NewShopSellItem{"CreditsG0", 1})));

    // CreditsG2 takes the place of CreditsG1 and becomes the recommended pack, hence the two
    // events.
    net.receive(proto::NotifyShoppingItemChanged{.sOldExlID = "CreditsG1", .sNewExlID = "CreditsG2"});
    EXPECT_EQ(takeReactions(), "RMBSHOP_TUIJIANID REFESH_PACKAGE");
    EXPECT_EQ(player.sTuijian(), "CreditsG2");
    change(RMBSHOP_PKG_TUIJIANID, 0, 0);
    EXPECT_EQ(takeReactions(), "RMBSHOP_TUIJIANID REFESH_PACKAGE");
    // Removing the recommended pack changes the recommendation too, so that event comes along with
    // the one for the removal.
    EXPECT_EQ(apply("CreditsG2", RMBSHOP_PKG_DEL, 0), "RMBSHOP_TUIJIANID RMBSHOP_PKG_DEL");
    EXPECT_THAT(player.pkgRmbList, IsEmpty());

    net.receive(proto::SCShoppingItemResp{.nItemId = 11101, .nOk = 1, .stPurAdv = {{{.nItemID = 11101}}}});
    net.receive(proto::SCUpdateVipReward{{{{}, {.bGet1 = 1}}}});
    EXPECT_EQ(player.loginInfo().stPurAdv.vItems.at(0).nItemID, 11101);
    EXPECT_EQ(player.loginInfo().stVipRwd.vReward.at(1).bGet1, 1);
}

// What the toast names depends on the kind of countdown. For buildings and techs nPos also holds
// the level in its last two digits, 17 in 6017 and 13 in 10413; for training it is the ship's ID,
// shown by name. The five messages give four toasts, because -1 stands for no building and is
// passed over.
TEST_F(PushesTest, AnAllysHelpNamesWhatWasHelped) {
    logIn();
    const auto& ship = table::ship_ship::rows()[0];
    const std::pair<int, int> helps[] = {{CDFUN_TYPE_BLDLVUP, 6017},
                                         {CDFUN_TYPE_TECH, 10413},
                                         {CDFUN_TYPE_TRAIN, ship.id()},
                                         {CDFUN_TYPE_REPAIR, 0},
                                         {CDFUN_TYPE_BLDLVUP, -1}};
    for (const auto& [kind, what] : helps)
        receive("CSGangCDNotify",
                fmt::format(R"({{"info": {{"nCDType": {}, "nPos": {}, "strName": "Ada"}}}})", kind, what));
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("17"), HasSubstr("13"), HasSubstr(ship.ship_name()), HasSubstr("Ada")));
}

} // namespace
} // namespace brim
