/*
 * Draws small scenes and judges them by single pixels and by the director's counts of draw calls
 * and quads. place() puts a picture into a box given in points, and pixelAt() shows the scene as
 * it stands, so a test can change a node and look again without drawing by hand. Colours are
 * compared through IsAbout, which leaves room for rounding. Pictures stay in the shared frame
 * cache, where later lines load them by name.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/RadialProgress.h"
#include "platform/scene/RenderTexture.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

constexpr Color kRed = Color::hex(0xff0000), kGreen = Color::hex(0x00ff00), kBlue = Color::hex(0x0000ff);

MATCHER_P(IsAbout, rgb, "") {
    const Color wanted = Color::hex(rgb);
    *result_listener << fmt::format("which is {:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
    // The three differences are added up, so one channel may be 8 off or all three by 2. Alpha is
    // not compared.
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 8;
}

/// Two pixels to a point, so that a confusion of the two shows.
class RendererTest : public test::SceneTest {
protected:
    RendererTest() : SceneTest({.designSize{100, 200}, .frameSize{{200, 400}}}) {}

    template <class T = Sprite>
    T& place(Node& parent, FrameRef frame, const Rect& box) {
        T& sprite = parent.add<T>(std::move(frame));
        sprite.setSize(box.size());
        // The position of a sprite is that of its centre, so the box is converted here.
        sprite.setPosition(box.center());
        return sprite;
    }

    /// 16 by 16: red in the upper left quarter, else green.
    static SpriteFrame quartered() {
        Bitmap pixels(16, 16, kGreen);
        // i runs through the 8 by 8 corner line by line; row 0 of a bitmap is its top. The frame
        // is returned as a copy, which a test may alter without touching the cached one.
        for (int i = 0; i < 64; ++i)
            pixels.at(i % 8, i / 8) = kRed;
        return *frameCache().add("quartered", pixels);
    }
};

TEST_F(RendererTest, TexturesPlainColourGreyAndLightShareABatchAndKeepTheirOrder) {
    place(scene(), addPicture("red", kRed), {0, 0, 50, 10});
    place(scene(), addPicture("green", kGreen), {10, 0, 10, 10});
    place(scene(), addPicture("blue", kBlue), {20, 0, 10, 10}).setBlend(Blend::Additive);
    Node& grey = scene().add();
    grey.setGrey(true);
    place(grey, frameCache().load("green"), {30, 0, 10, 10});
    scene().add<ColorLayer>(kWhite.withAlpha(128), Size(10, 10)).setX(40);
    // Wholly off the screen, and the next one has no opacity. Neither may be drawn: the second
    // would cover all the others.
    place(scene(), frameCache().load("red"), {-20, 0, 10, 10});
    place(scene(), frameCache().load("red"), {0, 0, 50, 10}).setOpacity(0);

    // One colour for each strip of 10: red, green, blue added to red, green as a grey of about
    // 0.587 * 255 = 150, half white over red, and the bare ground.
    const uint32_t expected[] = {0xff0000, 0x00ff00, 0xff00ff, 0x969696, 0xff8080, 0x000000};
    for (int i = 0; i < 6; ++i)
        EXPECT_THAT(pixelAt({i * 10 + 5, 5}), IsAbout(expected[i])) << i;
    EXPECT_EQ(director().stats().drawCalls, 1);
    // Seven nodes are placed, less the two that cannot be seen.
    EXPECT_EQ(director().stats().quads, 5);
}

TEST_F(RendererTest, AFifthTextureAndABackgroundEachEndABatch) {
    place(scene(), addPicture("sky", kBlue), {0, 0, 100, 200});
    for (int i = 0; i < 5; ++i)
        place(scene(), addPicture(std::to_string(i), Color::hex(50 * i)), {i * 10, 0, 10, 10});
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(pixelAt({i * 10 + 5, 5}), IsAbout(50u * i));
    // The sky, which fills the screen, makes one batch by itself, the next four pictures a second
    // and the fifth a third. Sharing a batch with the sky, they would need just two.
    EXPECT_EQ(director().stats().drawCalls, 3);
}

TEST_F(RendererTest, OpacityCascadesUnlessSwitchedOffAndGlobalZLifts) {
    Node& parent = scene().add();
    parent.setOpacity(128);
    // The black layer is added later and would cover the picture, were it not for the global z.
    place(parent, addPicture("white"), {0, 0, 10, 10}).setGlobalZ(1);
    scene().add<ColorLayer>(kBlack);
    EXPECT_THAT(pixelAt({5, 5}), IsAbout(0x808080u));
    parent.setCascadeOpacity(false);
    parent.setOpacity(0);
    // With the cascade off the child ignores even an opacity of 0 in its parent.
    EXPECT_THAT(pixelAt({5, 5}), IsAbout(0xffffffu));
}

TEST_F(RendererTest, ClipsNest) {
    Node& outer = scene().add();
    outer.setSize({40, 40});
    outer.setClipping(true);
    // The clone brings the size and the clipping along. At (20, 20) it covers 20 to 60, which
    // leaves 20 to 40 in common with the outer one.
    Node& inner = outer.addChild(outer.clone());
    inner.setPosition(20, 20);
    inner.add<ColorLayer>(kRed).setPosition(-50, -50);
    scene().add<ColorLayer>(kGreen, Size(10, 10)).setPosition(60, 60);
    EXPECT_THAT(pixelAt({39, 21}), IsAbout(0xff0000u));
    // Inside the inner clip but outside the outer one; the next pixel is the other way round.
    EXPECT_THAT(pixelAt({41, 21}), IsAbout(0u));
    EXPECT_THAT(pixelAt({39, 19}), IsAbout(0u));
    // A node drawn after the clipped ones is not clipped any more.
    EXPECT_THAT(pixelAt({65, 65}), IsAbout(0x00ff00u));
}

TEST_F(RendererTest, SlicesKeepTheirBordersAndTilesRepeat) {
    SpriteFrame frame = quartered();
    frame.insets = {10, 10, 2, 2};
    Sprite& sliced = place(scene(), make<SpriteFrame>(frame), {0, 100, 100, 100});
    EXPECT_THAT(pixelAt({6, 194}), IsAbout(0xff0000u));
    // The left border of 10 keeps its size, so red ends at 8. Stretched plainly from 16 to 100, it
    // would reach 50 and cover this pixel.
    EXPECT_THAT(pixelAt({12, 194}), IsAbout(0x00ff00u));
    sliced.setFlippedX(true);
    EXPECT_THAT(pixelAt({94, 194}), IsAbout(0xff0000u));

    // With a sheet of its own it wraps, and on a shared one it is drawn tile by tile.
    for (const float right : {1.f, 0.999f}) {
        frame.area.right = right;
        place(scene(), make<SpriteFrame>(frame), {0, 0, 70, 70}).setTiled(true);
        // Tiles of 16 start at the upper left, and the last one begins at 64 and is cut at 70.
        // This pixel is 4 into it from the left and from the top, so red; x 60 is 12 into the tile
        // before, so green.
        EXPECT_THAT(pixelAt({68, 2}), IsAbout(0xff0000u));
        EXPECT_THAT(pixelAt({60, 2}), IsAbout(0x00ff00u));
        EXPECT_THAT(pixelAt({72, 2}), IsAbout(0u));
        scene().removeAllChildren();
    }
}

TEST_F(RendererTest, ARadialClockSweepsFromTheTop) {
    place<RadialProgress>(scene(), addPicture("white"), {0, 0, 100, 100}).setPercent(30);
    // 30 percent is 108 degrees clockwise from the top. This pixel lies at 45 and the next at
    // about 103, both inside; (95, 30) lies at about 114, and (45, 95) just short of the full
    // turn.
    EXPECT_THAT(pixelAt({98, 98}), IsAbout(0xffffffu));
    EXPECT_THAT(pixelAt({95, 40}), IsAbout(0xffffffu));
    EXPECT_THAT(pixelAt({95, 30}), IsAbout(0u));
    EXPECT_THAT(pixelAt({45, 95}), IsAbout(0u));
}

TEST_F(RendererTest, AHoleIsCutIntoARenderTextureWhichIsSavedUpright) {
    scene().add<ColorLayer>(kGreen);
    auto& mask = scene().add<RenderTexture>(Size(100, 200));
    mask.setPosition(50, 100);
    mask.clear(kRed);
    EXPECT_THAT(pixelAt({20, 20}), IsAbout(0xff0000u));
    // Never joins the scene; it just carries what is painted into the mask.
    Node holes;
    // Replace writes the transparent pixels themselves. Blended as usual, they would leave the red
    // as it was.
    place(holes, addPicture("hole", kTransparent), {0, 0, 40, 40}).setBlend(Blend::Replace);
    mask.paint(holes);
    EXPECT_THAT(pixelAt({20, 20}), IsAbout(0x00ff00u));
    EXPECT_THAT(pixelAt({20, 180}), IsAbout(0xff0000u));

    const auto path = files::writableFolder() / "tmp/cut.jpg";
    // The crop counts from the top and asks for 500 rows where 100 are left, so it is cut to the
    // lower half. The hole at y 20 is row 180 of the whole and row 80 of the crop.
    ASSERT_TRUE(mask.read().cropped({0, 100, 100, 500}).save(path));
    const auto saved = Bitmap::decode(*files::readFile(path));
    EXPECT_EQ(saved->size(), Size(100, 100));
    // JPEG has no alpha, and the hole comes out black.
    EXPECT_THAT(saved->at(20, 80), IsAbout(0u));
    EXPECT_THAT(saved->at(20, 20), IsAbout(0xff0000u));
}

TEST_F(RendererTest, ASheetLoadsWhenDrawnAndAgainAfterBeingDropped) {
    ASSERT_TRUE(Bitmap(8, 8, kBlue.withAlpha(128)).save(files::patchFolder() / "sheet.png"));
    frameCache().addIndex("sheet sheet.png 8 8 2\nframe blue dot.png 2 2 4 4\n", "index");
    // Found without its folder and suffix. The frame takes 4 by 4 pixels of a sheet at scale 2,
    // hence the size of 2 by 2.
    Sprite& sprite = scene().add<Sprite>("res/some/folder/blue dot");
    const Ref<Texture> sheet = sprite.frame()->texture;
    EXPECT_EQ(sprite.size(), Size(2, 2));
    EXPECT_FALSE(sheet->isLoaded());
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(pixelAt({0, 0}), IsAbout(0x000080u));
        // The sprite still holds the sheet, so this must leave it loaded, while drop() below
        // unloads it all the same. The second round shows that drawing loads it again.
        frameCache().dropUnused();
        EXPECT_TRUE(sheet->isLoaded());
        // 8 * 8 pixels of 4 bytes are 256 bytes, a quarter of a KB.
        EXPECT_THAT(frameCache().describe(), testing::Contains("\"sheet\" 8 x 8, 0.25 KB"));
        frameCache().drop("#blue dot.png");
        EXPECT_FALSE(sheet->isLoaded());
        EXPECT_THAT(frameCache().describe(), testing::Not(testing::Contains(testing::StartsWith("\"sheet\""))));
    }
}

TEST_F(RendererTest, MissingAndMalformedPicturesAreReported) {
    const test::ExpectedErrors errors;
    scene().add<Sprite>("nowhere.png");
    director().draw();
    EXPECT_THAT(errors.messages(), testing::ElementsAre("missing picture \"nowhere.png\""));
    // The signature of a PNG with none of its chunks: an empty result and no exception.
    EXPECT_FALSE(Bitmap::decode("\x89PNG\r\n\x1a\n but no more"));
    EXPECT_THAT([] { frameCache().addIndex("sheet a.png 8 8 1\nframe b.png 1 2\n", "index"); },
                testing::ThrowsMessage<ParseError>(testing::StartsWith("index:2:")));
}

} // namespace
} // namespace brim
