/*
 * Runs NetworkManager against real loopback sockets while time moves only by hand. The fixture is
 * the delegate, so the waits, losses and errors that the client reports land in its flags and in
 * reports. A test sends through the client, lets run() step the clock, the timers and the frame
 * event, and then reads at the peer what arrived or pushes an answer back. Requests can leave
 * without a frame passing, so where a test calls run() is part of what it checks.
 */
#include "app/net/NetworkManager.h"

#include <gmock/gmock.h>

#include "app/net/LatencyProbe.h"
#include "app/routes/core.h"
#include "platform/base/Scheduler.h"
#include "protocol/account.h"
#include "protocol/connection.h"
#include "protocol/map.h"
#include "protocol/player.h"
#include "tests/support/LoopbackPeer.h"

namespace brim {
namespace {

using namespace proto;
using testing::ElementsAre;
using testing::IsEmpty;

ServerAddress addressOf(const test::LoopbackPeer& peer) {
    return {peer.host(), peer.port()};
}

// A batch reads as its requests in brackets and a lone request as its bare name, so "[CSEchoReq]"
// and "CSEchoReq" tell a batch of one from an unbatched send. Each entry of a batch is a whole
// packet of its own, hence the second parse; at(0) throws if an entry holds none.
std::string describe(const Message& request) {
    const auto* pack = request.find<MessagePack>();
    if (!pack)
        return std::string(request.name());
    std::vector<std::string> names;
    for (const auto& entry : pack->message_data)
        names.push_back(describe(PacketBuffer().parsePackets(entry.buffer).at(0)));
    return fmt::format("[{}]", fmt::join(names, " "));
}

class NetworkManagerTest : public testing::Test, public Owner, public NetworkDelegate {
protected:
    bool isGuideOver() const override { return guideOver; }
    bool isInLoginScene() const override { return inLoginScene; }
    // Records whether the wait was still on at the moment of the report, which a check after the
    // event could not tell.
    void onConnectionFailed() override { reports.push_back(isWaiting ? "panel under the blocker" : "panel"); }
    void onConnectionLostInBackground() override { reports.push_back("box"); }
    void onWaitBegan() override { isWaiting = true; }
    void onWaitEnded() override { isWaiting = false; }
    void onServerTime(int64_t seconds) override { serverTime = seconds; }
    void onServerError(const SCErrorMsg& error) override { reports.push_back(error.sError); }

    void run(Seconds duration) {
        // The duration is rounded to whole ticks. The clock moves before the timers and the frame
        // event, so that both already see the new time.
        for (auto frames = std::lround(duration / SocketTCP::kTick); frames > 0; --frames) {
            clock.advance(SocketTCP::kTick);
            timers.update(SocketTCP::kTick);
            bus.sendMessage(event::FRAME_UPDATE);
        }
    }

    void connect() {
        network.connect({{addressOf(first), addressOf(second)}});
        run(0.3s);
        ASSERT_TRUE(network.isConnected());
        // Drops whatever the client sent on connecting, so that the first arrivals() of a test
        // holds only its own requests.
        first.read();
    }

    // Reading empties the socket: each call returns only what came since the last read.
    std::vector<std::string> arrivals() {
        std::vector<std::string> names;
        for (const auto& request : PacketBuffer().parsePackets(first.read()))
            names.push_back(describe(request));
        return names;
    }

    void push(MessageView message) {
        // The answer only lies in the socket until frames pass, so the client handles it during
        // the run.
        first.write(PacketBuffer::createPacket(message));
        run(0.1s);
    }

    // The clock, the timers and the bus stand before the client, so they are built first and
    // destroyed after it.
    ManualClock clock{1'700'000'000s};
    Scheduler timers;
    EventMgr bus;
    test::LoopbackPeer first, second;
    NetworkManager network{*this};
    bool guideOver = true;
    bool inLoginScene = false;
    bool isWaiting = false;
    int64_t serverTime = 0;
    std::vector<std::string> reports;
};

TEST_F(NetworkManagerTest, TheLoginTriesEachServerInTurnAndThenGivesUp) {
    inLoginScene = true;
    test::LoopbackPeer dead;
    dead.stopListening();
    int connects = 0;
    // Two addresses that cannot answer stand before the two live peers, and 4.3 seconds are enough
    // to get past both. When the first peer hangs up, the client moves on to the second without a
    // report; only the end of the list opens the panel.
    network.connect({{{"127.0.0.1", -1}, addressOf(dead), addressOf(first), addressOf(second)}},
                    bind([&] { ++connects; }));
    network.send2Socket(CSEchoReq{});
    run(4.3s);
    EXPECT_EQ(connects, 1);
    first.hangUp();
    run(0.4s);
    EXPECT_EQ(connects, 2);
    EXPECT_THAT(reports, IsEmpty());
    second.hangUp();
    run(0.1s);
    EXPECT_THAT(reports, ElementsAre("panel"));
}

TEST_F(NetworkManagerTest, AFramesRequestsTravelAsOneBatchThatNothingOvertakes) {
    connect();
    // No frame passes up to the check of the arrivals. The repeated CSLoadRMapReq is sent once.
    // The login request and the 60,000-character echo travel alone, and each first pushes out the
    // batch that was waiting, which keeps the order.
    network.send2Socket(CSLoadRMapReq{});
    network.send2Socket(CSEchoReq{});
    network.send2Socket(CSLoadRMapReq{});
    EXPECT_THAT(arrivals(), IsEmpty());
    network.send2Socket(CSAccountLoginReq{});
    network.send2Socket(CSNotifySometing{});
    network.send2Socket(CSEchoReq{.strName = std::string(60'000, 'x')});
    EXPECT_THAT(arrivals(),
                ElementsAre("[CSLoadRMapReq CSEchoReq]", "CSAccountLoginReq", "[CSNotifySometing]", "CSEchoReq"));

    // With a period of 0.15 s the request is still held after 0.1 s and has left after 0.2 s.
    network.flushMsgPackPeriod = 0.15s;
    network.send2Socket(CSEchoReq{});
    run(0.1s);
    EXPECT_THAT(arrivals(), IsEmpty());
    run(0.1s);
    EXPECT_THAT(arrivals(), ElementsAre("[CSEchoReq]"));

    network.enableMessagePack = false;
    network.send2Socket(CSEchoReq{});
    EXPECT_THAT(arrivals(), ElementsAre("CSEchoReq"));
}

TEST_F(NetworkManagerTest, OnlyTheLastBlockingRequestsAnswerOrAnErrorEndsTheWait) {
    connect();
    // Empty until the listener runs, so a listener that was never called fails the check as surely
    // as one called during the wait.
    std::optional<bool> waitedInListener;
    network.addEventListener<SCSetLanguageResp>(bind([&] { waitedInListener = isWaiting; }));
    network.send2Socket(CSSetCountryReq{});
    network.send2Socket(CSSetLanguageReq{});
    // The language request came later and took over the wait, so the answer to the country request
    // leaves it on.
    push(SCSetCountryResp{});
    EXPECT_TRUE(isWaiting);
    push(SCSetLanguageResp{});
    EXPECT_EQ(waitedInListener, false);

    network.send2Socket(CSSetCountryReq{});
    push(SCErrorMsg{.sError = "refused"});
    EXPECT_FALSE(isWaiting);
    EXPECT_THAT(reports, ElementsAre("refused"));
}

TEST_F(NetworkManagerTest, ASilentServerOpensThePanelOnceAndWithoutTheBlocker) {
    connect();
    push(SC_HEARTBEAT{.nTimeStamp = 1234});
    EXPECT_EQ(serverTime, 1234);
    network.send2Socket(CSSetCountryReq{});
    run(45s);
    EXPECT_THAT(reports, IsEmpty());
    // Clears what was sent so far, so that the last check covers only the 30 seconds of silence
    // and the echo after them. A plain "panel" also shows that the wait had ended before the loss
    // was reported.
    first.read();
    run(30s);
    network.send2Socket(CSEchoReq{});
    EXPECT_THAT(reports, ElementsAre("panel"));
    EXPECT_THAT(arrivals(), IsEmpty());
}

TEST_F(NetworkManagerTest, EachNewSilenceOpensThePanelAgain) {
    // Answers one beat for each that the client sent and drops every other request it reads.
    const auto answerHeartbeats = [this] {
        for (const auto& request : PacketBuffer().parsePackets(first.read()))
            if (request.find<CS_HEARTBEAT>())
                first.write(PacketBuffer::createPacket(SC_HEARTBEAT{}));
        run(0.1s);
    };
    connect();
    run(45s);
    EXPECT_THAT(reports, ElementsAre("panel"));

    // The server catches up with the beats it missed, and goes quiet once more.
    answerHeartbeats();
    // The connection was not closed by the panel: once the beats are answered, requests travel on
    // it again.
    network.send2Socket(CSEchoReq{});
    run(0.1s);
    EXPECT_THAT(arrivals(), ElementsAre("[CSEchoReq]"));
    run(45s);
    EXPECT_THAT(reports, ElementsAre("panel", "panel"));

    // A new connection that falls silent is a loss of its own.
    network.connect();
    run(0.3s);
    ASSERT_TRUE(network.isConnected());
    run(60s);
    EXPECT_THAT(reports, ElementsAre("panel", "panel", "panel"));
}

TEST_F(NetworkManagerTest, TheGuideRunsOffline) {
    guideOver = false;
    connect();
    std::vector<int> heard;
    network.addEventListener<SCEchoResp>(bind([&](const SCEchoResp& echo) { heard.push_back(echo.i32); }));
    network.addEventListener<SCUserData>(bind([&] { heard.push_back(0); }));
    // While the guide runs, the echo request and the echo answer are both dropped, but the login
    // request and the user data pass. Events injected by guideEventSend reach the listeners only
    // until the guide is over, so 2 is heard and 3 is not.
    network.send2Socket(CSEchoReq{});
    network.send2Socket(CSAccountLoginReq{});
    push(SCEchoResp{.i32 = 1});
    push(SCUserData{});
    EXPECT_THAT(arrivals(), ElementsAre("CSAccountLoginReq"));
    first.hangUp();
    run(0.1s);
    network.guideEventSend(SCEchoResp{.i32 = 2});
    guideOver = true;
    network.guideEventSend(SCEchoResp{.i32 = 3});
    EXPECT_THAT(heard, ElementsAre(0, 2));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(NetworkManagerTest, ALossInTheBackgroundIsReportedByOneBox) {
    connect();
    network.onEnterBackground();
    first.hangUp();
    // The loss is reported on the return, and neither the later request nor another second adds a
    // second report.
    network.onEnterForeground();
    network.send2Socket(CSEchoReq{});
    run(1s);
    EXPECT_THAT(reports, ElementsAre("box"));
}

TEST_F(NetworkManagerTest, AListenerMayReleaseTheClient) {
    connect();
    network.addEventListener<SCEchoResp>(bind([this] { network.release(); }));
    // The answer and the hang-up are both waiting before the client runs, so the release happens
    // inside the dispatch with a loss still to come. That loss must stay unreported, and no timer
    // or listener may remain.
    first.write(PacketBuffer::createPacket(SCEchoResp{}));
    first.hangUp();
    run(1s);
    EXPECT_FALSE(network.isConnected());
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(timers.count() + bus.listenerCount(), 0u);
}

TEST_F(NetworkManagerTest, ProbesCountWaitingAndTakeAnAnswerInPieces) {
    second.stopListening();
    std::vector<LatencyProbe::Delay> delays;
    const auto note = bind([&](LatencyProbe::Delay delay) { delays.push_back(delay); });
    const LatencyProbe live(addressOf(first), note), dead(addressOf(second), note);
    run(0.2s);
    EXPECT_THAT(arrivals(), ElementsAre("CSEchoReq"));
    // Another message is not taken for the answer. The echo then comes cut after three bytes, and
    // its rest arrives joined to a second copy, which must not give a second delay. The peer that
    // does not listen ends as an empty delay within the four seconds.
    push(SCDynamicSwitch{});
    const std::string answer = PacketBuffer::createPacket(SCEchoResp{});
    first.write(answer.substr(0, 3));
    run(0.1s);
    first.write(answer.substr(3) + answer);
    run(4s);
    EXPECT_THAT(delays, ElementsAre(testing::Optional(testing::DoubleNear(250, 1e-6)), std::nullopt));
}

} // namespace
} // namespace brim
