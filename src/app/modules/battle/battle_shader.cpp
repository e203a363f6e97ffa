/*
 * Sets the factors of the shaders that recolour armatures and clouds. An armature flashes by being
 * handed a shared material and stops by being handed null, while the cloud functions write into a
 * material that the caller owns.
 */
#include "app/modules/battle/battle_shader.h"

#include "app/ui/ShaderMgr.h"
#include "platform/animation/Armature.h"

namespace brim::battle::battle_shader {

Ref<Material> rgba_actor(double red, double green, double blue, double alpha) {
    auto state = make<Material>(*shaderMgr().getShaderGL(ShaderMgr::rgba_actor));
    setColorFactors(*state, red, green, blue, alpha);
    return state;
}

void rgba_actor(Armature& armature, const Ref<Material>& state) {
    armature.setDisplayMaterial(state);
}

void setDefault(Armature& armature) {
    armature.setDisplayMaterial(nullptr);
}

void rgba2Png(Material& state, double red, double green, double blue, double alpha, double startX, double startY) {
    // Tint and scroll start are separate uniforms, so later calls of `rgba2Change` alone leave the
    // start untouched.
    rgba2Change(state, red, green, blue, alpha);
    state.set("u_StartX", startX);
    state.set("u_StartY", startY);
}

void rgba2Change(Material& state, double red, double green, double blue, double /*alpha*/) {
    state.set("u_redAdj", red);
    state.set("u_greenAdj", green);
    state.set("u_blueAdj", blue);
}

} // namespace brim::battle::battle_shader
