#include <gmock/gmock.h>

#include "app/util/tiles.h"
#include "protocol/battle.h"
#include "protocol/connection.h"
#include "protocol/mail.h"
#include "protocol/map.h"
#include "protocol/march.h"
#include "tables/map_monster_map_monster.h"
#include "tables/ship_ship.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

// Adds up one column of a formation's rows, chosen by a pointer to member such as t, l, k or s.
// Rows with the two ids below are left out: t values of 600 and 400 beside a row with id 90000019
// give 1000, whatever that row holds.
int shipsIn(const FightFormation& formation, int FightFormationUnit::*field) {
    int ships = 0;
    for (const FightFormationUnit& unit : formation.vFormationUnit)
        if (unit.id != 90000009 && unit.id != 90000019)
            ships += unit.*field;
    return ships;
}

// Takes its sum from shipsIn for each formation, so the same two ids are left out here.
int sumOf(const AllFightFormations& all, int FightFormationUnit::*field) {
    int ships = 0;
    for (const FightFormation& formation : all.vFormation)
        ships += shipsIn(formation, field);
    return ships;
}

/// The battle reports that the stand-in sends by mail after fights at bases: the player's attacks, alone or in a
/// rally, and the attacks on his own base.
class BattleReportsTest : public ServerFixture {
protected:
    // Looks at the map around the player's base once and keeps the first base and the first type 1
    // alien that suit the tests. Either may be missing, which is why a test asserts target or
    // roaming before it uses it. The tens digit of nStatus is the shield: 1 gives 1 / 10 = 0 and
    // may be fought, 11 gives 1 and is passed over.
    BattleReportsTest() : ServerFixture("battle-reports") {
        server.world().handle(*account, CSLoadRMapReq{.nPos = basic().nBasePos});
        for (const auto& answer : received<SCLoadRMapResp>()) {
            for (const RMap_Ship& base : answer.stInfo.vShip)
                // A base with its shield up is not fought.
                if (base.nPos != basic().nBasePos && base.nStatus / 10 == 0 && !target)
                    target = base;
            for (const RMap_Monster& alien : answer.stInfo.vMons)
                if (const auto* row = table::map_monster_map_monster::find(alien.nID);
                    row && row->map_monster_type() == 1 && !roaming)
                    roaming = alien;
        }
        server.world().handle(*account, CSLeaveRMap{.nOk = 1});
        // A test starts with an empty list, so the map's answers cannot be taken for its own.
        sent.clear();
    }

    PlayerData& data() { return account->user.stData; }

    // The clock jumps the whole way and the world ticks once, so the world meets everything that
    // fell due in between in a single tick.
    void pass(Seconds time) {
        clock.advance(time);
        server.world().tick();
    }

    /// The one battle report that has come since the last look.
    CFightResultInfo onlyReport() {
        // The reports are copied out before the clear, so a report is handed out once and the next
        // call counts only what came after it.
        const auto reports = received<SCFightResultEMail>();
        sent.clear();
        if (reports.size() != 1)
            throw std::runtime_error(fmt::format("{} battle reports came", reports.size()));
        // A wrong count throws, because a fatal gtest assertion can stand only in a function that
        // returns void.
        EXPECT_EQ(reports[0].nType, EMAIL_TYPE_FIGHT);
        return reports[0].text;
    }

    // A type without a row in the player's force counts as 0 ships.
    int alive(int type) {
        for (const ForceUnit& ships : data().stForce.vForce)
            if (ships.nExlID == type)
                return ships.nAlive;
        return 0;
    }

    // The resource kind is used as the index into vRes, not searched for as an id.
    int64_t stored(int kind) { return data().stResouce.vRes.at(kind).nValue; }

    /// The base on that tile as the map shows it now.
    RMap_Ship baseOnMap(int tileId) {
        // The map is asked afresh, because target keeps the state the base had when the fixture
        // was built. Clearing before the request leaves only its own answers to search.
        sent.clear();
        server.world().handle(*account, CSLoadRMapReq{.nPos = tileId});
        server.world().handle(*account, CSLeaveRMap{.nOk = 1});
        std::optional<RMap_Ship> found;
        for (const auto& answer : received<SCLoadRMapResp>())
            for (const RMap_Ship& base : answer.stInfo.vShip)
                if (base.nPos == tileId)
                    found = base;
        sent.clear();
        // A tile without a base gives a default RMap_Ship instead of an error.
        return found.value_or(RMap_Ship{});
    }

    CFightResultInfo onlyReportOfAWonAttack() {
        server.runCommand("map-battle win");
        attack(1000);
        const CFightResultInfo report = onlyReport();
        // The ten minutes bring the fleet home, so its return does not run into what the caller
        // does next.
        pass(10min);
        sent.clear();
        return report;
    }

    /// Sends the first ship type the player has plenty of against the target, and lets it land.
    void attack(int count) {
        // The type is simply the first row of vForce, whatever its count, so the caller sees to it
        // that this row has enough ships. The caller must also have asserted target, which is
        // dereferenced below.
        const int type = data().stForce.vForce.at(0).nExlID;
        sent.clear();
        server.world().handle(*account, CSTroopGoOutReq{.nTargetPos = target->nPos,
                                                        .nType = TroopOutType_Player,
                                                        .stFM = {.vTroop = {{type, count}}},
                                                        .nHero = 1});
        // A failed ASSERT leaves only this function. The caller goes on, and since no time was
        // passed it is onlyReport that then stops the test by throwing.
        ASSERT_TRUE(received<SCErrorMsg>().empty());
        const Troop troop = received<SCPushAddTroop>().at(0).stTroop;
        sent.clear();
        // The pushed troop tells its own flight time, so the clock stops at the landing, before
        // the fleet has flown home.
        pass(Seconds(troop.nAllTime));
    }

    std::optional<RMap_Ship> target;
    std::optional<RMap_Monster> roaming;
};

TEST_F(BattleReportsTest, AnAttackOnABaseIsReportedToTheAttackerWonOrLost) {
    ASSERT_TRUE(target);
    server.runCommand("map-still");
    // Three attacks of 1000 follow and the lost one costs 500, so the last one starts with 1000 -
    // 500 = 500 ships more than the player had before this line.
    data().stForce.vForce.at(0).nAlive += 1000;
    const int type = data().stForce.vForce.at(0).nExlID;
    int lostInFall = 0;
    // The won attack comes first: it sets the base on fire and fills lostInFall, which the check
    // after the loop needs. The lost attack in between takes no defence facilities, so it does not
    // disturb that check.
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "won" : "lost");
        server.runCommand(isWon ? "map-battle win" : "map-battle lose");
        // Taken before the fleet leaves. Ships that are out still count in nAlive, so after the
        // strike the number differs by the losses alone, although the fleet is not home yet.
        const int before = alive(type);
        attack(1000);
        const CFightResultInfo report = onlyReport();
        EXPECT_EQ(report.isWin, isWon ? 1 : 0);
        EXPECT_EQ(report.isDefense, 0);
        EXPECT_THAT(report.sBatUid, testing::StartsWith("B-2023-1114-"));
        EXPECT_EQ(report.mineInfo.name, basic().strName);
        EXPECT_EQ(report.mineInfo.nPos, basic().nBasePos);
        EXPECT_EQ(report.enemyInfo.name, target->sName);
        EXPECT_EQ(report.enemyInfo.nPos, target->nPos);
        EXPECT_LT(report.enemyInfo.stIcon.nType, 10);

        // The player's fleet, as it went and as it came out; the record's ships agree.
        ASSERT_EQ(report.battleDetail.vFormation.size(), 1u);
        const FightFormation& mine = report.battleDetail.vFormation[0];
        EXPECT_EQ(mine.name, basic().strName);
        EXPECT_EQ(shipsIn(mine, &FightFormationUnit::t), 1000);
        // A lost attack costs half the fleet: of 1000 ships sent, 500 are lost and 500 survive. A
        // won one costs nothing.
        EXPECT_EQ(report.mineInfo.lossNum, isWon ? 0 : 500);
        EXPECT_EQ(report.mineInfo.surviveNum, isWon ? 1000 : 500);
        EXPECT_EQ(alive(type), before - report.mineInfo.lossNum);
        // Lost power is reported as a negative number, so it is below zero just in the round that
        // loses ships.
        EXPECT_EQ(report.mineInfo.powerLoss < 0, !isWon);
        // Each side destroyed what the other lost, and its rows share out the kills.
        EXPECT_EQ(report.mineInfo.killNum, report.enemyInfo.lossNum);
        EXPECT_EQ(report.enemyInfo.killNum, report.mineInfo.lossNum);
        EXPECT_EQ(report.enemyInfo.lossNum > 0, isWon);
        int defenceKills = 0;
        // This loop counts every row, also the turret rows that shipsIn leaves out, because
        // turrets share in the kills. In the lost round the rows together must reach the 500 ships
        // the player lost.
        for (const FightFormationUnit& unit : report.defenseDetail.vFormation.at(0).vFormationUnit)
            defenceKills += unit.k;
        EXPECT_EQ(defenceKills, report.mineInfo.lossNum);
        EXPECT_EQ(sumOf(report.battleDetail, &FightFormationUnit::k), report.enemyInfo.lossNum);
        // The base's turrets stand in its formation with their levels.
        EXPECT_EQ(std::ranges::count_if(report.defenseDetail.vFormation.at(0).vFormationUnit,
                                        [](const FightFormationUnit& unit) { return unit.id == 90000019; }),
                  1);
        // The formation's total, the sum that its heading shows, counts the base's ships alone, not its turrets.
        int total = 0;
        // All rows are added here too. A turret row with a t above zero would push the total over
        // the ships that survived and were lost.
        for (const FightFormationUnit& unit : report.defenseDetail.vFormation.at(0).vFormationUnit)
            total += unit.t;
        EXPECT_EQ(total, report.enemyInfo.surviveNum + report.enemyInfo.lossNum);
        // The player's bonuses are filed under the other side's record, headed by his fleet's size.
        ASSERT_FALSE(report.enemyForcesAttr.vAttr.empty());
        // The two equal numbers are unrelated: here 1000 is the attribute's id, in the next line
        // it is the ships sent. Another count passed to attack would change only the second.
        EXPECT_EQ(report.enemyForcesAttr.vAttr[0].nExclID, 1000);
        EXPECT_EQ(report.enemyForcesAttr.vAttr[0].nValue, 1000);

        // A won fight lists what it took, which the fleet brings home.
        EXPECT_EQ(report.mineResInfo.vGainInfo.empty(), !isWon);
        // Read after the strike but before the flight home, while the loot is still aboard, so the
        // difference after the ten minutes is what the fleet delivered.
        const int64_t crystal = stored(GAME_RESOURCE_TYPE_CRYSTAL);
        pass(10min);
        if (isWon) {
            const auto& gains = report.mineResInfo.vGainInfo;
            // The gains are searched by resource id, as their order is not relied on. The
            // assertion below must come before taken is dereferenced.
            const auto taken = std::ranges::find(gains, GAME_RESOURCE_TYPE_CRYSTAL, &BattleSideGainInfo::id);
            ASSERT_NE(taken, gains.end());
            EXPECT_EQ(stored(GAME_RESOURCE_TYPE_CRYSTAL) - crystal, taken->plunderNum);
            EXPECT_GE(taken->bNum, taken->plunderNum);
        }
        // A base that falls loses half its defence facilities, burns, and is seen burning on the map.
        EXPECT_EQ(report.enemyInfo.lossTrapNum > 0, isWon);
        EXPECT_EQ(report.nBrTime > 0, isWon);
        // A fallen base keeps its maximum less a fifth, in whole numbers: 1003 gives 1003 - 200 =
        // 803, while 1003 * 4 / 5 would give 802. A base that held reports 0 here, not its full
        // defence.
        EXPECT_EQ(report.nCurDef, isWon ? report.nMaxDef - report.nMaxDef / 5 : 0);
        if (isWon) {
            // The ones digit of nStatus is the fire, beside the shield in the tens digit. It is
            // still set ten minutes after the strike.
            EXPECT_NE(baseOnMap(target->nPos).nStatus % 10, 0);
            lostInFall = report.enemyInfo.lossTrapNum;
        }
        EXPECT_TRUE(received<SCFightResultEMail>().empty()) << "a second report on the way home";
        sent.clear();
    }
    // The base that burns has half of them left to lose.
    EXPECT_GT(lostInFall, 1);
    // Say the base had 40 facilities: the first fall took 20, and of the 20 left the second takes
    // 10, within 20 / 2 + 1 = 11. Had the first loss not been kept, 20 would go again and the
    // check would fail. The 1 leaves room for odd counts.
    EXPECT_LE(onlyReportOfAWonAttack().enemyInfo.lossTrapNum, lostInFall / 2 + 1);
}

TEST_F(BattleReportsTest, ALostAlienFightReportsThePowerOfTheShipsLost) {
    ASSERT_TRUE(roaming);
    basic().nMaxLevelMonsterKilled = 99;
    const auto& ship = table::ship_ship::get(data().stForce.vForce.at(0).nExlID);
    server.runCommand("map-battle lose");
    server.world().handle(*account, CSTroopGoOutReq{.nTargetPos = roaming->nPos,
                                                    .nType = TroopOutType_Mon,
                                                    .stFM = {.vTroop = {{ship.id(), 100}}},
                                                    .nHero = 1});
    ASSERT_TRUE(received<SCErrorMsg>().empty());
    sent.clear();
    // This report comes as JSON text in an ordinary mail of the mail list, not as an
    // SCFightResultEMail, so onlyReport cannot fetch it.
    pass(5min);
    std::optional<Json> report;
    for (const auto& list : received<SCGetEmailListResp>())
        for (const EMail& mail : list.stList.vEmail)
            if (mail.nType == EMAIL_TYPE_MonsterReport)
                report = Json::parse(mail.text);
    ASSERT_TRUE(report);
    EXPECT_EQ((*report)["Damage"].asInt(), 50);
    // Pow is counted in thousandths and the lost power is negative: 50 ships of Pow 2400 give -50
    // * 2400 / 1000 = -120. Multiplying in 64 bits before dividing keeps both large numbers and
    // the part below 1000.
    EXPECT_EQ((*report)["Power"].asInt64(), -int64_t{50} * ship.Pow() / 1000);
}

TEST_F(BattleReportsTest, AnAttackOnThePlayersBaseIsReportedWithHisGuestsAndWhatItCost) {
    struct Case {
        const char* command;
        bool isHeld;
        size_t raiders;
    };
    server.runCommand("reinforce 3");
    // Reads the player's data anew at each call, so it can be compared before and after a raid.
    const auto traps = [&] {
        int count = 0;
        for (const TrapItem& each : data().stTrap.vTrap)
            count += each.nCnt;
        return count;
    };
    // Without facilities a fall would have none to take, and the loss expected below could not
    // occur.
    ASSERT_GT(traps(), 0);
    // The held raid must come first, since it leaves the guests whole. Both rounds expect 500
    // ships in the first guest's fleet, and after a fall only 250 of them are left.
    for (const Case& each : {Case{"incoming 60", true, 1}, Case{"incoming rally 60 fell", false, 3}}) {
        SCOPED_TRACE(each.command);
        const int type = data().stForce.vForce.at(0).nExlID;
        const int before = alive(type);
        const int64_t crystal = stored(GAME_RESOURCE_TYPE_CRYSTAL);
        const int trapsBefore = traps();
        server.runCommand(each.command);
        sent.clear();
        // A rally first gathers, then flies two minutes.
        pass(each.raiders > 1 ? 185s : 65s);
        const CFightResultInfo report = onlyReport();
        EXPECT_EQ(report.isDefense, 1);
        EXPECT_EQ(report.isWin, each.isHeld ? 1 : 0);
        EXPECT_EQ(report.mineInfo.nPos, basic().nBasePos);
        EXPECT_EQ(report.battleDetail.vFormation.size(), each.raiders);
        EXPECT_EQ(report.enemyInfo.name, report.battleDetail.vFormation.at(0).name);
        // The player's ships at home, then one fleet for each ally whose ships the base holds.
        const auto& defence = report.defenseDetail.vFormation;
        // The player's own fleet and the three that the reinforce command brought.
        ASSERT_EQ(defence.size(), 4u);
        EXPECT_EQ(defence[0].name, basic().strName);
        EXPECT_EQ(shipsIn(defence[1], &FightFormationUnit::t), 500);
        // The loss in the heading covers the guests' ships as well as the player's own, so it is
        // compared with all four fleets.
        EXPECT_EQ(report.mineInfo.lossNum, sumOf(report.defenseDetail, &FightFormationUnit::l));
        EXPECT_EQ(report.enemyInfo.lossNum, sumOf(report.battleDetail, &FightFormationUnit::l));
        EXPECT_EQ(report.enemyInfo.lossNum > 0, each.isHeld);
        const int lost = shipsIn(defence[0], &FightFormationUnit::l);
        const auto& units = defence[0].vFormationUnit;
        const auto own = std::ranges::find(units, type, &FightFormationUnit::id);
        ASSERT_NE(own, units.end());
        // Only the player's own row touches his force. What the guests lose is in the heading's
        // sum but not taken from him.
        EXPECT_EQ(alive(type), before - own->l);
        if (each.isHeld) {
            EXPECT_EQ(lost, 0);
            EXPECT_EQ(report.mineInfo.lossTrapNum, 0);
            EXPECT_EQ(traps(), trapsBefore);
            EXPECT_TRUE(report.mineResInfo.vGainInfo.empty());
            EXPECT_EQ(report.nBrTime, 0);
            // The rest of the loop concerns a base that fell.
            continue;
        }
        // A base that fell lost half its ships, its guests' and its defence facilities, and some of its stores, and it
        // burns.
        EXPECT_EQ(shipsIn(defence[1], &FightFormationUnit::l), 250);
        EXPECT_GT(report.mineInfo.lossTrapNum, 0);
        EXPECT_EQ(traps(), trapsBefore - report.mineInfo.lossTrapNum);
        const auto& losses = report.mineResInfo.vGainInfo;
        const auto taken = std::ranges::find(losses, GAME_RESOURCE_TYPE_CRYSTAL, &BattleSideGainInfo::id);
        ASSERT_NE(taken, losses.end());
        // In a defender's report the plundered amount is negative, whereas the attacker's is
        // positive. The change in the stores is negative too, so the next line compares them
        // without turning a sign. The loss is booked at the strike, with no flight to wait for.
        EXPECT_LT(taken->plunderNum, 0);
        EXPECT_EQ(stored(GAME_RESOURCE_TYPE_CRYSTAL) - crystal, taken->plunderNum);
        EXPECT_GT(report.nBrTime, 0);
        EXPECT_GT(data().stWallStatusInfo.nCDID, 0);
        // The report and the player's wall must tell the same story, as both are shown the state
        // after the fall.
        EXPECT_EQ(report.nCurDef, data().stWallStatusInfo.nDefValue);
        EXPECT_EQ(report.nMaxDef, data().stWallStatusInfo.nMaxDefValue);
        EXPECT_LT(report.nCurDef, report.nMaxDef);
    }
}

TEST_F(BattleReportsTest, AnotherPlayersMarchOnTheBaseIsReportedWhenItStrikes) {
    const Tile base = utils::getPos(basic().nBasePos);
    // The march starts 8 tiles over and 6 tiles back from the base. The doubled braces come out of
    // fmt::format as single ones, so the command receives a JSON object that names the marcher.
    server.runCommand(fmt::format(R"(map-march {},{} base fight {{"sName": "Kade"}})", base.x + 8, base.y - 6));
    sent.clear();
    pass(60s);
    const CFightResultInfo report = onlyReport();
    EXPECT_EQ(report.isDefense, 1);
    EXPECT_EQ(report.enemyInfo.name, "Kade");
    // The outer parentheses are needed: braces do not shield a comma from the preprocessor, which
    // would otherwise hand EXPECT_EQ too many arguments.
    EXPECT_EQ(report.enemyInfo.nPos, (Tile{base.x + 8, base.y - 6}.id()));
    EXPECT_EQ(report.mineInfo.nPos, basic().nBasePos);
}

TEST_F(BattleReportsTest, AReinforcementGoesOnlyWithinTheRoomOfTheAllysEmbassy) {
    server.runCommand("alliance-join 7 4");
    const int type = data().stForce.vForce.at(0).nExlID;
    // Ships and formation limit are both raised well above 1801, so neither can be what refuses
    // the fleets below.
    data().stForce.vForce.at(0).nAlive = 5000;
    basic().nFMUnitLimit = 5000;
    // Sends a fleet to the tile at an offset from the player's base and tells whether it was let
    // go. Tile numbers are x * 10000 + y, so an offset of 4 and 5 adds 40005, and -6 and -2 take
    // off 60002.
    const auto reinforce = [&](int dx, int dy, int ships) {
        sent.clear();
        server.world().handle(*account, CSTroopGoOutReq{.nTargetPos = basic().nBasePos + dx * 10000 + dy,
                                                        .nType = TroopOutType_GiveTroop,
                                                        .stFM = {.vTroop = {{type, ships}}}});
        return received<SCErrorMsg>().empty();
    };
    // The room left is 3000 - 1200 = 1800, so 1801 is one too many and 1800 just fits. The refused
    // fleets are tried first, because the accepted one uses up the room.
    EXPECT_FALSE(reinforce(4, 5, 1801)) << "Oren Vale's embassy holds 1,200 of its 3,000";
    EXPECT_FALSE(reinforce(-6, -2, 1)) << "Petra Quill has no embassy";
    EXPECT_TRUE(reinforce(4, 5, 1800));
}

TEST_F(BattleReportsTest, AFleetThatGuardsAnAllysBaseIsReportedWhenTheBaseIsStruck) {
    server.runCommand("alliance-join 7 4");
    // Oren Vale's base, beside the player's.
    const int ally = basic().nBasePos + 4 * 10000 + 5;
    const int type = data().stForce.vForce.at(0).nExlID;
    server.world().handle(*account, CSTroopGoOutReq{.nTargetPos = ally,
                                                    .nType = TroopOutType_GiveTroop,
                                                    .stFM = {.vTroop = {{type, 1000}}},
                                                    .nHero = 1});
    ASSERT_TRUE(received<SCErrorMsg>().empty());
    pass(10min);
    // The fleet must have arrived and gone on guard before the strike, otherwise it would have no
    // part in the fight.
    ASSERT_EQ(data().stTroop.vTroop.at(0).nState, TROOP_STATE_GangGivenOver);
    const int before = alive(type);
    server.runCommand("ally-attacked 30 fell");
    sent.clear();
    pass(31s);
    const CFightResultInfo report = onlyReport();
    EXPECT_EQ(report.isDefense, 1);
    EXPECT_EQ(report.isWin, 0);
    // The heading names the base that was struck, here the ally's, although the report goes to the
    // player whose fleet stood guard there.
    EXPECT_EQ(report.mineInfo.name, "Oren Vale");
    EXPECT_EQ(report.mineInfo.nPos, ally);
    const auto& guards = report.defenseDetail.vFormation;
    // The host's own fleet comes first, then the player's.
    ASSERT_EQ(guards.size(), 2u);
    EXPECT_EQ(guards[1].name, basic().strName);
    EXPECT_EQ(shipsIn(guards[1], &FightFormationUnit::l), 500);
    // The fleet stays on guard with what is left of it.
    EXPECT_EQ(data().stTroop.vTroop.at(0).stFM.vTroop.at(0).nCount, 500);
    // Ships on guard still count in nAlive, so the half lost from 1000 is missing there as well as
    // in the troop.
    EXPECT_EQ(alive(type), before - 500);
    // The command takes fell as the outcome but throws on a word it does not know, rather than
    // ignoring it.
    EXPECT_THROW(server.runCommand("ally-attacked 30 lost"), std::exception);
}

TEST_F(BattleReportsTest, ARallysReportHasAFleetForEachMember) {
    ASSERT_TRUE(target);
    server.runCommand("alliance-join 7 4");
    const int type = data().stForce.vForce.at(0).nExlID;
    server.world().handle(*account,
                          CSRallyReq{.nMinuteType = 1, .nTargetPos = target->nPos, .stFM = {.vTroop = {{type, 1000}}}});
    server.runCommand("ally-joins 2");
    sent.clear();
    // It gathers for five minutes, then flies.
    for (int second = 0; second < 600 && received<SCFightResultEMail>().empty(); second += 5)
        pass(5s);
    const CFightResultInfo report = onlyReport();
    EXPECT_EQ(report.isDefense, 0);
    EXPECT_EQ(report.mineInfo.name, basic().strName);
    EXPECT_EQ(report.mineInfo.gStName, "ORB");
    const auto& fleets = report.battleDetail.vFormation;
    // The player's fleet and the two allies that joined.
    ASSERT_EQ(fleets.size(), 3u);
    EXPECT_EQ(fleets[0].name, basic().strName);
    EXPECT_EQ(shipsIn(fleets[0], &FightFormationUnit::t), 1000);
    EXPECT_NE(fleets[1].name, fleets[2].name);
    // The heading's survivors are those of all three fleets, not the player's alone.
    EXPECT_EQ(report.mineInfo.surviveNum, sumOf(report.battleDetail, &FightFormationUnit::s));
    EXPECT_EQ(report.enemyInfo.name, target->sName);
    pass(10min);
    // Ten minutes later the player's fleet is home and his troop is gone from the list.
    EXPECT_TRUE(data().stTroop.vTroop.empty());
}

} // namespace
} // namespace brim::server
