/*
 * Drives a Director by hand, frame by frame, with no real time passing. Gestures inject a touch
 * and then run a frame through step, which moves the clock and the Director by the same amount.
 */
#include "tests/support/SceneTest.h"

namespace brim::test {
namespace {

DirectorOptions offscreen(DirectorOptions options) {
    options.isOffscreen = true;
    return options;
}

} // namespace

SceneTest::SceneTest(DirectorOptions options) : _director(offscreen(std::move(options))) {
    _director.replaceScene(make<Scene>());
    // An update of no length lets the new scene take its place before the test's first line uses
    // scene().
    _director.update(0s);
}

void SceneTest::advanceFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        step(kFrame);
}

void SceneTest::advance(Seconds time) {
    // Rounded, because a quotient such as 5.9999 would otherwise lose a frame; 0.1 s gives 6.
    advanceFrames(static_cast<int>(std::lround(time / kFrame)));
}

void SceneTest::step(Seconds elapsed) {
    _clock.advance(elapsed);
    _director.update(elapsed);
}

void SceneTest::tap(Vec2 position) {
    press(position);
    release(position);
}

void SceneTest::press(Vec2 position, int finger) {
    input().injectTouch(TouchPhase::Began, position, finger);
    advanceFrames();
}

void SceneTest::moveTo(Vec2 position, int finger) {
    input().injectTouch(TouchPhase::Moved, position, finger);
    advanceFrames();
}

void SceneTest::release(Vec2 position, int finger) {
    input().injectTouch(TouchPhase::Ended, position, finger);
    advanceFrames();
}

void SceneTest::drag(Vec2 from, Vec2 to, int moves) {
    press(from);
    // Starts at 1 and ends exactly on the target. Ten moves take 12 frames with press and release.
    for (int move = 1; move <= moves; ++move)
        moveTo(lerp(from, to, static_cast<double>(move) / moves));
    release(to);
}

Color SceneTest::pixelAt(Vec2 position) {
    const Bitmap frame = _director.capture();
    const Vec2 scale = _director.pixelScale();
    // Bitmap rows run down while y runs up: at scale 2 and height 200, y = 10 is row 179.
    return frame.at(static_cast<int>(position.x * scale.x),
                    frame.height() - 1 - static_cast<int>(position.y * scale.y));
}

FrameRef SceneTest::addPicture(std::string_view name, Color color, int width, int height) {
    return frameCache().add(name, Bitmap(width, height, color));
}

} // namespace brim::test
