/*
 * Drives a SocketTCP against a loopback peer, with time moved by hand: each tick advances the
 * scheduler by one socket poll. The fixture turns the socket's four signals into strings in one
 * list, so a test compares both what was reported and in which order.
 */
#include "framework/SocketTCP.h"

#include <gmock/gmock.h>

#include "platform/base/Scheduler.h"
#include "tests/support/LoopbackPeer.h"

namespace brim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocketTCPTest : public testing::Test, public Owner {
protected:
    SocketTCPTest() {
        socket->connected.connect(bind([this] { events.push_back("connected"); }));
        socket->connectFailure.connect(bind([this] { events.push_back("failure"); }));
        socket->disconnected.connect(bind([this] { events.push_back("disconnected"); }));
        socket->data.connect(bind([this](std::string_view bytes) { events.emplace_back(bytes); }));
    }

    void tick(int count = 1) {
        while (count-- > 0)
            timers.update(SocketTCP::kTick);
    }

    void connect() {
        socket->connect(peer.host(), peer.port());
        tick(2);
        // Emptying the list here lets a test compare just what follows the connection.
        ASSERT_THAT(std::exchange(events, {}), ElementsAre("connected"));
    }

    // Declared before the socket, so it is destroyed after it and outlives the poll the socket
    // registers.
    Scheduler timers;
    test::LoopbackPeer peer;
    std::unique_ptr<SocketTCP> socket = std::make_unique<SocketTCP>();
    std::vector<std::string> events;
};

TEST_F(SocketTCPTest, DeliversThePeersLastWordsBeforeTheDisconnect) {
    connect();
    peer.write("bye");
    peer.hangUp();
    tick();
    EXPECT_THAT(events, ElementsAre("bye", "disconnected"));
    EXPECT_FALSE(socket->isConnected());
    // Once the disconnect has been reported, sending throws.
    EXPECT_ANY_THROW(socket->send("late"));
}

TEST_F(SocketTCPTest, AListenerMayDestroyIt) {
    connect();
    // Runs after the fixture's own data listener, so "bye" is recorded before the socket is
    // destroyed in the middle of its own signal; no disconnect may follow.
    socket->data.connect(bind([this] { socket.reset(); }));
    peer.write("bye");
    peer.hangUp();
    tick(2);
    EXPECT_THAT(events, ElementsAre("bye"));
}

TEST_F(SocketTCPTest, ARefusalIsReportedAfterFortyPollsAndABadAddressAtOnce) {
    peer.stopListening();
    socket->connect(peer.host(), peer.port());
    tick(39);
    EXPECT_THAT(events, IsEmpty());
    tick();
    EXPECT_THAT(events, ElementsAre("failure"));

    // The port exceeds 65535, so the failure arrives inside the call, without a tick.
    socket->connect(peer.host(), 70'000);
    EXPECT_THAT(events, ElementsAre("failure", "failure"));
}

TEST_F(SocketTCPTest, ReachesAHostByNameOnWhicheverFamilyItListens) {
    socket->connect("localhost", peer.port());
    tick(4);
    EXPECT_THAT(events, ElementsAre("connected"));
}

TEST_F(SocketTCPTest, ClosingWhileConnectingStopsThePoll) {
    socket->connect(peer.host(), peer.port());
    tick();
    socket->close();
    // Fifty ticks go past the forty polls after which an abandoned attempt would report failure.
    tick(50);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(timers.count(), 0u);
}

TEST_F(SocketTCPTest, WhatTheSystemDoesNotTakeAtOnceFollowsInOrder) {
    connect();
    const std::string large(16 * 1024 * 1024, 'a');
    socket->send(large);
    socket->send("end");
    std::string arrived;
    const auto deadline = monotonicTime() + 30s;
    // Reading between ticks makes room in the system's buffers, so that each poll can pass on more
    // of the 16 MiB.
    for (; !arrived.ends_with("end") && monotonicTime() < deadline; tick())
        arrived += peer.read();
    // Comparing outside a matcher keeps a failure from printing both strings.
    EXPECT_TRUE(arrived == large + "end");
}

TEST_F(SocketTCPTest, AFailedWriteIsOneDisconnect) {
    connect();
    peer.hangUp();
    for (int i = 0; i < 3; ++i)
        socket->send("anyone there?");
    // The failed writes are not reported from within send; the next polls turn all three into a
    // single disconnect.
    EXPECT_THAT(events, IsEmpty());
    tick(2);
    EXPECT_THAT(events, ElementsAre("disconnected"));
}

} // namespace
} // namespace brim
