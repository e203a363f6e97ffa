/*
 * Checks three helpers for resources: the loader that queues work by tag, the colour shaders with
 * their shared factors, and the pass that swaps placeholder nodes for skeletons. Each test builds
 * its own small input and reads the result from a log, from pixels or from the node tree.
 */
#include <gmock/gmock.h>

#include "app/ui/ResLoaderMgr.h"
#include "app/ui/ShaderMgr.h"
#include "app/ui/markUp.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/Sprite.h"
#include "tests/support/SceneTest.h"
#include "tests/support/resources.h"

namespace brim {
namespace {

using ResourcesTest = test::SceneTest;

TEST_F(ResourcesTest, ATagLoadsInOrderAndOnlyWhatItLacks) {
    constexpr std::string_view kEffects = "ui/UI_anim/common_effect.armature";
    ResLoaderMgr loader;
    std::string log;
    const auto note = [&](char mark) { return bind([&log, mark] { log += mark; }); };
    loader.addAnimRes(kEffects, "battle", note('a'));
    loader.addPlistRes("fx_glow.png", "battle", note('b'));
    loader.addAnimRes(kEffects, "battle", note('c'));
    loader.addSoundRes("sound/-1.wav", "battle", note('!'));
    loader.addAnimRes(kEffects, "map", note('1'), ResLoaderMgr::When::Immediately);
    loader.loadExcute("battle");
    loader.addAnimRes(kEffects, "battle", note('d'));
    // '1' is first because it asks to load immediately, while a, b and c wait for loadExcute and
    // run in the order added. 'd' runs at once, as its tag has been loaded by then. The sound's
    // '!' never appears.
    EXPECT_EQ(log, "1abcd");

    // A weak pointer sees whether the data goes without keeping it alive itself.
    const std::weak_ptr data = animationCache().armature(kEffects);
    loader.releaseCacheByTag("battle");
    loader.releaseCacheByTag("never used");
    loader.addAnimRes(kEffects, "battle", note('e'));
    EXPECT_TRUE(data.expired());
    // After the release the tag queues again, so 'e' waits for a loadExcute and the log is
    // unchanged.
    EXPECT_EQ(log, "1abcd");
}

TEST_F(ResourcesTest, EachColourShaderHasItsOwnSharedFactors) {
    ShaderMgr shaders;
    const FrameRef picture = addPicture("grey", Color::hex(0x646464));
    for (const auto id : {ShaderMgr::rgba_actor, ShaderMgr::grey_actor}) {
        Sprite& sprite = scene().add<Sprite>(picture);
        sprite.setPosition(id * 20, 10);
        sprite.setMaterial(shaders.getShaderGL(id));
    }
    setColorFactors(*shaders.getShaderGL(ShaderMgr::rgba_actor), 5, 1, 0.6);
    // The picture is 100 in each channel: 100 * 5 is cut off at 255 (ff), 100 * 1 stays 100 (64)
    // and 100 * 0.6 gives 60 (3c). The grey sprite must keep its colour, as the factors belong to
    // one shader only.
    EXPECT_EQ(pixelAt({ShaderMgr::rgba_actor * 20, 10}), Color::hex(0xff643c));
    EXPECT_EQ(pixelAt({ShaderMgr::grey_actor * 20, 10}), Color::hex(0x646464));
    EXPECT_FALSE(shaders.getShader(ShaderMgr::laplacian));
}

TEST_F(ResourcesTest, ASkeletonTakesThePlaceAndOrderOfItsPlaceholder) {
    test::addResource("bones/sage/sage.skeleton", "movement talk 5");
    Node& root = scene().add();
    for (const std::string_view text : {"@bones_sage_talk", "", "@bones_old_sage_talk", "@bones_nobody_talk"}) {
        Node& child = root.add();
        child.setUserText(text);
        child.setPosition(3, 4);
    }
    utils::processUserData(root);
    advance(1s);
    // Four children go in and two remain, with the skeleton in front, where its placeholder stood.
    ASSERT_EQ(root.childCount(), 2);
    const auto* skeleton = dynamic_cast<Skeleton*>(root.children().front());
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->isPlaying());
    EXPECT_EQ(skeleton->position(), Vec2(3, 4));
}

} // namespace
} // namespace brim
