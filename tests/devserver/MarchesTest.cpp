/*
 * Plays a client against a World: a test hands it requests, moves a manual clock on, and checks
 * the messages sent back and the account's own record. The fixture keeps what the world sends in
 * one list, which take() and the helpers built on it search by message type. Reading leaves the
 * list as it is, while send() and pass() empty it first, so a test must read what it needs from
 * one step before it starts the next. pass() moves the clock and then ticks the world once, and
 * that is how marches land, gathering ends and fleets get home. Limits, energy and alliance are
 * set by writing straight into the account's record.
 */
#include <gmock/gmock.h>

#include "app/config/GlobalVar.h"
#include "app/config/mapConfig.h"
#include "app/config/tables/TableStore.h"
#include "app/rules/fleetSelection.h"
#include "app/rules/monsters.h"
#include "app/util/tiles.h"
#include "devserver/core/World.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/mail.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "protocol/battle.h"
#include "protocol/change.h"
#include "protocol/commander.h"
#include "protocol/connection.h"
#include "protocol/json.h"
#include "protocol/mail.h"
#include "protocol/map.h"
#include "protocol/march.h"
#include "protocol/rank.h"
#include "tables/map_monster_map_monster.h"
#include "tables/map_resource_data.h"
#include "tables/ship_ship.h"
#include "tables/task_task.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The player's own fleets on the stand-in: sent out, at their targets, and home with what they bring.
class MarchesTest : public testing::Test, public Owner {
protected:
    // The handler is connected before the account is made, so nothing sent from then on is missed.
    // It ignores which account a message is for, which is enough while the fixture has only one.
    MarchesTest() {
        world.emplace(Options{.dataDir = files::writableFolder() / "march-accounts"});
        world->sending.connect(bind([this](const Account&, MessageView message) {
            sent.push_back(messageFromJson(message.name(), toJson(message)));
        }));
        account = &world->createAccount("phone");
        // A tile id, not a pair of coordinates; utils::getPos() turns it into a Tile.
        home = basic().nBasePos;
        world->handle(*account, CSLoadRMapReq{.nPos = home});
        // A snapshot of the map around the base. The finders below search it, and it does not
        // follow later changes, so a point taken by a fleet still looks free in here.
        area = take<SCLoadRMapResp>().at(0).stInfo;
        // The kingdom keeps still while no map is open.
        world->handle(*account, CSLeaveRMap{.nOk = 1});
        // Some tests read their first answers without clearing the list, as the rally's does, so
        // the opening of the map must not be left in it.
        sent.clear();
    }

    // The live record, not a copy: a test that writes nTili or nGangID here changes what the world
    // sees at the next request.
    PlayerBasicInfo& basic() { return account->user.stData.stBasic; }

    // Keeps the order of sending, which tests rely on when they index the result. It can be called
    // again for the same type and finds the same messages.
    template <class Wanted>
    std::vector<Wanted> take() {
        return messagesOf<Wanted>(sent);
    }

    // Joins the troop items of all recorded changes into one list, oldest first, so that the last
    // item of a kind is the newest.
    std::vector<TroopChangeItem> troopChanges() {
        std::vector<TroopChangeItem> changes;
        for (const auto& message : take<SCPlayerInfoChange>())
            changes.insert(changes.end(), message.vTroop.begin(), message.vTroop.end());
        return changes;
    }

    /// The body of the one mail of that type that came.
    Json onlyMail(int type) {
        // A body that doesn't parse is kept as an empty Json, so it still counts as a mail and
        // fails at the checks on its fields.
        std::vector<Json> bodies;
        for (const auto& list : take<SCGetEmailListResp>())
            for (const EMail& mail : list.stList.vEmail)
                if (mail.nType == type)
                    bodies.push_back(Json::parse(mail.text).value_or(Json()));
        // An EXPECT, because an ASSERT can't be used in a function that returns a value. With no
        // mail the caller gets an empty Json and goes on, with the test already failed.
        EXPECT_EQ(bodies.size(), 1u) << "mails of type " << type;
        return bodies.empty() ? Json() : bodies[0];
    }

    // Gives the newest value of one kind of troop change since the list was last cleared, or
    // nothing if none came. It doesn't look at which troop the change is for, so it suits tests
    // with one fleet under way.
    std::optional<int> lastChange(int kind) {
        std::optional<int> value;
        for (const auto& change : troopChanges())
            if (change.nType == kind)
                value = change.nChangeTo;
        return value;
    }

    /// The last value that a change item of the record set for that id.
    std::optional<uint32_t> itemChange(int code, int id) {
        // The same kind of search over the record's other items, which are told apart by code and
        // id together. An empty result means that no such item was sent, which is not the same as
        // a value of 0.
        std::optional<uint32_t> value;
        for (const auto& message : take<SCPlayerInfoChange>())
            for (const auto& item : message.vItems)
                if (item.nType == code && item.nID == static_cast<uint32_t>(id))
                    value = item.nChangeTo;
        return value;
    }

    // Clearing comes first, so that the list afterwards holds only what this step brought. The
    // whole span is one jump with one tick at its end; to see events apart, a test passes the time
    // up to each of them in turn.
    void pass(Seconds time) {
        sent.clear();
        clock.advance(time);
        world->tick();
    }

    /// The nearest free point of a resource kind.
    const RMap_Res& freePoint(int resourceKind) {
        // Takes the first match in the order of the map's answer. A point whose sName is empty is
        // held by nobody, and an id without a table row is skipped. The reference points into area
        // and stays good for the whole test.
        for (const RMap_Res& point : area.vRes)
            if (const auto* row = table::map_resource_data::find(point.nID);
                row && row->mapres_type() == resourceKind && point.sName.empty())
                return point;
        // Test code can't go on without a point, and gtest reports the exception as a failure of
        // the test. The other finders do the same.
        throw std::runtime_error("no free point");
    }

    /// Another commander's base near the player's, with no shield up, as a fight at it needs.
    const RMap_Ship& unshieldedBase() {
        // The division drops the last digit of nStatus: 3 gives 0 and the base is taken, 12 gives
        // 1 and it is passed over.
        for (const RMap_Ship& base : area.vShip)
            if (base.nPos != home && base.nStatus / 10 == 0)
                return base;
        throw std::runtime_error("no unshielded base");
    }

    /// A roaming alien near the base, and its level.
    std::pair<RMap_Monster, int> roamingAlien() {
        // The alien is returned as a copy with the level from its table row, because the level
        // decides whether a fleet may be sent at it.
        for (const RMap_Monster& alien : area.vMons)
            if (const auto* row = table::map_monster_map_monster::find(alien.nID); row && row->map_monster_type() == 1)
                return {alien, row->map_monsterlv()};
        throw std::runtime_error("no roaming alien");
    }

    /// A ship that carries a load, of which the preset has plenty at home.
    static const table::ship_ship& ship() {
        // The first fitting row of the table, so all tests of a run fly the same ship and can work
        // out times and loads from its MoveSpeed() and ResWeight().
        for (const auto& row : table::ship_ship::rows())
            if (row.Job() >= 1 && row.Job() <= 4 && row.ResWeight() > 0)
                return row;
        throw std::runtime_error("no ship carries a load");
    }
    static int shipType() { return ship().id(); }

    // A dispatch of one ship type under hero 1. The default of 100 ships comes back in the alien
    // test as the number left alive.
    CSTroopGoOutReq order(int target, int type, int count = 100) {
        return {.nTargetPos = target, .nType = type, .stFM = {.vTroop = {{shipType(), count}}}, .nHero = 1};
    }

    // For orders that must succeed: no error, one confirmation and one new troop. It clears the
    // list before the request and not after it, so the map line of the new march can still be read
    // by the caller.
    Troop send(const CSTroopGoOutReq& request) {
        sent.clear();
        world->handle(*account, request);
        EXPECT_TRUE(take<SCErrorMsg>().empty());
        EXPECT_EQ(take<SCTroopGoOutResp>().size(), 1u);
        const auto added = take<SCPushAddTroop>();
        // Without its troop a test has no times or ids to go on with, so this ends it at once,
        // where the checks above only note a failure.
        if (added.size() != 1)
            throw std::runtime_error("no troop");
        return added[0].stTroop;
    }

    // Members are destroyed in reverse order, so the clock, the language and the tables are there
    // before the world is built and until after it is gone.
    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    std::optional<World> world;
    // Points at the account inside the world, so it may be used only as long as the world exists.
    Account* account = nullptr;
    int home = 0;
    RMap_LoadInfo area;
    std::vector<Message> sent;
};

TEST_F(MarchesTest, AGathererTakesItsPointFillsItsLoadAndComesHomeWithIt) {
    const RMap_Res& point = freePoint(1);
    // Noted before the dispatch, because the end of the test compares the store exactly: this
    // amount plus the planned haul, and nothing else.
    const int64_t crystal = account->user.stData.stResouce.vRes.at(GAME_RESOURCE_TYPE_CRYSTAL).nValue;
    const Troop troop = send(order(point.nPos, TroopOutType_Res));
    // As long as the dispatch showed: the forecast's distance at the ship's speed.
    const int speed = ship().MoveSpeed();
    // The quotient is rounded, not cut: a distance of 250 at speed 100 is 2.5 and gives 3 seconds.
    // The cast keeps the fraction in the division.
    EXPECT_EQ(troop.nAllTime, std::lround(rules::marchDistance(home, point.nPos) / static_cast<double>(speed)));
    EXPECT_EQ(troop.nState, TROOP_STATE_MOVE);
    const auto lines = take<SCLoadRMapResp>();
    ASSERT_EQ(lines.size(), 1u);
    const RMap_Line out = lines[0].stInfo.vLine.at(0);
    EXPECT_EQ(out.nID, troop.nLineID);
    // The way-out flag is added to the fleet's own 10. On the way home the line carries the 10
    // alone.
    EXPECT_EQ(out.nTpFlag, LINE_TROOPFLAG_WAYOUT + 10);
    // Two kinds packed in one number, the start times 10000 plus the target: kinds 3 and 5 would
    // give 30005.
    EXPECT_EQ(out.nPointType, RMAP_ITEM_TYPE_Ship * 10000 + RMAP_ITEM_TYPE_Resource);
    EXPECT_EQ(out.sName, basic().strName);

    // At the point: the line goes, the troop gathers, the point is taken, and a phase of gathering begins.
    pass(Seconds(troop.nAllTime));
    EXPECT_EQ(take<SCRMapDelete>().at(0).vLine.at(0).nDelID, out.nID);
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_MINE);
    const auto taken = take<SCLoadRMapResp>();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].stInfo.vRes.at(0).sName, basic().strName);
    EXPECT_EQ(taken[0].stInfo.vRes.at(0).nState, RESOUCE_STATE_TAKE);
    const auto phase = take<PushRMapResDetail>();
    ASSERT_EQ(phase.size(), 1u);
    const RMap_ResDetail detail = phase[0].stInfo;
    // What this fleet will take in all: a point that holds 1,000 at the beginning and will have
    // 800 left gives 200.
    const int64_t planned = detail.nResBegin - detail.nAllLeft;
    EXPECT_GT(planned, 0);
    // The map's detail and the troop's own change must tell the same time, as both count down the
    // same phase of gathering.
    EXPECT_EQ(detail.nTimeLeft, *lastChange(TROOP_CHANGE_AllTime));

    // Half way, the point tells what has been gathered.
    pass(Seconds(detail.nTimeLeft / 2));
    world->handle(*account, CSRMapResDetailReq{.nPos = point.nPos});
    const auto half = take<SCRMapResDetailResp>().at(0).stInfo;
    // The amount follows whole seconds and so may be a little off the half: for a plan of 1,000 it
    // must lie within 21 of 500.
    EXPECT_NEAR(half.nResMined, planned / 2, planned / 50 + 1);
    // What will remain after the phase is fixed when it begins, so it must not move with what has
    // been mined so far.
    EXPECT_EQ(half.nAllLeft, detail.nAllLeft);

    // Full, it turns home under a new line, and the point is free again.
    pass(Seconds(detail.nTimeLeft - detail.nTimeLeft / 2));
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_BACK);
    const auto freed = take<SCLoadRMapResp>();
    // Two separate map answers, and their order matters here: first the point without its holder,
    // then the line home.
    ASSERT_EQ(freed.size(), 2u);
    EXPECT_EQ(freed[0].stInfo.vRes.at(0).sName, "");
    const RMap_Line back = freed[1].stInfo.vLine.at(0);
    // The turn gives the march a new line id. The troop has to be told of it too, as the check on
    // TROOP_CHANGE_LineID below makes sure.
    EXPECT_NE(back.nID, out.nID);
    EXPECT_EQ(back.nPos1, point.nPos);
    EXPECT_EQ(back.nPos2, home);
    EXPECT_EQ(back.nTpFlag, 10);
    EXPECT_EQ(lastChange(TROOP_CHANGE_LineID), back.nID);

    // Home: the troop is gone, the haul is in the stores, and its report comes by mail.
    EXPECT_TRUE(take<SCGetEmailListResp>().empty());
    pass(Seconds(back.nAllTime));
    EXPECT_EQ(lastChange(TROOP_CHANGE_DEL), 0);
    EXPECT_TRUE(account->user.stData.stTroop.vTroop.empty());
    EXPECT_EQ(account->user.stData.stResouce.vRes.at(GAME_RESOURCE_TYPE_CRYSTAL).nValue, crystal + planned);
    // The haul counts for the first crystal-gathering task, and for the day's mission by the 5,000.
    constexpr int kFirstCrystalGathering = 50101, kGatherCrystalMission = 11;
    // Progress stops at the task's target: a haul of 3,000 against a target of 2,000 would report
    // 2,000.
    EXPECT_EQ(itemChange(STATE_TASK_PROGRESS_CHANGED, kFirstCrystalGathering),
              std::min<int64_t>(planned, table::task_task::get(kFirstCrystalGathering).Y()));
    // The haul is too small to move the mission, so no change at all is expected for it, not even
    // one of zero. The planned amount is printed on a failure, since a richer point would change
    // the outcome.
    EXPECT_EQ(itemChange(DAILY_TASK_TASK_NUMS_CHANGE, kGatherCrystalMission), std::nullopt) << planned;
    const Json report = onlyMail(EMAIL_TYPE_ResReport);
    // The inner parentheses are needed: the preprocessor doesn't see braces as a group, and the
    // comma inside Tile would split the macro's arguments.
    EXPECT_EQ((Tile{report["x"].asInt(), report["y"].asInt()}), utils::getPos(point.nPos));
    EXPECT_EQ(report["ResouceType"].asInt(), 1);
    EXPECT_EQ(report["Level"].asInt(), table::map_resource_data::get(point.nID).mapres_lv());
    EXPECT_EQ(report["Gain"].asInt(), planned);
    world->handle(*account, CSRMapResDetailReq{.nPos = point.nPos});
    // The point keeps its loss after the fleet has left, and the next gatherer finds only the
    // rest.
    EXPECT_EQ(take<SCRMapResDetailResp>().at(0).stInfo.nResLeft, detail.nResBegin - planned);
}

TEST_F(MarchesTest, AFleetThatCannotGoIsRefused) {
    const RMap_Res& point = freePoint(1);
    int atHome = 0;
    // Asked from the world, because the refusal below needs a count just one above what is really
    // there.
    world->act(*account, [&](Player& player) { atHome = player.force(shipType()).nAlive; });
    // Expects exactly one error and no new troop. The cases run one after another on the same
    // account, so a refused order must leave nothing behind that could change the next case.
    const auto refuse = [&](CSTroopGoOutReq request, const char* why) {
        sent.clear();
        world->handle(*account, request);
        EXPECT_EQ(take<SCErrorMsg>().size(), 1u) << why;
        EXPECT_TRUE(take<SCPushAddTroop>().empty()) << why;
    };
    refuse(order(point.nPos, TroopOutType_Res, atHome + 1), "more ships than at home");
    refuse(order(point.nPos, TroopOutType_Res, 0), "no ships");
    refuse(order(point.nPos, TroopOutType_Mon), "an alien where there is a point");
    refuse(order(home + 3, TroopOutType_Res), "a point where there is none");
    basic().nFMUnitLimit = 50;
    refuse(order(point.nPos, TroopOutType_Res, 60), "more than one fleet may hold");
    // Raised again, so that the cases after it are not refused for the fleet's size.
    basic().nFMUnitLimit = 100000;
    const auto [alien, level] = roamingAlien();
    // With an alien of level 5 the highest kill is set to 3. One level above the highest is still
    // allowed, as the alien fight shows, so this is the nearest case that must fail.
    basic().nMaxLevelMonsterKilled = level - 2;
    refuse(order(alien.nPos, TroopOutType_Mon), "an alien two levels above the highest killed");
    // The level is put right first, so that only the energy is left as a reason. The 4 is one
    // short of the 5 that such a fight costs.
    basic().nMaxLevelMonsterKilled = level;
    basic().nTili = 4;
    refuse(order(alien.nPos, TroopOutType_Mon), "too little energy");
    // The same kind of order to the point as before, now with no fleet slots at all.
    basic().nTroopOutNum = 0;
    refuse(order(point.nPos, TroopOutType_Res), "no free slot");
    EXPECT_TRUE(account->user.stData.stTroop.vTroop.empty());
}

TEST_F(MarchesTest, OnlyAnAlliancesMembersHuntTheRunningPhasesMonstersWhateverTheirLevel) {
    // The hunt's second phase runs: its family stands where the kingdom's event monsters were seeded, some way out.
    std::optional<RMap_Monster> monster;
    // Opens the map at up to nine places in a grid of three by three, 30 tiles apart: step 0 is 30
    // left and 30 up in coordinates, step 4 the base itself, step 5 30 along x. It stops once a
    // monster is found.
    const Tile base = utils::getPos(home);
    for (int step = 0; step < 9 && !monster; ++step) {
        const Tile at{base.x + (step % 3 - 1) * 30, base.y + (step / 3 - 1) * 30};
        world->handle(*account, CSLoadRMapReq{.nPos = at.id()});
        // The list isn't cleared between steps, so earlier answers are searched again. That does
        // no harm, as the loop goes on only while they held no such monster.
        for (const auto& answer : take<SCLoadRMapResp>())
            for (const RMap_Monster& alien : answer.stInfo.vMons)
                if (const auto* row = table::map_monster_map_monster::find(alien.nID);
                    row && row->map_monster_type() == rules::kEventMonsterType)
                    monster = alien;
    }
    world->handle(*account, CSLeaveRMap{.nOk = 1});
    ASSERT_TRUE(monster.has_value());
    // The last digit is dropped, so ids from 30010 to 30019 pass as one family.
    EXPECT_EQ(monster->nID / 10, 3001);
    const auto cost = rules::eventMonsterCost(table::map_monster_map_monster::get(monster->nID).map_monsterlv());
    basic().nTili = 200;
    // With no kill on record an ordinary alien of a higher level would be refused. The order that
    // succeeds below shows that event monsters are free of that rule.
    basic().nMaxLevelMonsterKilled = 0;
    CSTroopGoOutReq boosted = order(monster->nPos, TroopOutType_Mon);
    boosted.n5Tili = 1;
    sent.clear();
    world->handle(*account, boosted);
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u) << "without an alliance";
    // A refused order must not cost energy.
    EXPECT_EQ(basic().nTili, 200);

    // The very same order goes through once the player has an alliance, so the lack of one was the
    // reason for the refusal.
    basic().nGangID = 7;
    const Troop troop = send(boosted);
    EXPECT_EQ(basic().nTili, 200 - cost.boosted);
    pass(Seconds(troop.nAllTime));
    // The outcome isn't fixed here, so the checks below follow it: a lost fight takes no health.
    const bool isWon = take<SCPushBatRelt>().at(0).stInfo.nWin == 1;
    const Json report = onlyMail(EMAIL_TYPE_FIGHT);
    EXPECT_EQ(report["subType"].asInt(), kEventMonsterSubType);
    EXPECT_EQ(report["id"].asInt(), monster->nID);
    EXPECT_EQ(report["attackedNums"].asInt(), 1);
    // Damage can't exceed the health that is left: 30 against a monster at 20 percent takes 20 and
    // leaves 0. The int{} gives std::min two arguments of one type.
    const int taken = isWon ? std::min(rules::eventMonsterDamage(cost.factor, true, 0), int{monster->nHpPct}) : 0;
    EXPECT_EQ(report["lostHpRatio"].asInt(), taken);
    EXPECT_EQ(report["leftHp"].asInt(), monster->nHpPct - taken);
}

TEST_F(MarchesTest, AnAlienFightEndsAtArrivalAndTheLootComesHome) {
    const auto [alien, level] = roamingAlien();
    // The next level up may be fought.
    basic().nMaxLevelMonsterKilled = level - 1;
    const int energy = basic().nTili;
    const Troop troop = send(order(alien.nPos, TroopOutType_Mon));
    EXPECT_EQ(basic().nTili, energy - 5);
    sent.clear();
    // The first fleet is still flying and this order is the same but for the time, so the march
    // already under way to that alien is what forbids it.
    world->handle(*account, order(alien.nPos, TroopOutType_Mon));
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u) << "one fleet on its way is enough";

    pass(Seconds(troop.nAllTime));
    const auto results = take<SCPushBatRelt>();
    ASSERT_EQ(results.size(), 1u);
    const BtResutInfo result = results[0].stInfo;
    EXPECT_EQ(result.nLnID, troop.nLineID);
    EXPECT_EQ(result.nWin, 1);
    // The record rises from one below to the alien's own level, which opens the level above it.
    EXPECT_EQ(basic().nMaxLevelMonsterKilled, level);
    constexpr int kHuntMission = 16;
    EXPECT_EQ(itemChange(DAILY_TASK_TASK_NUMS_CHANGE, kHuntMission), 1u);
    // Its report comes at once: a first kill, no ships lost, and what the fleet will bring.
    const Json report = onlyMail(EMAIL_TYPE_MonsterReport);
    EXPECT_EQ((Tile{report["x"].asInt(), report["y"].asInt()}), utils::getPos(alien.nPos));
    EXPECT_EQ(report["MonsterID"].asInt(), alien.nID);
    EXPECT_EQ(report["Level"].asInt(), level);
    EXPECT_EQ(report["Win"].asInt(), 1);
    EXPECT_EQ(report["isFirstKill"].asInt(), 1);
    EXPECT_EQ(report["Damage"].asInt(), 0);
    EXPECT_EQ(report["Alive"].asInt(), 100);
    const Json drops = report["dropGroup"]["vItems"];
    ASSERT_FALSE(drops.items().empty());
    EXPECT_EQ(report["dropGroup"]["nCnt"].asInt(), static_cast<int>(drops.items().size()));
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_BACK);
    // The troop counts down the same span that the battle result announces, from the arrival until
    // it is home.
    EXPECT_EQ(lastChange(TROOP_CHANGE_AllTime), result.nRetTime);
    // The alien stays until its battle is over.
    EXPECT_TRUE(take<SCRMapDelete>().empty());
    const int64_t crystal = account->user.stData.stResouce.vRes.at(GAME_RESOURCE_TYPE_CRYSTAL).nValue;
    // nRetTime covers the battle and the flight home, and the flight takes as long as the way out.
    // With 70 and 60 seconds the battle ends after 10, and the remaining 60 are passed below.
    pass(Seconds(result.nRetTime - troop.nAllTime));
    const auto gone = take<SCRMapDelete>();
    ASSERT_FALSE(gone.empty());
    // A removed alien is named by its tile, while a removed line is named by its line id.
    EXPECT_EQ(gone[0].vMon.at(0).nDelID, alien.nPos);
    pass(Seconds(troop.nAllTime));
    EXPECT_EQ(lastChange(TROOP_CHANGE_DEL), 0);
    EXPECT_GT(account->user.stData.stResouce.vRes.at(GAME_RESOURCE_TYPE_CRYSTAL).nValue +
                  account->user.stData.stResouce.vRes.at(GAME_RESOURCE_TYPE_ELEC).nValue,
              crystal);
}

TEST_F(MarchesTest, ARecallOrASpeedUpSendsTheFleetOnUnderANewLine) {
    const RMap_Res& point = freePoint(1);
    const Troop troop = send(order(point.nPos, TroopOutType_Res));
    pass(Seconds(troop.nAllTime / 2));
    // Half the time left, for one of the player's items.
    const int speedUps = [&] {
        int count = 0;
        world->act(*account, [&](Player& player) { count = player.countOf(12112); });
        return count;
    }();
    // The march is picked by its line id; the troop and rally ids are set to -1.
    world->handle(*account,
                  CSTroopSpeedToolReq{.nLineID = troop.nLineID, .nTpID = -1, .nRallyID = -1, .nExlID = 12112});
    EXPECT_EQ(take<SCTroopSpeedToolResp>().size(), 1u);
    EXPECT_EQ(take<SCRMapDelete>().at(0).vLine.at(0).nDelID, troop.nLineID);
    const RMap_Line faster = take<SCLoadRMapResp>().at(0).stInfo.vLine.at(0);
    // Written this way because whole-number halves round down. Of 9 seconds 4 have passed and 5
    // are left; the item takes off 2 and 3 remain. A march never drops below one second.
    const int left = troop.nAllTime - troop.nAllTime / 2;
    EXPECT_EQ(faster.nAllTime - faster.nCurTime, std::max(1, left - left / 2));
    EXPECT_EQ(faster.nPos2, point.nPos);
    EXPECT_EQ(lastChange(TROOP_CHANGE_LineID), faster.nID);
    int now = 0;
    world->act(*account, [&](Player& player) { now = player.countOf(12112); });
    EXPECT_EQ(now, speedUps - 1);

    // Turned back with the recall item: home from where it is, in the time it has flown.
    sent.clear();
    // The speed-up has replaced the line, so the recall must use the new id; the old one is gone
    // from the map.
    world->handle(*account, CSTroopCallBackReq{.nType = 1, .nID = faster.nID});
    EXPECT_EQ(take<SCTroopCallBackResp>().size(), 1u);
    const RMap_Line back = take<SCLoadRMapResp>().at(0).stInfo.vLine.at(0);
    EXPECT_NE(back.nID, faster.nID);
    EXPECT_EQ(back.nPos2, home);
    // The way back takes the time already counted on the hastened line, not that of the whole way
    // out.
    EXPECT_EQ(back.nAllTime, faster.nCurTime);
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_BACK);

    // Hastened on its way home: the rest of the way under a new line, and the old line goes, so that no second fleet
    // flies on at the old pace.
    sent.clear();
    world->handle(*account, CSTroopSpeedToolReq{.nLineID = back.nID, .nTpID = -1, .nRallyID = -1, .nExlID = 12112});
    EXPECT_EQ(take<SCTroopSpeedToolResp>().size(), 1u);
    const auto gone = take<SCRMapDelete>();
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].vLine.at(0).nDelID, back.nID);
    const RMap_Line hastened = take<SCLoadRMapResp>().at(0).stInfo.vLine.at(0);
    // No time has passed since the turn, so the item halves the whole way back.
    EXPECT_EQ(hastened.nAllTime, std::max(1, back.nAllTime - back.nAllTime / 2));
    EXPECT_EQ(hastened.nPos2, home);
    EXPECT_EQ(lastChange(TROOP_CHANGE_LineID), hastened.nID);

    // A fleet on its way home can't be turned again.
    sent.clear();
    world->handle(*account, CSTroopCallBackReq{.nType = 1, .nID = hastened.nID});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
    pass(Seconds(hastened.nAllTime));
    EXPECT_EQ(lastChange(TROOP_CHANGE_DEL), 0);
}

TEST_F(MarchesTest, AScoutIsAnOwnTroopThatSendsItsReportByMailAndFliesBack) {
    // Picks a base that isn't the player's: the second if the first is his own, else the first.
    // at() throws if the map showed no base at all.
    const RMap_Ship& base = area.vShip.at(area.vShip.size() > 1 && area.vShip[0].nPos == home ? 1 : 0);
    world->handle(*account, CSDetectTimeReq{.nPos = base.nPos});
    const int seconds = take<SCDetectTimeResp>().at(0).nTime;
    sent.clear();
    world->handle(*account, CSDetectReq{.nTargetPos = base.nPos});
    EXPECT_EQ(take<SCDetectResp>().size(), 1u);
    const RMap_Line line = take<SCLoadRMapResp>().at(0).stInfo.vLine.at(0);
    // The time told beforehand and the time of the real flight must agree, since the client shows
    // the first before the scout is sent.
    EXPECT_EQ(line.nAllTime, seconds);
    EXPECT_EQ(line.nTpFlag, LINE_TROOPFLAG_WAYOUT + LINE_TROOPFLAG_1);
    // Its ship is the player's: the troop names its line.
    const Troop troop = take<SCPushAddTroop>().at(0).stTroop;
    EXPECT_EQ(troop.nLineID, line.nID);
    EXPECT_EQ(troop.nState, TROOP_STATE_MOVE);
    EXPECT_EQ(troop.nTargetPos, base.nPos);
    sent.clear();
    // A line id of -1 asks by troop instead, and the answer names the line that the troop flies
    // under.
    world->handle(*account, CSLineDetailReq{.nLnID = -1, .nTpID = troop.nID});
    EXPECT_EQ(take<SCLineDetailResp>().at(0).nLnID, line.nID);

    pass(Seconds(seconds));
    const auto reports = take<SCDetectEMail>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text.playerName, base.sName);
    EXPECT_EQ(utils::getPos(base.nPos), (Tile{reports[0].text.x, reports[0].text.y}));
    EXPECT_FALSE(reports[0].text.vforces.vForces.at(0).vTeam.empty());
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_BACK);
    const RMap_Line back = take<SCLoadRMapResp>().at(0).stInfo.vLine.at(0);
    EXPECT_EQ(back.nPos1, base.nPos);
    EXPECT_EQ(back.nTpFlag, LINE_TROOPFLAG_1);
    // The way back is as long as the way out, so the same number of seconds brings the scout home
    // below.
    EXPECT_EQ(back.nAllTime, seconds);

    pass(Seconds(seconds));
    EXPECT_EQ(lastChange(TROOP_CHANGE_DEL), 0);
    EXPECT_TRUE(account->user.stData.stTroop.vTroop.empty());
}

TEST_F(MarchesTest, ATroopNamesItsLineAndNeighboursAnswerForThemselves) {
    const Troop troop = send(order(freePoint(1).nPos, TroopOutType_Res));
    sent.clear();
    world->handle(*account, CSLineDetailReq{.nLnID = -1, .nTpID = troop.nID});
    EXPECT_EQ(take<SCLineDetailResp>().at(0).nLnID, troop.nLineID);

    const RMap_Ship& base = area.vShip.at(area.vShip.size() > 1 && area.vShip[0].nPos == home ? 1 : 0);
    world->handle(*account, CSCheckCommanderInfoReq{.pid = base.nID, .nResPos = base.nPos});
    EXPECT_EQ(take<SCOtherCommanderInfoResp>().at(0).strName, base.sName);

    // A salute once a day.
    world->handle(*account, CSMobaiReq{.nExcelID = 1});
    EXPECT_EQ(take<SCMobaiResp>().size(), 1u);
    sent.clear();
    world->handle(*account, CSMobaiReq{.nExcelID = 1});
    EXPECT_EQ(take<SCErrorMsg>().size(), 1u);
    // Only the clock moves, with no tick: the new day has to be noticed when the request is
    // handled.
    clock.advance(24h);
    sent.clear();
    world->handle(*account, CSMobaiReq{.nExcelID = 1});
    EXPECT_EQ(take<SCMobaiResp>().size(), 1u);

    // The room of an ally's base; a stranger's is not told.
    world->handle(*account, CSYuanJunInfoReq{.nPid = basic().pid});
    EXPECT_EQ(take<SCYuanJunInfoResp>().at(0).nMax, basic().nYuanjunMax);
    sent.clear();
    world->handle(*account, CSYuanJunInfoReq{.nPid = base.nID});
    // Allies share an alliance id above zero. Two commanders with 0 have equal ids but no
    // alliance, so the stranger's answer, one error, is due for them too.
    EXPECT_EQ(take<SCErrorMsg>().size(), base.nGangID == basic().nGangID && basic().nGangID > 0 ? 0u : 1u);
}

TEST_F(MarchesTest, AWonFightAgainstABaseBringsItsPlunderHome) {
    const RMap_Ship& base = unshieldedBase();
    // A reference to the live stores, so later reads show the current amounts, while the two
    // numbers below are copies from before the raid.
    const auto& stores = account->user.stData.stResouce.vRes;
    const int64_t crystal = stores.at(GAME_RESOURCE_TYPE_CRYSTAL).nValue;
    const int64_t gas = stores.at(GAME_RESOURCE_TYPE_GAS).nValue;
    const Troop troop = send(order(base.nPos, TroopOutType_Player, 1000));
    pass(Seconds(troop.nAllTime));
    ASSERT_EQ(take<SCPushBatRelt>().at(0).stInfo.nWin, 1);
    // Nothing comes before the fleet is home.
    EXPECT_EQ(stores.at(GAME_RESOURCE_TYPE_CRYSTAL).nValue, crystal);
    // The result has told the troop its time home, battle included, so the argument is read from
    // the list before pass() clears it.
    pass(Seconds(*lastChange(TROOP_CHANGE_AllTime)));
    pass(1s);
    EXPECT_TRUE(account->user.stData.stTroop.vTroop.empty());
    // Each store gives its share, and together no more than half of what the fleet carries.
    const int64_t crystalTaken = stores.at(GAME_RESOURCE_TYPE_CRYSTAL).nValue - crystal;
    const int64_t gasTaken = stores.at(GAME_RESOURCE_TYPE_GAS).nValue - gas;
    EXPECT_GT(crystalTaken, 0);
    EXPECT_GT(gasTaken, 0);
    // The limit is by weight, not by number of units: amounts are multiplied by their resource's
    // weight before they are compared. Could the fleet carry 10,000, the plunder may weigh 5,000
    // at most.
    const double carried = 1000 * rules::shipLoad(ship().ResWeight(), basic().nResWeightPara);
    EXPECT_LE(crystalTaken * rules::resourceWeight(GAME_RESOURCE_TYPE_CRYSTAL) +
                  gasTaken * rules::resourceWeight(GAME_RESOURCE_TYPE_GAS),
              carried / 2);
}

TEST_F(MarchesTest, ALedRallyWaitsFliesOutFightsAndItsFleetComesHome) {
    const RMap_Ship& base = unshieldedBase();
    basic().nGangID = 7;
    world->handle(*account,
                  CSRallyReq{.nMinuteType = 1, .nTargetPos = base.nPos, .stFM = {.vTroop = {{shipType(), 1000}}}});
    ASSERT_TRUE(take<SCErrorMsg>().empty());
    const auto added = take<SCPushAddTroop>();
    ASSERT_EQ(added.size(), 1u);
    const Troop troop = added[0].stTroop;
    // The troop exists from the moment the rally is called, though it flies only after the wait.
    // It keeps its id through all states, so the rally's first unit can name it.
    EXPECT_EQ(troop.nState, TROOP_STATE_RallyWaiting);
    const BattleIngRallyItem rally = take<SCBatIngListResp>().at(0).stInfo.vRally.at(0);
    EXPECT_EQ(rally.stDef.strName, base.sName);
    // The base's owner in his own portrait, as the battle report shows him, and not a raider's.
    EXPECT_EQ(rally.stDef.stIcon.pid, base.nID);
    EXPECT_EQ(rally.stDef.stIcon.nType, ICON_TYPE_System);
    EXPECT_EQ(rally.stAttk.vUnit.at(0).nTpID, troop.nID);

    // Five minutes on it sets out, the troop flying under a line of its own.
    pass(300s);
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_MOVE);
    // A missing change counts as 0 and fails here, as the troop needs a real line id to be drawn
    // and hastened.
    EXPECT_GT(lastChange(TROOP_CHANGE_LineID).value_or(0), 0);
    const auto line = take<SCLoadRMapResp>();
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].stInfo.vLine.at(0).nPos1, home);
    EXPECT_EQ(line[0].stInfo.vLine.at(0).nPos2, base.nPos);

    // A speed-up brings the rally's landing forward with its fleet.
    pass(20s);
    world->handle(*account,
                  CSTroopSpeedToolReq{.nLineID = line[0].stInfo.vLine.at(0).nID, .nRallyID = -1, .nExlID = 12111});
    ASSERT_TRUE(take<SCErrorMsg>().empty());
    // The time still to fly: the troop's new total less what is already behind it.
    const int left = *lastChange(TROOP_CHANGE_AllTime) - *lastChange(TROOP_CHANGE_CurTime);
    EXPECT_LT(left, 100);
    // The rally has a countdown of its own beside the troop's, and its item is looked up by the
    // rally's id. The last one sent counts.
    std::optional<uint32_t> landing;
    for (const auto& change : take<SCPlayerInfoChange>())
        for (const auto& item : change.vItems)
            if (item.nType == BattleRallyCDEndTime && item.nID == static_cast<uint32_t>(rally._id))
                landing = item.nChangeTo;
    // The item holds a point in time and not a span: the clock began at 1,700,000,000 and 320
    // seconds have passed, so with 60 left it would be 1,700,000,380.
    EXPECT_EQ(landing, static_cast<uint32_t>(clock.wall().count()) + left);

    pass(Seconds(left));
    const BtResutInfo result = take<SCPushBatRelt>().at(0).stInfo;
    EXPECT_EQ(result.nWin, 1);
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_BACK);
    // Home at its own ships' pace, not the rally's: as long as they take from the base to the target, after the fight.
    using namespace mapConfig;
    const auto fought = battle2ndMoveWaitTime + canResumeBattleTime + all_back_time;
    // Flight and fight are rounded apart and then added: 2.5 and 1.5 seconds give 3 and 2, so 5,
    // where rounding their sum would give 4.
    EXPECT_EQ(result.nRetTime,
              std::lround(rules::marchDistance(base.nPos, home) / static_cast<double>(ship().MoveSpeed())) +
                  std::lround(fought.count()));
    pass(Seconds(*lastChange(TROOP_CHANGE_AllTime)));
    pass(1s);
    EXPECT_TRUE(account->user.stData.stTroop.vTroop.empty());
}

TEST_F(MarchesTest, ExplorersComeHomeWhenTheirWormholeCloses) {
    // The nearest seeded wormhole, whose time to close the kingdom has drawn.
    std::optional<RMap_Res> found;
    // Walks the kingdom's points and keeps the nearest of type 5. The point is copied into found,
    // so it can be used after the visit has ended; of two equally near, the first stays.
    world->act(*account, [&](Player& player) {
        visitKingdom(
            player, {.point = [&](const RMap_Res& point) {
                const auto* row = table::map_resource_data::find(point.nID);
                if (row && row->mapres_type() == 5 &&
                    (!found || rules::marchDistance(home, point.nPos) < rules::marchDistance(home, found->nPos)))
                    found = point;
            }});
    });
    ASSERT_TRUE(found.has_value());
    const RMap_Res hole = *found;
    sent.clear();
    CSTroopGoOutReq request = order(hole.nPos, TroopOutType_Res);
    request.nYijiTimeType = 4;
    const Troop troop = send(request);
    pass(Seconds(troop.nAllTime));
    ASSERT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_MINE);
    // The chosen time type stands for eight hours, 28,800 seconds, which is how long the troop
    // would stay if nothing cut it short.
    ASSERT_EQ(lastChange(TROOP_CHANGE_AllTime), 8 * 3600);
    // With the map open the kingdom lives on, and the wormhole closes long before the exploration's eight hours.
    world->handle(*account, CSLoadRMapReq{.nPos = hole.nPos});
    pass(1h);
    // Not pass(), which would clear the list: the wormhole may close in the tick of the hour or in
    // this one, and the fleet's turn must be found in either case.
    clock.advance(1s);
    world->tick();
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_BACK);
    // Adds up the stacks' counts and not the number of stacks, so a find that only makes a stack
    // larger would show as well.
    const auto itemsInBag = [&] {
        int64_t count = 0;
        for (const itemData& stack : account->user.stItem.vItems)
            count += stack.nCnt;
        return count;
    };
    const int64_t items = itemsInBag();
    pass(Seconds(troop.nAllTime));
    EXPECT_TRUE(account->user.stData.stTroop.vTroop.empty());
    EXPECT_EQ(itemsInBag(), items) << "nothing found in so short a time";
}

TEST_F(MarchesTest, AGathererTakesItsPointWhileThePlayerVisitsAnotherKingdom) {
    const RMap_Res& point = freePoint(1);
    const Troop troop = send(order(point.nPos, TroopOutType_Res));
    // The visit starts while the fleet is still flying, so the arrival falls in a time when
    // another kingdom's map is the open one.
    world->handle(*account, CSEnterServerReq{.nID = 2});
    world->handle(*account, CSLoadRMapReq{.nPos = Tile{500, 500}.id()});
    pass(Seconds(troop.nAllTime));
    EXPECT_EQ(lastChange(TROOP_CHANGE_STATE), TROOP_STATE_MINE);
    // The other kingdom's map hears nothing of it.
    for (const SCLoadRMapResp& answer : take<SCLoadRMapResp>()) {
        // Holds for whatever map answers came with the arrival, even none. The next check sees to
        // it that no point appears under the player's name.
        EXPECT_EQ(answer.stSrv.nSrvID, 2);
        for (const RMap_Res& shown : answer.stInfo.vRes)
            EXPECT_NE(shown.sName, basic().strName);
    }
    // Back home, the point is his.
    world->handle(*account, CSEnterServerReq{.nID = 1});
    world->handle(*account, CSRMapResDetailReq{.nPos = point.nPos});
    // Time left on the point proves that the gathering began at home, though the player wasn't
    // looking.
    EXPECT_GT(take<SCRMapResDetailResp>().at(0).stInfo.nTimeLeft, 0);
}

TEST_F(MarchesTest, ATroopThatNoMarchFliesAfterARestartIsHomeAtTheNextLogin) {
    const Troop troop = send(order(freePoint(1).nPos, TroopOutType_Res));
    // The account's notes list the ids of the troops that marches fly, which is what the login
    // compares with the troops on record.
    EXPECT_EQ(account->notes["marchingTroops"].size(), 1u);
    // As the saved account holds it after a restart: listed as out, with no march to bring it home.
    Troop stranded = troop;
    stranded.nID = troop.nID + 1;
    account->user.stData.stTroop.vTroop.push_back(stranded);
    // The list is taken out, extended and put back with set(), so that the notes really hold the
    // stranded id.
    Json listed = account->notes["marchingTroops"];
    listed.push(Json(stranded.nID));
    account->notes.set("marchingTroops", std::move(listed));
    // A troop that some other way put out, and that no march was said to fly, stays.
    Troop kept = troop;
    kept.nID = troop.nID + 2;
    account->user.stData.stTroop.vTroop.push_back(kept);
    // Of the three troops, the first is listed and has a march, the second is listed without one,
    // and the third isn't listed. Only the second may be removed.
    world->logIn(*account);
    std::vector<int> ids;
    for (const Troop& left : account->user.stData.stTroop.vTroop)
        ids.push_back(left.nID);
    EXPECT_THAT(ids, testing::ElementsAre(troop.nID, kept.nID));
    // The login tidies the notes as well: the stranded id goes and the flying troop's stays.
    EXPECT_EQ(account->notes["marchingTroops"].size(), 1u);
}

} // namespace
} // namespace brim::server
