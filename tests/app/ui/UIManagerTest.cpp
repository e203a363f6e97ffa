/*
 * Tests the screen stack from the outside: routes are pushed, keys and taps are injected, and the
 * results are read from the view names, visibility and each probe's log. The probes are bare
 * screens whose behaviour is set by the route that opens them, so a test can make one full,
 * cached, failing or closing while it opens. Later tests cover toasts, the ticker, scene changes,
 * layout switches and restarts. Many of them let time pass, because a closed screen's node is
 * destroyed only a little later.
 */
#include <gmock/gmock.h>

#include "app/ui/BasicLayer.h"
#include "app/ui/richText/RichText.h"
#include "platform/base/codec.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/ColorLayer.h"
#include "platform/text/Fonts.h"
#include "protocol/connection.h"
#include "protocol/records/ScrollMessageInfo.h"
#include "tests/app/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"

namespace brim {

// Declared early because the route's callback takes a Probe, while Probe::open takes the route.
class Probe;

namespace route {
// Carries a test's wishes into Probe::open, which copies the flags and runs the callback before
// the push returns.
struct ProbeRoute {
    bool isFull = false;
    bool isCached = false;
    bool fails = false;
    Callback<void(Probe&)> whileOpening;
};
// The types add nothing but their identity: the route's type picks the screen of the same name,
// which lets a test have several distinct probes on the stack.
struct FirstProbe : ProbeRoute {};
struct SecondProbe : ProbeRoute {};
struct ThirdProbe : ProbeRoute {};
// No screen is registered under this name, so that pushing it takes the error path.
struct UnbuiltView {};
struct PlainView {};
} // namespace route

BRIM_EVENT(PROBED);

/// A screen that notes what happens to it.
class Probe : public BasicLayer {
public:
    std::string log;

    // The order matters to the tests: the flags are set before the callback runs, and the failure
    // comes last, when the screen is already listening.
    void open(const route::ProbeRoute& route) {
        _isFull = route.isFull;
        _isCache = route.isCached;
        listen(PROBED, [this] { log += "heard "; });
        route.whileOpening(*this);
        if (route.fails)
            fail("no layout");
    }
    // Runs when a covered screen is uncovered, not when it first opens, so a probe that was never
    // covered has no "show " in its log.
    void show() override { log += "show "; }
    void hide() override { log += "hide "; }
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A screen of its own making, as the chat's is: no layout, no dim mask.
class PlainView : public View {
public:
    // Being full is its only trait, enough to hide the screens behind it.
    void open(const route::PlainView&) { _isFull = true; }
};
REGISTER_VIEW(PlainView);

class FirstProbe : public Probe {};
class SecondProbe : public Probe {};
class ThirdProbe : public Probe {};
REGISTER_VIEW(FirstProbe);
REGISTER_VIEW(SecondProbe);
REGISTER_VIEW(ThirdProbe);

class ScreenStack : public test::ClientTest {
protected:
    template <class Route>
    Handle<Probe> push(route::ProbeRoute arguments = {}) {
        // The route is an aggregate whose base takes the arguments. The cast is unchecked, so
        // Route must name a screen derived from Probe; the handle is empty if the screen failed or
        // closed while opening.
        return static_cast<Probe*>(UIMgr().pushView(Route{arguments}).get());
    }
    void pressBack() { input().injectKey(Key::Back); }
    std::string textOf(std::string_view name) const {
        const auto* text = scene().find<Text>(name);
        return text ? text->string() : "(none)";
    }
};

TEST_F(ScreenStack, AFullScreenCoversAndItsClosingUncoversDownToTheNextFullOne) {
    const auto base = push<route::FirstProbe>({.isFull = true});
    const auto dialog = push<route::SecondProbe>();
    const auto page = push<route::ThirdProbe>({.isFull = true});
    EXPECT_FALSE(base->isVisible() || dialog->isVisible());
    EXPECT_EQ(page->z(), 203);

    pressBack();
    // Closing the page shows the dialog and goes on down to base, which is full and would hide
    // anything lower.
    EXPECT_EQ(base->log, "hide show ");
    EXPECT_EQ(dialog->log, "hide show ");
    advance(0.1s);
    EXPECT_FALSE(page);

    push<route::ThirdProbe>({.isFull = true});
    // FirstProbe is already open, so the push returns that same screen and closes the two above it
    // instead of adding a second one.
    EXPECT_EQ(push<route::FirstProbe>(), base);
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe"));
    EXPECT_TRUE(base->isVisible() && !base->isPaused());

    pressBack();
    // The last screen is not closed by the key; a message box opens over it, and the next press
    // closes that box.
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe", "MessageBoxView"));
    pressBack();
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe"));
}

TEST_F(ScreenStack, APartialScreenDimsWhatLiesBehind) {
    scene().add<ColorLayer>(kWhite);
    const Color bare = pixelAt({10, 10});
    push<route::FirstProbe>();
    const Color dimmed = pixelAt({10, 10});
    EXPECT_LT(dimmed.r, bare.r) << int(dimmed.r);
    // Measured again after a second, since the dimming must last and not just flash up on opening.
    advance(1s);
    EXPECT_LT(pixelAt({10, 10}).r, bare.r);
    UIMgr().clearView();
    advance(1s);
    UIMgr().showMessageBox({.content = "dim"});
    advance(1s);
    EXPECT_LT(pixelAt({10, 10}).r, bare.r);
}

TEST_F(ScreenStack, ADialogOverADialogLeavesItFartherBehind) {
    scene().add<ColorLayer>(kWhite);
    const double bare = pixelAt({10, 10}).r;
    push<route::FirstProbe>();
    const double once = pixelAt({10, 10}).r;
    push<route::SecondProbe>();
    // If the second dialog only dimmed as much as the first, the pixel would be once * once /
    // bare: with 255 and 102 that is 40.8. The factor 0.75 asks for less than 30.6, so the first
    // dialog's dimming must deepen too.
    EXPECT_LT(pixelAt({10, 10}).r, once * once / bare * 0.75);
}

TEST_F(ScreenStack, ACachedScreenIsReusedAndListensOnlyWhileOpen) {
    const auto cached = push<route::FirstProbe>({.isCached = true});
    cached->close();
    // Sent while the screen is closed but kept. The log ends with a single "heard ", so this event
    // was missed and reopening did not leave two listeners.
    eventMgr().sendMessage(PROBED);
    EXPECT_EQ(push<route::FirstProbe>({.isCached = true}), cached);
    advance(0.2s);
    eventMgr().sendMessage(PROBED);
    EXPECT_TRUE(cached->isOnStage());
    EXPECT_EQ(cached->log, "heard ");

    // Clearing the stack also drops the cached screen, which merely closing it does not.
    UIMgr().clearView();
    advanceFrames();
    EXPECT_FALSE(cached);
}

TEST_F(ScreenStack, ScreensThatCloseFailOrVanishLeaveTheStackSound) {
    const auto base = push<route::FirstProbe>({.isFull = true});
    EXPECT_FALSE(push<route::SecondProbe>({.isFull = true, .whileOpening = [](Probe& self) { self.close(); }}));
    {
        const test::ExpectedErrors errors;
        EXPECT_FALSE(UIMgr().pushView(route::UnbuiltView{}));
        EXPECT_FALSE(push<route::SecondProbe>({.isFull = true, .fails = true}));
        EXPECT_THAT(errors.messages(), ElementsAre("missing screen \"UnbuiltView\"", "no layout"));
    }
    // None of the three failed pushes may hide base, although two of them asked for a full screen.
    EXPECT_EQ(base->log, "");

    // Removes the node behind the manager's back; its name must be gone from the stack after a
    // frame.
    push<route::SecondProbe>()->removeFromParent();
    advanceFrames();
    // The box opens before ThirdProbe has finished opening, yet it must end up above it.
    push<route::ThirdProbe>({.isFull = true, .whileOpening = [] { UIMgr().showMessageBox("Above"); }});
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe", "ThirdProbe", "MessageBoxView"));
    EXPECT_FALSE(base->isVisible());
}

TEST_F(ScreenStack, TakesAScreenThatIsNoBasicLayer) {
    const auto base = push<route::FirstProbe>();
    // Kept as a plain node handle, as this screen is a View but no Probe.
    const Handle<Node> plain = UIMgr().pushView(route::PlainView{});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(base->isVisible());
    pressBack();
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe"));
    EXPECT_TRUE(base->isVisible());
    advance(0.1s);
    EXPECT_FALSE(plain);
}

TEST_F(ScreenStack, AMessageBoxClosesOnlyInTheWaysThatItAllows) {
    int confirmed = 0;
    const auto confirm = bind([&] { ++confirmed; });
    // With ignoreBgClick set, neither a tap beside the box nor the back key closes it.
    UIMgr().showMessageBox({.content = "Wait", .ignoreBgClick = true}, confirm);
    tap({10, 10});
    pressBack();
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("MessageBoxView"));
    Node& button = scene().get("Button_confirm");
    EXPECT_EQ(button.worldPosition().x, screenSize().width / 2);
    tap(button);
    // The second tap hits a button whose box is already closing, and must not confirm again.
    tap(button);
    EXPECT_EQ(confirmed, 1);
    EXPECT_THAT(UIMgr().viewNames(), IsEmpty());

    // Gives the first box time to go, so that the lookup below finds the new box's button.
    advance(0.1s);
    UIMgr().showMessageBox({.content = "Banned", .neverClose = true}, confirm);
    tap(scene().get("Button_confirm"));
    // With neverClose the button still runs its callback, but the box stays.
    EXPECT_EQ(confirmed, 2);
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("MessageBoxView"));
}

TEST_F(ScreenStack, TheBackKeyActsOnTheScreenInFrontThoughOthersOpenedLater) {
    const auto base = push<route::FirstProbe>({.isFull = true});
    UIMgr().showMessageBox({.content = "In front"});
    const auto later = push<route::SecondProbe>();
    pressBack();
    // The box was opened before SecondProbe but lies in front of it, so the first press closes the
    // box.
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe", "SecondProbe"));
    pressBack();
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe"));

    // A box that the key may not close keeps it from the screens behind.
    UIMgr().showMessageBox({.content = "Stays", .ignoreBgClick = true});
    push<route::SecondProbe>();
    pressBack();
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe", "MessageBoxView", "SecondProbe"));

    // A full screen hides the box, and is what the key closes.
    push<route::ThirdProbe>({.isFull = true});
    pressBack();
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe", "MessageBoxView", "SecondProbe"));
    // The box was only hidden by the full screen, and is back on stage once that one closes.
    EXPECT_TRUE(scene().get("Text_message").isOnStage());
}

TEST_F(ScreenStack, TheQuickRepeatsOfATapThatClosedAScreenReachNothingUnderIt) {
    const Vec2 spot{200, 300};
    int heardBelow = 0;
    // Adds a listener to the lower screen that counts each touch reaching it and accepts it.
    const auto hearBelow = [&](Probe& self) {
        self.add<Node>().addTouchListener({.began = self.bind([&](const Touch&) { return ++heardBelow > 0; })});
    };
    push<route::FirstProbe>({.isFull = true, .whileOpening = unowned(hearBelow)});
    // Closing on the lift, not on the press, leaves the finger's whole touch with the upper
    // screen.
    const auto closeOnLift = [](Probe& self) {
        self.add<Node>().addTouchListener({.began = self.bind([](const Touch&) { return true; }),
                                           .ended = self.bind([&self](const Touch&) { self.close(); })});
    };
    push<route::SecondProbe>({.whileOpening = closeOnLift});

    tap(spot);
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("FirstProbe"));
    advance(0.2s);
    tap(spot);
    advance(0.2s);
    // About 0.4 seconds after the closing tap, and some 28 units from it, this still counts as a
    // repeat. The next one is 200 units aside and is heard at once.
    tap(spot + Vec2(20, 20));
    EXPECT_EQ(heardBelow, 0) << "a double and a triple tap";
    tap(spot + Vec2(200, 0));
    EXPECT_EQ(heardBelow, 1) << "a tap elsewhere";
    advance(0.4s);
    tap(spot);
    EXPECT_EQ(heardBelow, 2) << "a later tap";

    push<route::SecondProbe>({.whileOpening = closeOnLift});
    // The finger goes down on the upper screen, which then closes by code. Neither the lift nor
    // the tap right after it may reach the screen below, so the count stays at 2.
    press(spot);
    UIMgr().popView();
    advance(0.1s);
    release(spot);
    tap(spot);
    EXPECT_EQ(heardBelow, 2) << "a finger that was down as the screen closed";
}

TEST_F(ScreenStack, ToastsTakeTurnsAndNeitherTheyNorABlockerStickInACoveredScene) {
    for (const auto text : {"one", "two", "three"})
        UIMgr().toast(text);
    // The toasts share one label name, so the text tells whose turn it is: still the first at 1.8
    // seconds, the second at 2.1.
    advance(1.8s);
    EXPECT_EQ(textOf("Text_des"), "one");
    advance(0.3s);
    EXPECT_EQ(textOf("Text_des"), "two");

    UIMgr().createLoadingLayer();
    director().pushScene(make<BaseScene>());
    advanceFrames(2);
    EXPECT_EQ(textOf("Text_des"), "three");
    // The blocker is popped while the scene it was made in is covered. On return that scene must
    // not be left blocked.
    UIMgr().popLoadingLayer();
    director().popScene();
    advanceFrames(2);
    EXPECT_FALSE(uiManager().isBlocked());
}

TEST_F(ScreenStack, AReplacedSceneHandsItsScreensOnAndACoveredOneKeepsThem) {
    const auto question = push<route::FirstProbe>();
    const auto lost = push<route::SecondProbe>();
    // Once made, the new scene receives the pushes although it is not yet running, so own belongs
    // to it while the two screens above stay in the old one.
    const auto next = make<BaseScene>();
    const auto own = push<route::SecondProbe>({.isFull = true});
    director().replaceScene(next, Fade{0.4s});
    advance(1s);
    // The new scene's own screen comes first and the one handed over goes on top. The old
    // SecondProbe is not carried along, as the new scene already has one.
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("SecondProbe", "FirstProbe"));
    ASSERT_TRUE(question && own);
    EXPECT_EQ(question->parent(), next.get());
    EXPECT_TRUE(question->isOnStage() && question->isVisible() && own->isVisible());
    EXPECT_EQ(question->z(), View::kDefaultLayerOrder + 2);
    EXPECT_FALSE(lost);

    // A battle is pushed over it, and popped with its own screens.
    director().pushScene(make<BaseScene>());
    // The pushed scene starts with an empty stack; its screens neither join nor disturb those of
    // the covered scene.
    advanceFrames(2);
    push<route::ThirdProbe>();
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("ThirdProbe"));
    director().popScene();
    advanceFrames(2);
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("SecondProbe", "FirstProbe"));
    EXPECT_EQ(question->parent(), next.get());
    EXPECT_TRUE(question->isOnStage());
    pressBack();
    EXPECT_THAT(UIMgr().viewNames(), ElementsAre("SecondProbe"));
}

TEST_F(ScreenStack, TheTickerRepeatsLinesSkipsBadOnesAndComesBackWhileFading) {
    const auto line = [] {
        Node* window = director().overlay().find("Panel_text");
        return window && window->childCount() > 0 ? dynamic_cast<RichText&>(*window->children().back()).plainText()
                                                  : "";
    };
    // Steps until the newest line's node is destroyed. A line must be showing when it is called,
    // since it takes the last child without checking.
    const auto playOut = [&] {
        const Handle<Node> moving = director().overlay().get("Panel_text").children().back();
        while (moving)
            step(0.1s);
    };
    // The first two lines cannot be shown, so "Twice" comes up at once. Its play count of 2 makes
    // it follow itself before the window empties.
    UIMgr().pushScrollMessage({{.sContent = "{broken"},
                               {.sContent = R"({"excelID": 7})"},
                               {.nIsCustom = 1, .nPlayCnt = 2, .sContent = "Twice"}});
    playOut();
    EXPECT_EQ(line(), "Twice");
    playOut();
    EXPECT_EQ(line(), "");
    // Sent when the last line is gone but the window is still on its way out; the ticker must come
    // back rather than vanish with the line.
    UIMgr().pushScrollMessage({{.nIsCustom = 1, .sContent = "Late"}});
    advance(1s);
    EXPECT_EQ(line(), "Late");
    // A player's name shows as it is written, tags and all.
    UIMgr().pushScrollMessage({{.sContent = R"({"excelID": 103, "para": ["<size=90>Rex", "Crew"]})"}});
    playOut();
    // The two parameters fill the sentence in order. The size tag survives in the plain text,
    // which shows that it was not read as markup.
    EXPECT_EQ(line(), "<size=90>Rex of [Crew] has seized the throne!");
    playOut();
    advance(1s);
    EXPECT_EQ(director().overlay().childCount(), 0u);
}

TEST_F(ScreenStack, TheTickerBringsALineInWhereItsLanguagesLinesStart) {
    for (const std::string_view language : {"en", "ar"}) {
        fonts().setLanguage(language);
        UIMgr().pushScrollMessage({{.nIsCustom = 1, .sContent = "Shields up"}});
        const Node& window = director().overlay().get("Panel_text");
        const Handle<Node> line = window.children().back();
        const double start = line->position().x;
        advance(1s);
        const double moved = line->position().x - start;
        // A start left of the window's origin is negative. Arabic lines enter there and move
        // right; English ones enter from the other side and move left.
        const bool isFromLeft = start < 0;
        // Put back before the checks, so the setting does not leak into later tests.
        fonts().setLanguage("en");
        EXPECT_EQ(isFromLeft, language == "ar") << language;
        EXPECT_EQ(moved > 0, language == "ar") << language;
        // Clears the ticker, so the next language starts with a fresh window instead of queueing
        // behind this line.
        UIMgr().removeMessageNode();
    }
}

TEST_F(ScreenStack, ASwitchHidesOnlyWhatIsLoadedAfterIt) {
    const auto load = [] { return layouts().build(R"(<Panel user="@dynSwitch_mail"/>)", {}); };
    const auto before = load();
    // The switch is sent as the CRC-32 of the name that follows "@dynSwitch_" in the layout. It is
    // applied as a layout is built, so the panel made before stays visible.
    networkManager().dispatchEvent(proto::SCDynamicSwitch{.nTypeHash = {codec::crc32("mail")}});
    EXPECT_TRUE(before->isVisible());
    EXPECT_FALSE(load()->isVisible());
}

TEST_F(ScreenStack, TwoRestartRequestsMakeOneRunWithOneFrameTick) {
    advanceFrames();
    gApp().restartAppOnNextFrame(0s, ServerAddress{"127.0.0.2", 7});
    // The second request has no address and must not wipe the first one's. Both fall into one
    // restart, so the run count is 2: the first run and the new one.
    gApp().restartAppOnNextFrame();
    advanceFrames(3);
    EXPECT_EQ(client.runCount(), 2);
    EXPECT_EQ(gApp().serverData(), ServerAddress("127.0.0.2", 7));

    int ticks = 0;
    eventMgr().addEventListener(event::FRAME_UPDATE, bind([&] { ++ticks; }));
    advanceFrames(3);
    // Three frames must give three ticks; a frame tick left over from the earlier run would double
    // that to six.
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace brim
