/*
 * Runs real HTTP calls against a peer on the loopback address, which the test scripts by hand. A
 * test starts a call with get(), waits for the request, writes a reply and pumps the scheduler
 * until the answer is there. The clock is moved by hand, so waiting for the network does not bring
 * a timeout nearer.
 */
#include "platform/base/HttpClient.h"

#include <gtest/gtest.h>

#include "tests/support/LoopbackPeer.h"

namespace brim {
namespace {

class HttpClientTest : public testing::Test, public Owner {
protected:
    void get(HttpRequest request = {}) {
        if (request.url.empty())
            request.url = fmt::format("http://127.0.0.1:{}/getpatch?&a=1", peer.port());
        // An answer left from an earlier call would end awaitAnswer() at once.
        answer.reset();
        http.get(request, bind([this](const HttpResponse& response) { answer = response; }));
    }

    void runUntil(auto condition) {
        // The limit turns an answer that stays away into a failed test instead of a hang:
        // awaitAnswer() then throws on the empty optional.
        for (int frame = 0; frame < 100'000 && !condition(); ++frame)
            timers.update(0s);
    }

    std::string awaitRequest() {
        std::string request;
        // The request may arrive in pieces. A GET has no body, so the blank line ends it.
        runUntil([&] { return (request += peer.read()).ends_with("\r\n\r\n"); });
        return request;
    }

    HttpResponse awaitAnswer() {
        runUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    ManualClock clock;
    Scheduler timers;
    HttpClient http;
    test::LoopbackPeer peer;
    std::optional<HttpResponse> answer;
};

TEST_F(HttpClientTest, AnswersOnTheLoopWithProgress) {
    std::pair<int64_t, int64_t> progress;
    get({.onProgress = bind([&](int64_t received, int64_t expected) { progress = {received, expected}; })});
    EXPECT_TRUE(awaitRequest().starts_with("GET /getpatch?&a=1 HTTP/1.1"));
    peer.write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhe");
    runUntil([&] { return progress.first > 0; });
    EXPECT_EQ(progress, (std::pair<int64_t, int64_t>(2, 5)));
    peer.write("llo");
    EXPECT_EQ(awaitAnswer().body, "hello");
    EXPECT_TRUE(answer->isOk());
    EXPECT_EQ(http.openCallCount() + timers.count(), 0u);
}

TEST_F(HttpClientTest, BadAnswersAreNotOk) {
    // In order: an error status, a body cut after 3 of its 9 bytes, 21 bytes against a limit of
    // 10, and a redirect away from HTTP. The third reply gives no length, so hanging up is what
    // ends its body.
    for (const char* reply :
         {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
          "HTTP/1.1 200 OK\r\n\r\nlonger than the limit",
          "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"}) {
        get({.maxBytes = 10});
        awaitRequest();
        peer.write(reply);
        peer.hangUp();
        EXPECT_FALSE(awaitAnswer().isOk()) << reply;
    }
    get({.url = "file:///etc/passwd"});
    EXPECT_EQ(awaitAnswer().body, "");
}

TEST_F(HttpClientTest, TimesOutOnTheGamesClock) {
    get({.timeout = 8s});
    awaitRequest();
    clock.advance(7.9s);
    timers.update(0s);
    EXPECT_FALSE(answer);
    // Together 8.1 seconds, just past the timeout of 8.
    clock.advance(0.2s);
    EXPECT_EQ(awaitAnswer().error, "timed out");
}

TEST_F(HttpClientTest, CancelledAndOrphanedCallsEndUnanswered) {
    get();
    cancelCallbacks();
    timers.update(0s);
    EXPECT_EQ(http.openCallCount(), 0u);

    // Both calls fail, but the first one's callback cancels the second before its answer is
    // delivered.
    http.get({.url = "bad:"}, bind([this] { http.cancelAll(); }));
    get({.url = "bad:"});
    runUntil([&] { return http.openCallCount() == 0; });
    EXPECT_FALSE(answer);
}

} // namespace
} // namespace brim
