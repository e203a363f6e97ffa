#include <gtest/gtest.h>

#include <string>

#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "tests/support/SceneTest.h"

// An unchosen tab of the benefit centre shows its sheet's icon, dimmed, on the tab itself: not on a dark square.
namespace brim {
namespace {

class BenefitTabsTest : public test::SceneTest {
protected:
    Bitmap paint(const std::string& frame) {
        auto& canvas = scene().add<RenderTexture>(Size(72, 72));
        canvas.clear(kTransparent);
        Node holder;
        holder.add<Sprite>(frame).setPosition(36, 36);
        canvas.paint(holder);
        Bitmap pixels = canvas.read();
        canvas.removeFromParent();
        return pixels;
    }
};

TEST_F(BenefitTabsTest, AnUnchosenIconLeavesItsCornersClear) {
    for (const int sheet : {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        const std::string frame = (sheet < 10 ? "flhd_xtb0" : "flhd_xtb") + std::to_string(sheet) + "b.png";
        const Bitmap pixels = paint(frame);
        for (const auto& [x, y] : {std::pair{1, 1}, {70, 1}, {1, 70}, {70, 70}})
            EXPECT_EQ(pixels.at(x, y).a, 0) << frame << " at " << x << "," << y;
    }
}

} // namespace
} // namespace brim
