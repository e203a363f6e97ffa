#include <gtest/gtest.h>

#include "app/modules/battle/BattleBars.h"

namespace brim::battle {
namespace {

Ref<Node> bossPanel() {
    auto panel = make<Node>();
    for (const auto name : {"Image_bg", "Image_bar", "Image_bar_center"})
        panel->add<Node>().setName(name);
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

} // namespace
} // namespace brim::battle
