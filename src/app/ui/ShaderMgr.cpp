/*
 * Builds a program and a material for an id from a table of recipes, and keeps the pair. The
 * getters come through `shaderOf`, which calls `loadShader` on first use; the material then
 * carries the uniform values that its users change.
 */
#include "app/ui/ShaderMgr.h"

namespace brim {
namespace {

constexpr std::string_view kVertexShader = "shader/sprite.vert";
constexpr std::string_view kColorShader = "shader/rgba.frag";

struct Recipe {
    ShaderMgr::Id id;
    std::string_view fragmentShader;
    /// A uniform that starts at 1. The others start at 0.
    std::string_view strength;
};

// Three ids use the colour shader, yet each gets its own material, so a flash set on `rgba_actor`
// leaves `rgba` alone.
constexpr Recipe kRecipes[] = {
    {ShaderMgr::rgba, kColorShader},
    {ShaderMgr::shadow, "shader/shadow.frag"},
    {ShaderMgr::blur, "shader/example_sepia.frag"},
    {ShaderMgr::rgba_actor, kColorShader},
    {ShaderMgr::uv, "shader/tilesUV.frag"},
    {ShaderMgr::grey_actor, kColorShader},
    {ShaderMgr::shadow_actor, "shader/shadow_anim.frag"},
    {ShaderMgr::uv_tile, "shader/line_move.frag"},
    {ShaderMgr::build_can, "shader/HightLightMode.frag", "SpriteOpacity"},
    {ShaderMgr::move_city, "shader/HightLightMode1.frag", "SpriteOpacity"},
    {ShaderMgr::tile_move, "shader/tile_move1.frag"},
};

} // namespace

void ShaderMgr::loadShader(Id id) {
    const Recipe* recipe = std::ranges::find(kRecipes, id, &Recipe::id);
    if (recipe == std::end(kRecipes))
        return;
    const auto program = make<ShaderProgram>(recipe->fragmentShader, kVertexShader);
    const auto material = make<Material>(program);
    // Factors of 0 would not leave the picture as it is, so they have to start at 1.
    if (recipe->fragmentShader == kColorShader)
        setColorFactors(*material, 1, 1, 1);
    if (!recipe->strength.empty())
        material->set(recipe->strength, 1.0);
    _shaders[id] = {program, material};
}

const ShaderMgr::Shader& ShaderMgr::shaderOf(Id id) {
    // An id without a recipe gets an empty entry, and the table is searched again at each request.
    if (!_shaders[id].program)
        loadShader(id);
    return _shaders[id];
}

void setColorFactors(Material& material, double red, double green, double blue, double alpha) {
    material.set("u_redAdj", red);
    material.set("u_greenAdj", green);
    material.set("u_blueAdj", blue);
    material.set("u_alphaAdj", alpha);
}

} // namespace brim
