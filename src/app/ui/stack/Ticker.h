#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/scene/Node.h"

namespace brim {

namespace proto {
struct ScrollMessageInfo;
}

/// Scrolls the server's broadcasts across the top of every scene, one line at a time.
class Ticker : public Owner {
public:
    ~Ticker() override { removeNode(); }

    void push(const std::vector<proto::ScrollMessageInfo>& messages);
    /// Takes the band away at once. The lines that wait play after the next push.
    void removeNode();
    /// Runs the band this far below the screen's top, or at its usual height.
    void setDrop(std::optional<double> drop);

private:
    struct Line {
        std::string text;
        int count = 1;
    };

    void playNext();
    Vec2 place() const;

    std::deque<Line> _scrollMessageList;
    Handle<Node> _band;
    /// The line that is moving.
    Handle<Node> _line;
    std::optional<double> _drop;
};

} // namespace brim
