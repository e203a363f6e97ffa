#pragma once

#include "platform/render/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace brim {

/// A ribbon that follows this node's position through its parent, and thins and fades towards its tail. Its picture
/// runs from the tail, on the left, to the head.
class MotionStreak final : public Node {
public:
    MotionStreak(std::string_view frameName, double width, Seconds fadeTime);

    Ref<Node> clone() const override { return make<MotionStreak>(*this); }

    /// Forgets the way so far, as before a jump.
    void reset() { _points.clear(); }

protected:
    void onTick(Seconds elapsed) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Point {
        Vec2 position;
        Seconds age;
    };

    FrameRef _frame;
    double _width;
    Seconds _fadeTime;
    /// Oldest first.
    std::vector<Point> _points;
};

} // namespace brim
