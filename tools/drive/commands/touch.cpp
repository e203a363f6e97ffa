/*
 * Turns commands into touches, keys and wheel turns injected into the input, and lets the game run
 * in between. Commands that go through pressOn wait for a node to be in view and at rest, while
 * those that use placeOf go by the point it returns. A finger goes down, may move, and lifts, so
 * press leaves it down for a later release.
 */
#include "platform/scene/Director.h"
#include "platform/text/Fonts.h"
#include "platform/widget/EditBox.h"
#include "platform/widget/ScrollView.h"
#include "tools/drive/Command.h"
#include "tools/drive/gestures.h"
#include "tools/drive/nodes.h"

namespace brim::drive {
namespace {

constexpr Seconds kDragTime = 0.3s;
/// Long enough for a list to forget the finger's speed.
constexpr Seconds kPauseBeforeLifting = 0.3s;
constexpr Seconds kFlingTime = 0.1s;
/// How far each finger lies from the centre of a pinch when they are closest, in points.
constexpr double kPinchReach = 60;
constexpr int kPinchMoves = 12;

void drag(Journey& journey, Vec2 from, Vec2 to, Seconds duration, Seconds pause) {
    press(journey, from);
    slide(journey, from, to, duration);
    // The finger is still down here: a pause lets the list lose its speed, while 0s keeps it,
    // which makes the fling.
    journey.advance(pause);
    release(journey, to);
}

/// `FROM TO`, `FROM by DX,DY`, or `FROM along DX,DY`, whose DX points from where lines start to where they end.
std::pair<Vec2, Vec2> strokeOf(Journey& journey, Arguments& args) {
    const Vec2 from = placeOf(journey, args.word());
    const bool isAlong = args.take("along");
    // From a zero origin the second place is absolute, from FROM it is an offset: 100,200 by 30,0
    // ends at 130,200. Under along, right-to-left reading makes that 70,200.
    const Vec2 origin = isAlong || args.take("by") ? from : Vec2();
    Vec2 stroke = placeOf(journey, args.word());
    if (isAlong && fonts().readsRightToLeft())
        stroke.x = -stroke.x;
    return {from, origin + stroke};
}

void pressKey(Journey& journey, Key key) {
    input().injectKey(key);
    journey.letGameAnswer();
}

} // namespace

COMMAND("tap", "PLACE [TIMES]") {
    const std::string place = args.word();
    // A path is looked up anew for each tap, so a node that moves is followed. A count of 0 or
    // less taps nothing.
    for (int times = args.isEmpty() ? 1 : args.integer(); times > 0; --times)
        tap(journey, place);
}

/// The place is found once, so that taps in quick succession land where the first did, whatever it opened or closed.
COMMAND("tap-over", "PLACE [TIMES]") {
    const Vec2 place = placeOf(journey, args.word());
    for (int times = args.isEmpty() ? 1 : args.integer(); times > 0; --times) {
        press(journey, place);
        release(journey, place);
    }
}

COMMAND("hold", "PLACE DURATION") {
    const Vec2 place = pressOn(journey, args.word());
    journey.advance(args.duration());
    release(journey, place);
}

COMMAND("press", "PLACE") {
    pressOn(journey, args.word());
}

COMMAND("release", "PLACE") {
    const Vec2 place = placeOf(journey, args.word());
    // The finger may have gone down elsewhere, so it is brought here before it lifts.
    input().injectTouch(TouchPhase::Moved, place);
    release(journey, place);
}

COMMAND("drag", "PLACE (PLACE | by DX,DY | along DX,DY)") {
    const auto [from, to] = strokeOf(journey, args);
    drag(journey, from, to, kDragTime, kPauseBeforeLifting);
}

COMMAND("fling", "PLACE (PLACE | by DX,DY | along DX,DY)") {
    const auto [from, to] = strokeOf(journey, args);
    drag(journey, from, to, kFlingTime, 0s);
}

COMMAND("slide", "PATH PERCENT") {
    const std::string path = args.word();
    const Vec2 from = pressOn(journey, path);
    const Node& slider = journey.node(path);
    // Measured in the slider's own space: 25 percent of a slider 200 wide is x 50, at half its
    // height.
    const Vec2 to = slider.toWorld({slider.width() * args.number() / 100, slider.height() / 2});
    slide(journey, from, to, kDragTime);
    release(journey, to);
}

COMMAND("scroll-to", "LIST PATH") {
    const auto list = refOf(journey.node<ScrollView>(args.word()));
    const std::string path = args.word();
    // Half the list's size at a time, so that successive views overlap and no row is jumped over.
    const Vec2 stride{list->width() / 2, list->height() / 2};
    list->scrollToTop();
    for (journey.step(); findShown(path).empty(); journey.step()) {
        const Vec2 before = list->offset();
        list->scrollTo(before + stride);
        // An offset that stays put means the end is reached; without this the search would never
        // stop.
        if (list->offset() == before)
            fail(explainAbsence(path));
    }
    list->reveal(journey.node(path));
    journey.step();
}

COMMAND("pinch", "PLACE FACTOR") {
    const Vec2 centre = placeOf(journey, args.word());
    const double factor = args.number();
    if (factor <= 0)
        failWith("the factor must be above 0");
    // The fingers are 60 from the centre at their closest either way: factor 2 goes from 60 to
    // 120, factor 0.5 from 120 to 60.
    const double startReach = kPinchReach / std::min(factor, 1.0);
    const auto fingersAt = [&](double progress) {
        const Vec2 reach{startReach * std::lerp(1, factor, progress), 0};
        return std::array{Finger{0, centre - reach}, Finger{1, centre + reach}};
    };
    input().injectTouches(TouchPhase::Began, fingersAt(0));
    // The counter is a double so that dividing it by the number of moves keeps the fraction.
    // Stepping before each move gives the touch's beginning a frame of its own.
    for (double move = 1; move <= kPinchMoves; ++move) {
        journey.step();
        input().injectTouches(TouchPhase::Moved, fingersAt(move / kPinchMoves));
    }
    input().injectTouches(TouchPhase::Ended, fingersAt(1));
    journey.letGameAnswer();
}

COMMAND("wheel", "PLACE NOTCHES") {
    const Vec2 place = placeOf(journey, args.word());
    input().injectWheel({place, args.number()});
    journey.letGameAnswer();
}

/// The path "-" types into the edit box that is being edited, with no tap.
COMMAND("type", "PATH|- TEXT") {
    const std::string path = args.word(), text = args.text();
    if (path != "-")
        tap(journey, path);
    if (!input().textField() && path == "-")
        failWith("no edit box is being edited");
    if (!input().textField())
        failWith("the tap on {} began no editing", path);
    // With everything selected, the new text replaces the old. Empty text has nothing to type, so
    // Backspace deletes the selection instead.
    input().injectKey(Key::SelectAll);
    text.empty() ? input().injectKey(Key::Backspace) : input().textTyped.emit(text);
    journey.letGameAnswer();
}

COMMAND("enter", "") {
    pressKey(journey, Key::Enter);
}

COMMAND("back", "[TIMES]") {
    for (int times = args.isEmpty() ? 1 : args.integer(); times > 0; --times)
        pressKey(journey, Key::Back);
}

COMMAND("shake", "") {
    input().injectShake();
    journey.letGameAnswer();
}

} // namespace brim::drive
