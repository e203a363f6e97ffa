#include <gtest/gtest.h>

#include "app/modules/battle/battleUtil.h"
#include "app/ui/PoolManager.h"
#include "platform/animation/Armature.h"
#include "platform/text/Label.h"
#include "platform/widget/Bar.h"

#include "tests/support/Allocations.h"
#include "tests/support/SceneTest.h"

namespace brim::battle::battleUtil {
namespace {

Ref<Node> bossPanel() {
    auto panel = make<Node>();
    panel->add<Node>().setName("Image_bg");
    for (const auto name : {"Image_bar", "Image_bar_center"})
        panel->add<Bar>().setName(name);
    return panel;
}

int ticksToRest(gb_BossHpBar& bar) {
    int ticks = 0;
    for (; bar.isRunning() && ticks < 1000; ++ticks)
        bar.tick();
    return ticks;
}

// The boss's bar drains only towards a lower value: a refresh with what it shows starts nothing that never ends.
TEST(BossBar, DrainsOnlyWhenTheValueFalls) {
    const auto panel = bossPanel();
    gb_BossHpBar bar(*panel);
    bar.toFill(2s);
    EXPECT_NEAR(ticksToRest(bar), 120, 1);
    EXPECT_EQ(bar.curPercent(), 100);

    bar.setPercent(100, true);
    EXPECT_FALSE(bar.isRunning());
    bar.setPercent(80, true);
    EXPECT_EQ(ticksToRest(bar), 45);
    EXPECT_EQ(bar.curPercent(), 80);
    bar.setPercent(80, true);
    bar.setPercent(130, true);
    EXPECT_FALSE(bar.isRunning());
    EXPECT_EQ(bar.curPercent(), 100);
}

using StackBarsTest = test::SceneTest;

// The fill shows a new value at once and the band catches up over 45 frames; a second hit while it does adds a
// second drain at the newest speed, and the holder hides five seconds after the last change.
TEST_F(StackBarsTest, ALossDrainsInFortyFiveFramesAndAHitDuringItDrainsBeside) {
    Node& holder = scene().add<Node>();
    auto& bar =
        holder.add<gb_loadingBar>("battle_hpbarbg_self.png", "battle_hpbar_self.png", "battle_hpbar_change.png", false);
    bar.setPercent(100, true);
    EXPECT_FALSE(bar.isDraining());
    EXPECT_EQ(bar.curPercent(), 100);

    bar.setPercent(10, true);
    advanceFrames(44);
    EXPECT_NEAR(bar.curPercent(), 12, 1e-9);
    advanceFrames(1);
    EXPECT_FALSE(bar.isDraining());
    EXPECT_EQ(bar.curPercent(), 10);

    bar.setPercent(100, true);
    bar.setPercent(55, true);
    advanceFrames(15);
    EXPECT_NEAR(bar.curPercent(), 85, 1e-9);
    // 85 to 40 at 1 a drain and a frame, with two drains running.
    bar.setPercent(40, true);
    advanceFrames(22);
    EXPECT_NEAR(bar.curPercent(), 41, 1e-9);
    advanceFrames(1);
    EXPECT_FALSE(bar.isDraining());
    EXPECT_EQ(bar.curPercent(), 40);

    for (const auto& [asked, shown] : {std::pair(-10.0, 0.0), std::pair(130.0, 100.0)}) {
        bar.setPercent(asked, false);
        EXPECT_EQ(bar.curPercent(), shown) << asked;
        EXPECT_EQ(bar.targetPercent(), shown) << asked;
    }
    EXPECT_TRUE(holder.isVisible());
    advance(4.9s);
    EXPECT_TRUE(holder.isVisible());
    advance(0.2s);
    EXPECT_FALSE(holder.isVisible());
}

// At full strength the track still shows: it rims the fill evenly on every side, and the three pictures are centred
// on the bar's place, the fill and band growing from their left ends.
TEST_F(StackBarsTest, TheTrackRimsAFullFillEvenly) {
    for (const bool enemy : {false, true}) {
        auto& bar = scene().add<gb_loadingBar>(enemy ? "battle_hpbarbg_enemy.png" : "battle_hpbarbg_self.png",
                                               enemy ? "battle_hpbar_enemy.png" : "battle_hpbar_self.png",
                                               "battle_hpbar_change.png", enemy);
        bar.setPercent(100, false);
        const Rect track = bar.get("Image_bg").worldBox(), fill = bar.get("Image_bar").worldBox(),
                   band = bar.get("Image_bar_center").worldBox();
        const Vec2 at = bar.worldPosition();
        EXPECT_GE(fill.x - track.x, 3) << enemy;
        EXPECT_NEAR(fill.x - track.x, track.right() - fill.right(), 0.01) << enemy;
        EXPECT_GE(fill.y - track.y, 2) << enemy;
        EXPECT_NEAR(fill.y - track.y, track.top() - fill.top(), 0.01) << enemy;
        for (const Rect& box : {track, fill, band})
            EXPECT_NEAR(box.x + box.width / 2, at.x, 0.01) << enemy;
        bar.setPercent(50, false);
        EXPECT_NEAR(bar.get("Image_bar").worldBox().x, fill.x, 0.01) << enemy;
    }
}

// A count falls over 45 frames, each figure rounded up and shown alone, and a fade-in cut short by its end leaves it
// opaque.
TEST_F(StackBarsTest, ACountFallsOverFortyFiveFramesRoundedUp) {
    auto& count = scene().add<gb_count>(55, false);
    const auto& label = dynamic_cast<const Label&>(*count.children().front());
    EXPECT_EQ(label.string(), "55");
    count.fadein();
    count.setNum(40, true);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 45; ++frame) {
        advanceFrames(1);
        shown.push_back(label.string());
    }
    EXPECT_EQ(shown.front(), "55");
    EXPECT_EQ(shown[2], "54");
    EXPECT_EQ(shown.back(), "40");
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater{}, [](const std::string& text) { return std::stoi(text); }));
    EXPECT_EQ(count.opacity(), kOpaque);
}

using EffectPoolsTest = test::SceneTest;

// The charges of a laser and of a skill are movements of one file whose bone of sparks emits differently: an armature
// handed from one to the other would make its sparks anew. Taken in turn, each as it is played and freed again as it
// ends, they ask for no memory once their pools are filled.
TEST_F(EffectPoolsTest, EffectsOfOneFileTakenInTurnAskForNoMemoryOnceFilled) {
    PoolManager pool;
    const std::optional<Effect> laser = Effect{"common_effect", "laser_cast"},
                                skill = Effect{"common_effect", "common_skillcast1"};
    const auto round = [&] {
        for (const std::optional<Effect>* effect : {&laser, &skill, &skill, &laser}) {
            Armature& shown = scene().addChild(getArmByEffArray(*effect));
            advanceFrames(2);
            pool.intoPool(shown);
        }
        advanceFrames(1);
    };
    round();
    const auto allocations = test::allocationsOf(round);
    if (!allocations)
        GTEST_SKIP() << "allocations are counted only under the address sanitizer";
    EXPECT_EQ(*allocations, 0u);
}

} // namespace
} // namespace brim::battle::battleUtil
