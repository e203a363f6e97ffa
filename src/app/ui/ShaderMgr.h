#pragma once

#include <map>

#include "platform/base/Current.h"
#include "platform/render/ShaderProgram.h"

namespace brim {

/// The game's own shaders, each built when it is first asked for and then shared:
///
///     const auto& flash = shaderMgr().getShaderGL(ShaderMgr::rgba_actor);
///     setColorFactors(*flash, 5, 5, 5, 1);
///     ship.setDisplayMaterial(flash);
class ShaderMgr : public Current<ShaderMgr> {
public:
    enum Id {
        rgba = 1,
        /// It has no program.
        laplacian,
        shadow,
        blur,
        /// A hit ship's flash, and the selected building's pulse.
        rgba_actor,
        uv,
        /// Destroyed ships.
        grey_actor,
        /// "u_alpha_shadow".
        shadow_actor,
        /// March lines: "u_StartX".
        uv_tile,
        /// A building that can be built: "SpriteOpacity".
        build_can,
        /// The ghost of a base that is being moved: "SpriteOpacity".
        move_city,
        /// A repeating background that drifts on its own: "u_StartX" and "u_StartY".
        tile_move,
    };

    /// Null for an id without a program.
    Ref<ShaderProgram> getShader(Id id) { return shaderOf(id).program; }
    /// The values that all its wearers share. At first they leave a picture as it is.
    const Ref<Material>& getShaderGL(Id id) { return shaderOf(id).material; }
    /// Builds it anew. What wears the old one keeps that.
    void loadShader(Id id);

private:
    struct Shader {
        Ref<ShaderProgram> program;
        Ref<Material> material;
    };

    const Shader& shaderOf(Id id);

    std::map<Id, Shader> _shaders;
};

inline ShaderMgr& shaderMgr() {
    return ShaderMgr::current();
}

/// For `rgba`, `rgba_actor` and `grey_actor`: 1 changes nothing, 0.6 darkens, 5 is nearly white.
void setColorFactors(Material& material, double red, double green, double blue, double alpha = 1);

} // namespace brim
