/*
 * Talks to the debug console over a real loopback connection, as a remote client would. The
 * fixture opens the console and keeps its port; ask() then connects, sends and reads in small
 * steps, running frames in between so that both ends advance on one thread.
 */
#include "app/ui/developer/DebugConsole.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/base/TcpStream.h"
#include "platform/text/Label.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

using testing::HasSubstr;

class DebugConsoleTest : public test::SceneTest {
protected:
    /// What the console says, up to the awaited words or the end of the connection.
    std::string ask(const std::string& host, std::string request, std::string_view awaited) {
        TcpStream stream(host, port);
        std::string answer;
        bool isConnected = false;
        for (int tries = 0; tries < 300 && answer.find(awaited) == answer.npos; ++tries) {
            isConnected = isConnected || stream.connect();
            if (isConnected && (stream.write(request) == TcpStream::Status::Closed ||
                                stream.read(answer, 4096) == TcpStream::Status::Closed))
                return "closed";
            // Test time drives the frames, while the short real sleep gives the connection time to
            // deliver. If nothing comes, the loop ends after 300 tries and returns what it has,
            // possibly an empty string.
            advance(20ms);
            std::this_thread::sleep_for(1ms);
        }
        return answer;
    }

    DebugConsole console;
    // Port 0 lets the system choose a free one, so parallel runs don't collide.
    const int port = console.open(0);
};

TEST_F(DebugConsoleTest, PrintsTheTreeWithoutItsTextsAndTheFigures) {
    Label& label = scene().add<Label>();
    label.setName("Text_token");
    label.setString("secret");
    // One line ends in "\r\n" and the others in "\n". The figures for "frame" must still come
    // after "quit".
    const std::string answer = ask("127.0.0.1", "tree\r\nquit\nframe\n", "quads");
    EXPECT_THAT(answer, HasSubstr("  Label \"Text_token\""));
    EXPECT_THAT(answer, HasSubstr("commands: "));
    EXPECT_THAT(answer, HasSubstr("draw calls"));
    EXPECT_THAT(answer, Not(HasSubstr("secret")));
}

TEST_F(DebugConsoleTest, ListensOnOneAddressAndDropsEndlessLines) {
    EXPECT_EQ(ask("127.0.0.2", "frame\n", "quads"), "");
    EXPECT_EQ(ask("127.0.0.1", std::string(2000, 'x'), "quads"), "closed");
}

} // namespace
} // namespace brim
