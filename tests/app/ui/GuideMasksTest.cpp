/*
 * Drives the guide's masks over a white scene with a 200 by 200 window, and judges them by their
 * count, by pixels and by which taps get through.
 */
#include "app/ui/GuideMasks.h"

#include "platform/scene/ColorLayer.h"
#include "tests/app/support/ClientTest.h"

namespace brim {
namespace {

class GuideMasksTest : public test::ClientTest {
protected:
    /// The overlays at the guide's depth.
    size_t masksShown() const {
        return std::ranges::count_if(scene().children(),
                                     [](const auto& child) { return child->z() == zOrder::kGuideMask; });
    }
};

TEST_F(GuideMasksTest, OneMaskAtATimeAndOnlyTheBlockerTakesTouches) {
    scene().add<ColorLayer>(kWhite);
    Node& panel = scene().add<Node>();
    panel.addChild(make<Node>()).setName("Image_mask");
    panel.findChild("Image_mask")->setSize({200, 200});
    panel.findChild("Image_mask")->setPosition({320, 568});

    guideMasks().LayerMask(panel);
    // Called twice on purpose: a repeated call must not stack a second overlay.
    guideMasks().showMaskSprite();
    guideMasks().showMaskSprite();
    EXPECT_EQ(masksShown(), 1u);
    // Dark around the window, and the window open.
    EXPECT_LT(pixelAt({20, 20}).r, 128);
    EXPECT_GT(pixelAt({320, 568}).r, 200);
    int touched = 0;
    scene().add<Node>().addTouchListener({.began = bind([&](const Touch&) { return ++touched > 0; })});
    tap({320, 568});
    EXPECT_EQ(touched, 1);

    guideMasks().showMaskSprite(true);
    EXPECT_EQ(masksShown(), 1u);
    tap({320, 568});
    // The count stays at 1 because the mask shown with true takes the tap, although the window is
    // where it lands.
    EXPECT_EQ(touched, 1);

    guideMasks().hideMaskSprite();
    EXPECT_EQ(masksShown(), 0u);

    guideMasks().showMaskSprite();
    // Constructing another scene, without running it, is enough to bring the count to zero.
    const auto next = make<BaseScene>();
    EXPECT_EQ(masksShown(), 0u);
}

} // namespace
} // namespace brim
