#pragma once

#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Director.h"

namespace brim::test {

inline constexpr Seconds kFrame{1.0 / 60};

/// An offscreen Director that runs an empty scene, on a clock and a generator of its own. OpenGL starts only if the
/// test draws. It is an Owner, so that a test can `bind` lambdas.
class SceneTest : public testing::Test, public Owner {
public:
    explicit SceneTest(DirectorOptions options = {});

    Scene& scene() const { return *_director.runningScene(); }

    void advanceFrames(int count = 1);
    /// In frames of a sixtieth of a second.
    void advance(Seconds time);
    /// One frame of any length.
    void step(Seconds elapsed);

    // Each gesture is followed by a frame.
    void tap(Vec2 position);
    void tap(const Node& node) { tap(node.worldBox().center()); }
    void press(Vec2 position, int finger = 0);
    void moveTo(Vec2 position, int finger = 0);
    void release(Vec2 position, int finger = 0);
    /// One move to a frame.
    void drag(Vec2 from, Vec2 to, int moves = 10);

    /// Draws, and answers the colour at a point of the screen.
    Color pixelAt(Vec2 position);
    /// Files a picture of one colour under that name.
    FrameRef addPicture(std::string_view name, Color color = kWhite, int width = 16, int height = 16);

private:
    ManualClock _clock;
    SeededRandom _random{1};
    Director _director;
};

} // namespace brim::test
