#include <gmock/gmock.h>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "app/util/tiles.h"
#include "devserver/DevServer.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/json.h"
#include "protocol/map.h"
#include "protocol/throne.h"
#include "tests/devserver/WorldFixture.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

/// The stand-in's court: seeded from the map's marked bases, and who may seat whom.
class ThroneTest : public testing::Test, public Owner {
protected:
    ThroneTest() : server({.dataDir = files::writableFolder() / "throne", .preset = "veteran"}) {
        server.world().sending.connect(bind([this](const Account&, MessageView message) {
            sent.push_back(messageFromJson(message.name(), toJson(message)));
        }));
        account = &server.world().createAccount("phone");
        server.world().logIn(*account);
    }

    template <class Request>
    void ask(const Request& request) {
        sent.clear();
        server.world().handle(*account, request);
    }

    template <class Wanted>
    std::vector<Wanted> received() const {
        return messagesOf<Wanted>(sent);
    }

    SOfficerInfo court() {
        ask(CSOfficerInfoReq{.nOk = 1});
        return received<SCOfficerInfoResp>().at(0).stInfo;
    }

    int officerChange() const {
        int value = -1;
        for (const auto& change : received<SCPlayerInfoChange>())
            for (const auto& item : change.vOnlines)
                if (item.nType == THRONEWAR_CHANGE_OFFICER)
                    value = static_cast<int>(item.nChangeTo);
        return value;
    }

    int pid() const { return account->user.stData.stBasic.pid; }

    ManualClock clock{1'700'000'000s};
    GlobalVar language;
    TableStore tables;
    DevServer server;
    Account* account = nullptr;
    std::vector<Message> sent;
};

// All 17 seats in post order; the king and the officers are the bases that the map marks with those posts.
TEST_F(ThroneTest, CourtAgreesWithTheMapsMarks) {
    const SOfficerInfo info = court();
    ASSERT_EQ(info.vOfficer.size(), 8u);
    ASSERT_EQ(info.vBrave.size(), 8u);
    EXPECT_NE(info.stKing.nPid, 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(info.vOfficer[i].nExlID, 11 + i);
        EXPECT_EQ(info.vBrave[i].nExlID, 21 + i);
        EXPECT_NE(info.vBrave[i].nPid, 0) << "warrior " << i;
    }
    ask(CSLoadRMapReq{.nPos = Tile{500, 500}.id()});
    int marked = 0;
    for (const auto& load : received<SCLoadRMapResp>())
        for (const auto& base : load.stInfo.vShip)
            if (base.nOfficer == 1) {
                EXPECT_EQ(base.nID, info.stKing.nPid);
                ++marked;
            }
    EXPECT_EQ(marked, 1);
}

// Nobody but the king seats officers; the leader of the throne's alliance names a king only into an empty seat; a
// player holds one seat, and a discharge empties it and tells him.
TEST_F(ThroneTest, OnlyTheRightPlayerSeatsAndOneSeatEach) {
    const int other = court().vBrave[0].nPid;
    ask(CSSetOfficerReq{.nPid = other, .nPos = 12});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "not the king";

    server.runCommand("throne-winner");
    ask(CSSetOfficerReq{.nPid = pid(), .nPos = 1});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "a king is seated";
    server.runCommand("throne-court-empty");
    ask(CSSetOfficerReq{.nPid = pid(), .nPos = 1});
    ASSERT_EQ(received<SCOfficerInfoResp>().size(), 1u);
    EXPECT_EQ(received<SCOfficerInfoResp>()[0].stInfo.stKing.nPid, pid());
    EXPECT_EQ(officerChange(), 1);

    ask(CSSetOfficerReq{.nPid = other, .nPos = 12});
    ask(CSSetOfficerReq{.nPid = other, .nPos = 14});
    const SOfficerInfo info = received<SCOfficerInfoResp>().at(0).stInfo;
    EXPECT_EQ(info.vOfficer[1].nPid, 0) << "left his old seat";
    EXPECT_EQ(info.vOfficer[3].nPid, other);
    ask(CSSetOfficerReq{.nPid = other, .nPos = 24});
    EXPECT_EQ(received<SCErrorMsg>().size(), 1u) << "warriors are not appointed";

    ask(CSSetOfficerReq{.nPid = 0, .nPos = 1});
    const SOfficerInfo after = received<SCOfficerInfoResp>().at(0).stInfo;
    EXPECT_EQ(after.stKing.nPid, 0);
    EXPECT_GT(after.nGiveKingTime, 1'700'000'000);
    EXPECT_EQ(officerChange(), 0);
}

} // namespace
} // namespace brim::server
