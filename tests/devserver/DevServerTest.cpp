#include "devserver/DevServer.h"

#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/config/tables/TableStore.h"
#include "platform/base/Files.h"
#include "platform/base/HttpClient.h"
#include "platform/base/Random.h"
#include "platform/base/TcpStream.h"
#include "protocol/account.h"
#include "protocol/connection.h"

namespace brim::server {
namespace {

using namespace proto;

class DevServerTest : public testing::Test, public Owner {
protected:
    void pollUntil(auto condition) {
        for (const auto deadline = monotonicTime() + 20s; !condition(); server.poll(), http.poll())
            if (monotonicTime() > deadline)
                fail("the server does not answer");
    }

    Json askPortal(const std::string& query) {
        std::optional<Json> answer;
        http.get({.url = "http://" + server.portalEntry() + "/getserip?&" + query},
                 bind([&](const HttpResponse& response) { answer = Json::parse(response.body).value_or(Json()); }));
        pollUntil([&] { return answer.has_value(); });
        return *answer;
    }

    /// The first answer to these bytes, on a connection of their own.
    Message exchange(std::string bytes, bool waitsForAnswer = true) {
        const ServerAddress line = server.game().addresses().back();
        TcpStream stream(line.host, line.port);
        pollUntil([&] { return stream.connect(); });
        pollUntil([&] { return stream.write(bytes) == TcpStream::Status::Closed || bytes.empty(); });
        PacketBuffer parser;
        std::vector<Message> answers;
        pollUntil([&] {
            std::string arrived;
            EXPECT_EQ(stream.read(arrived, 1 << 16), TcpStream::Status::Open);
            return !(answers = parser.parsePackets(arrived)).empty() || !waitsForAnswer;
        });
        return answers.empty() ? Message(SCEchoResp{}) : answers.front();
    }

    Scheduler timers;
    HttpClient http;
    GlobalVar language;
    TableStore tables;
    DevServer server{{.dataDir = files::writableFolder() / "accounts"}};
};

TEST_F(DevServerTest, ThePortalPrefersTheDevicesAccountAndNeverLowersTheGuide) {
    const Json first = askPortal("devid=one&GuideID=1"), second = askPortal("devid=two");
    const std::string token = first["UserToken"].asString();
    EXPECT_EQ(first["GuideID"].asInt(), 23);
    EXPECT_TRUE(askPortal("devid=two&token=" + token)["UserToken"] == second["UserToken"]);
    EXPECT_EQ(askPortal("devid=&token=" + token)["UserToken"].asString(), token);

    server.runCommand("set stBasic.nGuideID2 5");
    EXPECT_EQ(askPortal("devid=two&GuideID=3")["GuideID"].asInt(), 5);
    EXPECT_EQ(askPortal("devid=two&GuideID=22")["GuideID"].asInt(), 23);
}

TEST_F(DevServerTest, OnlyThePortalsTokenOpensAnAccount) {
    const std::string token = askPortal("devid=one")["UserToken"].asString();
    EXPECT_EQ(exchange(PacketBuffer::createPacket(CSAccountLoginReq{.sToken = token})).name(), "SCUserData");
    EXPECT_EQ(exchange(PacketBuffer::createPacket(CSAccountLoginReq{.sToken = "guess"})).name(), "SCErrorMsg");
    EXPECT_EQ(exchange(PacketBuffer::createPacket(CSSetCountryReq{"DE"})).name(), "SCErrorMsg");
}

TEST_F(DevServerTest, SurvivesAnyBytes) {
    Random random(3);
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string noise(3000, '\0');
        // Small bytes make short frames with known ids.
        std::ranges::generate(noise,
                              [&] { return static_cast<char>(random.chance(0.6) ? 0 : random.between(0, 120)); });
        exchange(noise, false);
    }
    EXPECT_EQ(exchange(PacketBuffer::createPacket(CSEchoReq{.i32 = 7})).get<SCEchoResp>().i32, 7);
}

} // namespace
} // namespace brim::server
