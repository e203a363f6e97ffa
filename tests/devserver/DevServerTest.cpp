/*
 * Runs a whole development server inside the test and talks to it as a client would, over HTTP for
 * the portal and over TCP for the game. Nothing moves by itself: a test polls the server and the
 * HTTP client by hand, mostly through the fixture's wait loop. The portal's answer names an
 * account by its token, and that token then opens the account on a game connection. Other tests
 * skip the network and act on the server's world directly, through commands, presets and the
 * signal that carries outgoing messages.
 */
#include "devserver/DevServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "platform/base/Files.h"
#include "platform/base/HttpClient.h"
#include "platform/base/Random.h"
#include "platform/base/TcpStream.h"
#include "protocol/account.h"
#include "protocol/change.h"
#include "protocol/connection.h"
#include "protocol/json.h"

namespace brim::server {
namespace {

using namespace proto;

class DevServerTest : public testing::Test, public Owner {
protected:
    // The condition is tested before the first poll, so one that already holds returns without
    // moving the server. Otherwise each round polls the server and then the HTTP client, until 20
    // seconds have passed.
    void pollUntil(auto condition) {
        for (const auto deadline = monotonicTime() + 20s; !condition(); server.poll(), http.poll())
            if (monotonicTime() > deadline)
                fail("the server does not answer");
    }

    Json askPortal(const std::string& query) {
        // The callback fills this local, so the wait has to come before the return. A body that is
        // not JSON becomes an empty Json, which still ends the wait and lets the caller's
        // expectations report it.
        std::optional<Json> answer;
        http.get({.url = "http://" + server.portalEntry() + "/getserip?&" + query},
                 bind([&](const HttpResponse& response) { answer = Json::parse(response.body).value_or(Json()); }));
        pollUntil([&] { return answer.has_value(); });
        return *answer;
    }

    /// The first answer to these bytes, on a connection of their own.
    Message exchange(std::string bytes, bool waitsForAnswer = true) {
        // The last of the game's addresses is used.
        const ServerAddress line = server.game().addresses().back();
        TcpStream stream(line.host, line.port);
        pollUntil([&] { return stream.connect(); });
        // The write takes what it sent off the front of the string, so an empty string means that
        // all has gone. A closed connection ends the wait too, as no more can be sent.
        pollUntil([&] { return stream.write(bytes) == TcpStream::Status::Closed || bytes.empty(); });
        // The parser lives outside the loop because a packet may arrive in pieces: a round that
        // completes none leaves its bytes here for the next.
        PacketBuffer parser;
        std::vector<Message> answers;
        pollUntil([&] {
            std::string arrived;
            EXPECT_EQ(stream.read(arrived, 1 << 16), TcpStream::Status::Open);
            return !(answers = parser.parsePackets(arrived)).empty() || !waitsForAnswer;
        });
        // Without an answer the caller gets a default SCEchoResp, which matters just to callers
        // that chose not to wait.
        return answers.empty() ? Message(SCEchoResp{}) : answers.front();
    }

    // Members are built in this order and destroyed in reverse, so the language and the tables
    // exist before the server starts and outlast it.
    Scheduler timers;
    HttpClient http;
    GlobalVar language;
    TableStore tables;
    DevServer server{{.dataDir = files::writableFolder() / "accounts"}};
};

// The first request reports step 1 and is still answered 23. With both a device and a token, the
// device decides: device two keeps its own account although it shows the token of device one. The
// token counts when the device is empty.
TEST_F(DevServerTest, ThePortalPrefersTheDevicesAccountAndNeverLowersTheGuide) {
    const Json first = askPortal("devid=one&GuideID=1"), second = askPortal("devid=two");
    const std::string token = first["UserToken"].asString();
    EXPECT_EQ(first["GuideID"].asInt(), 23);
    EXPECT_TRUE(askPortal("devid=two&token=" + token)["UserToken"] == second["UserToken"]);
    EXPECT_EQ(askPortal("devid=&token=" + token)["UserToken"].asString(), token);

    // With the stored step at 5, a reported 3 is answered 5, the higher of the two. A reported 22
    // is above it, yet the answer is 23 and not 22.
    server.runCommand("set stBasic.nGuideID2 5");
    EXPECT_EQ(askPortal("devid=two&GuideID=3")["GuideID"].asInt(), 5);
    EXPECT_EQ(askPortal("devid=two&GuideID=22")["GuideID"].asInt(), 23);
}

// The guide plays offline: the portal hears of its end first. Played to its last step, it leaves the account as the
// guided preset has it; skipped, which the client says with the sequence it left, the base stays as it was.
TEST_F(DevServerTest, TheEndOfTheGuideLeavesWhatItShowedAndASkipLeavesTheBase) {
    // A preset shapes the accounts created after it, so each one is set before its reference
    // account is made. Fresh comes last, because the players below get their accounts from the
    // portal's first request.
    World& world = server.world();
    world.setPreset("guided");
    const PlayerData guided = world.createAccount("guided").user.stData;
    world.setPreset("skipped");
    const PlayerData skipped = world.createAccount("skipped").user.stData;
    world.setPreset("fresh");
    // Takes one new device through steps 1, 15 and 23 and returns a copy of its data. Step 15 must
    // be stored before the end is told, since a skip names that step as the one it left.
    const auto after = [&](const std::string& device, const std::string& end) {
        askPortal("devid=" + device + "&GuideID=1");
        askPortal("devid=" + device + "&GuideID=15&endGuide=0");
        EXPECT_EQ(world.findByDevice(device)->user.stData.stBasic.nGuideID2, 15);
        askPortal("devid=" + device + "&GuideID=23&endGuide=" + end);
        // The next start changes nothing more.
        askPortal("devid=" + device + "&GuideID=23&endGuide=" + end);
        return world.findByDevice(device)->user.stData;
    };
    // An end of 0 is the guide played through, compared with the guided account; 15 is the skip,
    // compared with the skipped one. The end also goes into the device's name, so the two runs
    // never share an account.
    for (const auto& [end, expected] : {std::pair("0", &guided), {"15", &skipped}}) {
        SCOPED_TRACE(end);
        const PlayerData made = after(std::string("player") + end, end);
        EXPECT_EQ(made.stBasic.nGuideID2, 23);
        EXPECT_EQ(made.stBasic.nFP, expected->stBasic.nFP);
        // Comparing the JSON covers every field that toJson writes, and a mismatch prints both
        // sides.
        EXPECT_EQ(toJson(made.stLevelup), toJson(expected->stLevelup));
        EXPECT_EQ(toJson(made.stResouce), toJson(expected->stResouce));
        EXPECT_EQ(toJson(made.stForce), toJson(expected->stForce));
        EXPECT_EQ(toJson(made.stTrap), toJson(expected->stTrap));
        EXPECT_EQ(made.stBasic.nSkillPoints, expected->stBasic.nSkillPoints);
        EXPECT_EQ(made.stBasic.nRMB, expected->stBasic.nRMB);
        EXPECT_EQ(made.stBasic.nTili, expected->stBasic.nTili);
        EXPECT_EQ(made.stBasic.nTiliMax, expected->stBasic.nTiliMax);
    }
    // Stacks are compared by item and count alone, as other fields may differ between two
    // accounts. The order of the stacks counts as well.
    std::vector<std::pair<int, int>> bag, expectedBag;
    for (const itemData& stack : world.findByDevice("player0")->user.stItem.vItems)
        bag.emplace_back(stack.nItemID, stack.nCnt);
    for (const itemData& stack : world.findByDevice("guided")->user.stItem.vItems)
        expectedBag.emplace_back(stack.nItemID, stack.nCnt);
    EXPECT_EQ(bag, expectedBag);
    EXPECT_TRUE(world.findByDevice("player15")->user.stItem.vItems.empty());
}

// Every exchange opens a new connection, so the last request arrives with no login before it and
// is refused, even though the first exchange logged in.
TEST_F(DevServerTest, OnlyThePortalsTokenOpensAnAccount) {
    const std::string token = askPortal("devid=one")["UserToken"].asString();
    EXPECT_EQ(exchange(PacketBuffer::createPacket(CSAccountLoginReq{.sToken = token})).name(), "SCUserData");
    EXPECT_EQ(exchange(PacketBuffer::createPacket(CSAccountLoginReq{.sToken = "guess"})).name(), "SCErrorMsg");
    EXPECT_EQ(exchange(PacketBuffer::createPacket(CSSetCountryReq{"DE"})).name(), "SCErrorMsg");
}

TEST_F(DevServerTest, SurvivesAnyBytes) {
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    Random random(3);
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string noise(3000, '\0');
        // Small bytes make short frames with known ids.
        std::ranges::generate(noise,
                              [&] { return static_cast<char>(random.chance(0.6) ? 0 : random.between(0, 120)); });
        // Noise may earn no answer, so the exchange reads once and returns. That read must still
        // find the connection open.
        exchange(noise, false);
    }
    // A proper request on a new connection shows that the server still works after the noise.
    EXPECT_EQ(exchange(PacketBuffer::createPacket(CSEchoReq{.i32 = 7})).get<SCEchoResp>().i32, 7);
}

/// A plain socket that connects from an address and port of its choosing and then says nothing.
class QuietSocket {
public:
    QuietSocket(const TcpStream::Endpoint& from, const ServerAddress& to) {
        // Ports go into the structure in network byte order, hence htons; inet_pton writes the
        // address in that order too.
        const auto address = [](const std::string& host, int port) {
            sockaddr_in each{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
            inet_pton(AF_INET, host.c_str(), &each.sin_addr);
            return each;
        };
        const sockaddr_in local = address(from.address, from.port), remote = address(to.host, to.port);
        // Binding before connecting fixes the local end; otherwise the system would pick a free
        // port.
        EXPECT_EQ(bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&remote), sizeof remote), 0);
    }
    // A copy would close the same descriptor a second time.
    QuietSocket(const QuietSocket&) = delete;
    QuietSocket& operator=(const QuietSocket&) = delete;
    ~QuietSocket() { close(_socket); }

private:
    // This initializer runs before the constructor's body, so the socket exists when it is bound.
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(DevServerTest, TellsTheBytesInFlightOfEachConnectionApart) {
    const auto lines = server.game().addresses();
    TcpStream stream(lines.front().host, lines.front().port);
    pollUntil([&] { return stream.connect(); });
    const auto isInFlight = [&] { return server.game().hasBytesInFlight(TcpStream::allTraffic()); };
    // Another client on another line, with the same local port from another address.
    const TcpStream::Endpoint streamEnd = TcpStream::allTraffic().front().local;
    // Both clients now have the same local port, so the port alone cannot tell their traffic
    // apart.
    const QuietSocket stranger({"127.0.0.2", streamEnd.port}, lines.back());
    server.poll();
    EXPECT_FALSE(isInFlight());

    std::string echo = PacketBuffer::createPacket(CSEchoReq{.i32 = 1});
    ASSERT_EQ(stream.write(echo), TcpStream::Status::Open);
    // The server has not been polled since the write, so the packet is still on its way.
    EXPECT_TRUE(isInFlight());
    // The answer waits unread on the stream, which counts as arrived.
    server.poll();
    EXPECT_FALSE(isInFlight());
}

// A VIP status given while the player plays reaches the client at once, its countdown first, so that the map's search
// opens with no new login.
TEST_F(DevServerTest, AVipStatusGivenDuringPlayReachesTheClient) {
    std::vector<Message> sent;
    // The view is turned into a message of its own through JSON, so that it can be kept after the
    // handler returns.
    server.world().sending.connect(bind([&](const Account&, MessageView message) {
        sent.push_back(messageFromJson(message.name(), toJson(message)));
    }));
    Account& account = server.world().createAccount("phone");
    server.world().logIn(account);
    // Drops what the login sent, so the searches below see what the command caused.
    sent.clear();

    server.runCommand("vip-time 3600");
    // The account holds the countdown's id, which ties the two messages together: one lists that
    // countdown, the other names it as the new VIP value.
    const int countdown = account.user.stData.stVipInfo.nCDID;
    ASSERT_GT(countdown, 0);
    const auto started = std::ranges::find_if(sent, [&](const Message& message) {
        const auto* list = message.find<SCCDData>();
        return list && std::ranges::any_of(list->stCD.vCDs, [&](const CDItem& cd) { return cd._id == countdown; });
    });
    const auto told = std::ranges::find_if(sent, [&](const Message& message) {
        const auto* change = message.find<SCPlayerInfoChange>();
        return change && std::ranges::any_of(change->vItems, [&](const ItemChangeItem& item) {
                   return item.nType == ProtocolConst::VIP_CDID_STATUS_CHANGED &&
                          static_cast<int>(item.nChangeTo) == countdown;
               });
    });
    // Both must be found before their places are compared: a missing second message would be the
    // end iterator, which comes after any found one and would pass.
    ASSERT_NE(started, sent.end());
    ASSERT_NE(told, sent.end());
    EXPECT_LT(started, told);
}

} // namespace
} // namespace brim::server
