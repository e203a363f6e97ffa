/*
 * Measures the screens a member sees in an alliance of a hundred: what each costs to open, what
 * the main page and the technology tree cost at rest, and how often the tree is laid out when many
 * technologies change at once. The alliance, its details and the help requests are dispatched
 * after the login and before any screen opens, as the screens draw on them. Screens that need no
 * answer go through opening, which first proves that they stay open; the help list and the stocked
 * store are measured together with their answer. atRest expects its screen to be open already and
 * leaves the popping to the caller.
 */
#include <stdexcept>

#include "app/data/alliance/UnionMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/alliance.h"
#include "app/routes/allianceLife.h"
#include "app/ui/components/Accordion.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"
#include "protocol/ProtocolConst.h"
#include "protocol/alliance.h"
#include "protocol/change.h"
#include "tables/alliance_store_Store.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Players.h"

// The screens of a member's own alliance, in an alliance of a hundred with fifty requests for help open.
namespace brim::bench {
namespace {

using namespace ProtocolConst;

// ownAlliance and details both carry this id, so that the two answers describe one alliance.
constexpr int kAlliance = 1107;
constexpr int kMembers = 100;
constexpr int kHelpRequests = 50;
constexpr int kTechnologyLevel = 5;
constexpr int kFramesAtRest = 120;
constexpr int kTechChanges = 40;
constexpr double kDrawCalls = 20;

// The leader's name and pid are taken from the login, which makes the player the leader of this
// alliance. It is also full, with 100 of 100 members.
proto::SCGAlianInfoResp ownAlliance(const proto::SCUserData& login) {
    const auto& basic = login.stData.stBasic;
    return {.galianceInfo = {.vAliances = {{._id = kAlliance,
                                            .nMemMax = kMembers,
                                            .nMemNum = kMembers,
                                            .nFP = 48'000'000,
                                            .sLanguage = "en",
                                            .country = "DE",
                                            .stGangName = {{{"Cadet"}, {"Pilot"}, {"Capt"}, {"Cmdr"}, {"Chief"}}},
                                            .nIcon = 7,
                                            .strName = "Brimwold_Admiralty",
                                            .sShortName = "ADM",
                                            .strDeclare = "The admiralty of the kingdom. Rallies daily.",
                                            .strLeader = basic.strName,
                                            .nLeardPid = basic.pid,
                                            .careerInfos = {.vCareers = {{1, "Juno Ashby"}, {2, "Rhee Calder"}}},
                                            .nTileNum = 120}}}};
}

/// Every technology at the same level, so that every group is shown and can be researched.
proto::SCGetGangInfoResp details() {
    proto::SCGetGangInfoResp answer{.info = {._id = kAlliance, .nGangPoint = 400'000}};
    for (const auto& [id, technology] : unionMgr().technologies())
        answer.info.stTech.vTech.push_back({.UnitID = id, .nLevel = kTechnologyLevel});
    return answer;
}

// Requests alternate between a building upgrade and training, each kind with its own nPos.
// nHelpNum runs from 0 to 9 and so stays below nHelpMax: no request is already complete. The cdid
// values are distinct, so the 50 requests can be told apart.
proto::SCPushGangCDList helpRequests() {
    proto::SCPushGangCDList push;
    for (int n = 0; n < kHelpRequests; ++n)
        push.list.vCD.push_back({.cdid = 900'000 + n,
                                 .nCDType = n % 2 == 0 ? CDFUN_TYPE_BLDLVUP : CDFUN_TYPE_TRAIN,
                                 .nPos = n % 2 == 0 ? 6013 : 90000021,
                                 .stIcon = {.nType = ICON_TYPE_System, .nIconID = 1 + n % 8},
                                 .nHelpNum = n % 10,
                                 .nHelpMax = 10,
                                 .strName = fmt::format("Member_{}", n)});
    return push;
}

/// Every row of the catalogue in stock.
proto::SCGangShopListResp stockedStore() {
    proto::SCGangShopListResp answer;
    // The count is 1 + id % 9, from 1 to 9, so no row is sold out: id 17 gives 9 and id 18 gives
    // 1.
    for (const auto& row : table::alliance_store_Store::rows())
        answer.stShop.vItem.push_back({.xlsID = row.id(), .nCnt = 1 + row.id() % 9});
    return answer;
}

/// Points of the first technologies, each changed once, as one answer of the server.
proto::SCPlayerInfoChange techChanges(int round) {
    proto::SCPlayerInfoChange change;
    for (const auto& [id, technology] : unionMgr().technologies()) {
        if (change.vItems.size() == kTechChanges)
            break;
        // Since id % 7 is below 10, each round raises every value by exactly 10, and no change
        // repeats the value of the round before. Id 102 gets 104 in round 0 and 114 in round 1.
        change.vItems.push_back(
            {GANGTECH_CURPOINT, static_cast<uint32_t>(id), static_cast<uint32_t>(100 + round * 10 + id % 7)});
    }
    return change;
}

/// The screen must stay open over its first frame, or its figure would be that of closing it.
template <class Route>
void opening(std::string_view what, const Route& route) {
    const Handle<Node> view = UIMgr().pushView(route);
    OfflinePlayer::frame();
    // The screen counts as closed when its handle is empty or when the node no longer has a
    // parent.
    if (!view || !view->parent())
        throw std::runtime_error(fmt::format("{} closed as it opened", what));
    // The trial opening is popped before the measurement, so that ownOpeningMs does not open the
    // route over a copy of itself.
    UIMgr().popView();
    settle(2);
    atMost(fmt::format("opening {} of an alliance of 100: the client's own work", what), ownOpeningMs(route), 16, "ms");
}

// Settling first keeps the work left over from the opening out of the frames measured. The
// allocation limit of 0 covers only the quiet frames, as new text may allocate.
void atRest(std::string_view what) {
    settle(30);
    FrameMeter rest(11);
    for (int frame = 0; frame < kFramesAtRest; ++frame)
        rest.frame([] { director().update(kFrame); });
    atMost(fmt::format("{} at rest: draw calls", what), rest.figures().drawCalls, kDrawCalls);
    atMost(fmt::format("{} at rest: allocations in a frame without new text", what), rest.figures().quietAllocations,
           0);
}

} // namespace

FIGURES(allianceLife) {
    OfflinePlayer player;
    const proto::SCUserData login = presetLogin("alliance-life-bench", "max");
    player.logIn(login);
    networkManager().dispatchEvent(proto::Message(ownAlliance(login)));
    networkManager().dispatchEvent(proto::Message(details()));
    networkManager().dispatchEvent(proto::Message(helpRequests()));
    settle(2);
    // With fewer requests in the list, the figures for 50 of them would come out too low.
    if (unionMgr().getHelpList().size() != kHelpRequests)
        throw std::runtime_error("the help list did not take the requests in");

    opening("the main page", route::UnionLayer{});
    // The list shows its requests once its own request is answered.
    const proto::SCPushGangCDList requests = helpRequests();
    atMost("opening the help list of an alliance of 100 and taking in its 50 requests: the client's own work",
           ownOpeningMs(route::UnionCDList{}, requests), 16, "ms");
    opening("the technology tree of 40", route::UnionTech{});
    opening("a technology's donation", route::UnionTechDonate{.technology = 102});
    opening("the management menu", route::UnionManagerLayer{});
    opening("the settings", route::UnionManageChangeInfoLayer{});
    opening("the badge", route::UnionViewBannerLayer{});
    // Measured here without its stock and below with it, so the two figures tell the cost of the
    // empty screen from that of its rows.
    opening("the store, before the answer with its list,", route::UnionStoreLayer{});
    const proto::SCGangShopListResp stock = stockedStore();
    atMost(
        fmt::format("opening the store of an alliance of 100 and taking in its {} stocked rows: the client's own work",
                    stock.stShop.vItem.size()),
        ownOpeningMs(route::UnionStoreLayer{}, stock), 16, "ms");

    UIMgr().pushView(route::UnionLayer{});
    atRest("the main page of an alliance of 100");
    UIMgr().popView();
    settle(2);

    const Handle<Node> tree = UIMgr().pushView(route::UnionTech{});
    atRest("the technology tree of 40");
    // This batch is only counted, not dispatched. techChanges ends early when the technologies run
    // out, and a smaller batch would not test what the figure's name says.
    if (techChanges(0).vItems.size() != kTechChanges)
        throw std::runtime_error("the alliance has fewer technologies than the changes to be made");
    auto& accordion = *tree->find<Accordion>("ScrollView_tech");
    int mostLayouts = 0;
    for (int round = 0; round < 5; ++round) {
        // layoutCount is a running total, so each round looks at the difference. A count that goes
        // from 7 to 8 is one layout for the whole batch; one layout for each change would take it
        // to 47. The worst of the five rounds is reported.
        const int before = accordion.layoutCount();
        networkManager().dispatchEvent(proto::Message(techChanges(round)));
        // The refresh waits for the frame, and the layout for the end of it.
        settle(2);
        mostLayouts = std::max(mostLayouts, accordion.layoutCount() - before);
    }
    atMost("the technology tree: layouts of 40 technology changes in one frame", mostLayouts, 1);
    // The accordion belongs to the tree's screen, so its reference must not be used after this.
    UIMgr().popView();
    settle(2);
}

} // namespace brim::bench
