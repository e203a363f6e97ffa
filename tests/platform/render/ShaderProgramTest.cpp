/*
 * Dresses white sprites in materials and checks the pixels, the batches and the reported errors.
 * wear() puts one sprite at a given x and y 50 and gives it the material, which it shares with
 * whoever wears the same one. The shader texts are added as resources first, since a ShaderProgram
 * finds its source by name.
 */
#include "platform/render/ShaderProgram.h"

#include <gmock/gmock.h>

#include "platform/scene/Sprite.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SceneTest.h"
#include "tests/support/resources.h"

namespace brim {
namespace {

class ShaderProgramTest : public test::SceneTest {
protected:
    ShaderProgramTest() : SceneTest({.designSize{100, 100}}) { addPicture("white"); }

    Sprite& wear(const Ref<Material>& material, double x) {
        Sprite& sprite = scene().add<Sprite>("white");
        sprite.setPosition(x, 50);
        sprite.setMaterial(material);
        return sprite;
    }
};

TEST_F(ShaderProgramTest, WearersShareAMaterialUnlessTheyHaveACopy) {
    // Mask colour times level on a white picture, so the level can be read straight from the green
    // channel.
    test::addResource("masked.frag", R"(uniform sampler2D u_mask; uniform float u_level;
        void main() { fragColor = vec4(texture(u_mask, v_texCoord).rgb * texture(u_texture, v_texCoord).r * u_level, 1.0); })");
    const auto shared = make<Material>(make<ShaderProgram>("masked"));
    shared->set("u_mask", addPicture("green", Color::hex(0x00ff00)));
    shared->set("u_level", 1.0);
    wear(shared, 10);
    Sprite& second = wear(shared, 30);
    // Copied while the level is still 1.0, so the change below does not reach it.
    wear(make<Material>(*shared), 50);
    shared->set("u_level", 0.2);
    // 0.2 * 255 = 51, which is 0x33, for both wearers of the shared material.
    EXPECT_EQ(pixelAt({30, 50}), Color::hex(0x003300));
    EXPECT_EQ(pixelAt({50, 50}), Color::hex(0x00ff00));
    // The two that share make one batch and the copy a second.
    EXPECT_EQ(director().stats().drawCalls, 2);
    second.setMaterial(nullptr);
    EXPECT_EQ(pixelAt({30, 50}), kWhite);
}

TEST_F(ShaderProgramTest, ABrokenProgramIsReportedOnceAndLeftOut) {
    test::addResource("broken.frag", "\nvoid main() { nonsense }");
    const test::ExpectedErrors errors;
    wear(make<Material>(make<ShaderProgram>("broken")), 50);
    // pixelAt() draws once more, so the single message shows that the second drawing stays silent.
    director().draw();
    // The sprite appears as if it had no material.
    EXPECT_EQ(pixelAt({50, 50}), kWhite);
    // The fault is on the second line of the text, and the message counts from there, whatever is
    // put in front of the source.
    EXPECT_THAT(errors.messages(), testing::ElementsAre(testing::StartsWith("broken.frag: 0:2")));
}

TEST_F(ShaderProgramTest, EveryShaderOfTheGameCompiles) {
    // The wearers all stand on one spot, as no pixel is read here.
    for (const std::string& name : files::list("shader"))
        if (name.ends_with(".frag"))
            wear(make<Material>(make<ShaderProgram>("shader/" + name, "shader/sprite.vert")), 50);
    director().draw();
    EXPECT_GT(director().stats().drawCalls, 0);
}

} // namespace
} // namespace brim
