/*
 * Sends alliance settings requests to the development server and compares the answers, the change
 * items and the player's credits with the expected rules. The fixture puts the player at the head
 * of an alliance with a known balance, and each test starts from that state. Messages are read
 * back per request, so a refusal seen after one request doesn't count for the next. Tests that
 * need a lower rank join the same alliance again by command before they ask.
 */
#include <gmock/gmock.h>

#include "protocol/alliance.h"
#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/json.h"
#include "tests/devserver/ServerFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The settings of the stand-in's alliances: who may change what, what it costs, and the change items that follow.
class AllianceSettingsTest : public ServerFixture {
protected:
    // Rank 5 and 5000 credits are the base of every sum below. The command sets the balance and
    // doesn't add to it, as the last lines of the priced test show with 100.
    AllianceSettingsTest() : ServerFixture("alliance-settings") {
        server.runCommand("alliance-join 1101 5");
        server.runCommand("have credits 5000");
    }

    int64_t credits() { return account->user.stData.stBasic.nRMB; }

    /// The text that a change item of that code sets, empty without one.
    std::string textChange(int code) const {
        // The first match in sending order wins. An item that sets an empty text looks the same as
        // no item at all.
        for (const auto& change : received<SCPlayerInfoChange>())
            for (const auto& item : change.vStrs)
                if (item.nType == code)
                    return item.sChangeTo;
        return {};
    }

    bool wasRefused() const { return !received<SCErrorMsg>().empty(); }

    // One request serves every kind of setting: texts travel in sNotice, while a badge travels as
    // a number in nValue with an empty text.
    void notice(int type, std::string text, int value = 0) {
        ask(CSGangMgrModifyNoticeReq{.sNotice = std::move(text), .nValue = value, .nType = type});
    }
};

TEST_F(AllianceSettingsTest, AnnouncementNeedsTheRankAndKeepsTheLimit) {
    notice(GangMgrModifyNotice_TYPE_Announcement, std::string(250, 'a'));
    ASSERT_EQ(received<SCGangMgrModifyNoticeResp>().size(), 1u);
    EXPECT_EQ(textChange(GALIANCE_DECLARE_CHANGE), std::string(250, 'a'));
    notice(GangMgrModifyNotice_TYPE_Announcement, std::string(251, 'a'));
    EXPECT_TRUE(wasRefused());
    server.runCommand("alliance-join 1101 3");
    // An empty text can't break the length limit, which leaves the rank as the reason for the
    // refusal.
    notice(GangMgrModifyNotice_TYPE_Announcement, "");
    EXPECT_TRUE(wasRefused()) << "R3 may not";
}

// A name costs 500 and must be free; a badge 1000; a tag is free once, then 200.
TEST_F(AllianceSettingsTest, PricedChangesPayAndSendTheirChangeItems) {
    notice(GangMgrModifyNotice_TYPE_GName, "Iron_Comets");
    EXPECT_EQ(textChange(GALIANCE_GANG_NAME_CHANGE), "Iron_Comets");
    EXPECT_EQ(credits(), 4500);
    // The alliance itself took this name a moment ago, so its own name counts as taken too.
    notice(GangMgrModifyNotice_TYPE_GName, "iron_comets");
    EXPECT_TRUE(wasRefused()) << "taken, whatever the case";
    notice(GangMgrModifyNotice_TYPE_GName, "Iron Comets");
    EXPECT_TRUE(wasRefused()) << "a blank";

    notice(GangMgrModifyNotice_TYPE_Emblem, "", 9);
    ASSERT_EQ(received<SCGangMgrModifyNoticeResp>().at(0).nType, GangMgrModifyNotice_TYPE_Emblem);
    EXPECT_EQ(credits(), 3500);
    notice(GangMgrModifyNotice_TYPE_Emblem, "", 99);
    EXPECT_TRUE(wasRefused()) << "no such badge";

    // The order matters: the first change is free and the second is charged, so 3500 credits stay
    // 3500 after IC1 and become 3300 after IC2.
    for (const auto& [tag, price] : {std::pair{"IC1", 0}, std::pair{"IC2", 200}}) {
        const int64_t before = credits();
        notice(GangMgrModifyNotice_TYPE_GNickname, tag);
        EXPECT_EQ(textChange(GALIANCE_SHORT_NAME_CHANGE), tag);
        EXPECT_EQ(before - credits(), price) << tag;
    }
    // The counter includes the free change, hence 2 after two accepted tags.
    ask(CSGetGangInfoReq{.nGangID = 1101});
    EXPECT_EQ(received<SCGetGangInfoResp>().at(0).info.nModifyShotNameNum, 2);
    // The three break the form in different ways: an underscore, two characters and four
    // characters.
    for (const char* tag : {"I_C", "IC", "ICEE"}) {
        notice(GangMgrModifyNotice_TYPE_GNickname, tag);
        EXPECT_TRUE(wasRefused()) << tag;
    }

    server.runCommand("have credits 100");
    notice(GangMgrModifyNotice_TYPE_Emblem, "", 3);
    EXPECT_TRUE(wasRefused()) << "too few credits";
    EXPECT_EQ(credits(), 100);
}

// The matrix: an officer (R4) may change the conditions and the language, not the name, tag, badge or titles.
TEST_F(AllianceSettingsTest, TheRightsMatrixDecides) {
    server.runCommand("alliance-join 1101 4");
    ask(CSModifyGangJoinConReq{.nFp = 5000, .nCommandLevel = 12, .bTurnOnJoinCond = 1, .nType = 2});
    ASSERT_EQ(received<SCModifyGangJoinConResp>().size(), 1u);
    ask(CSSetGangLagReq{.sLanguage = "de"});
    EXPECT_EQ(textChange(GALIANCE_LANGUAGE_CHANGE), "de");
    // "Abc" has the three characters that a tag needs, so its form isn't what gets the tag
    // refused.
    for (const int type : {GangMgrModifyNotice_TYPE_GName, GangMgrModifyNotice_TYPE_GNickname}) {
        notice(type, "Abc");
        EXPECT_TRUE(wasRefused()) << type;
    }
    notice(GangMgrModifyNotice_TYPE_Emblem, "", 3);
    EXPECT_TRUE(wasRefused());
    ask(CSModifyRNameReq{.grnames = {.vRame = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}}});
    EXPECT_TRUE(wasRefused());
    // Besides the refusals costing nothing, this shows that the conditions and the language are
    // free to change.
    EXPECT_EQ(credits(), 5000);
}

TEST_F(AllianceSettingsTest, ConditionsTitlesAndLanguageKeepTheirBounds) {
    // Pairs are level first, then power, the reverse of the request's fields. They step just
    // outside the limits: level 0 and 31, power 10,000,001 and -1.
    for (const auto& [level, power] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{1, 10'000'001}, std::pair{5, -1}}) {
        ask(CSModifyGangJoinConReq{.nFp = power, .nCommandLevel = level, .bTurnOnJoinCond = 1, .nType = 2});
        EXPECT_TRUE(wasRefused()) << level << " " << power;
    }
    // Both upper limits are themselves allowed.
    ask(CSModifyGangJoinConReq{.nFp = 10'000'000, .nCommandLevel = 30, .bTurnOnJoinCond = 0, .nType = 2});
    EXPECT_FALSE(wasRefused());

    ask(CSModifyRNameReq{.grnames = {.vRame = {{"Cadet"}, {"Pilot"}, {"Capt"}, {"Cmdr"}, {"Boss"}}}});
    ASSERT_EQ(received<SCModifyRNameResp>().size(), 1u);
    EXPECT_EQ(textChange(GALIANCE_RNAME_5_CHANGE), "Boss");
    ask(CSModifyRNameReq{.grnames = {.vRame = {{"a"}, {"b"}}}});
    EXPECT_TRUE(wasRefused()) << "five titles";
    ask(CSModifyRNameReq{.grnames = {.vRame = {{"Cadets!"}, {"b"}, {"c"}, {"d"}, {"e"}}}});
    EXPECT_TRUE(wasRefused()) << "seven characters";

    ask(CSSetGangLagReq{.sLanguage = "xx"});
    EXPECT_TRUE(wasRefused());
}

} // namespace
} // namespace brim::server
