#pragma once

#include "platform/render/ShaderProgram.h"

namespace brim {
class Armature;
}

// The fight's few shader operations: the white flash of a hit ship and its undoing, and the tint and the scroll of the
// clouds behind it.
namespace brim::battle::battle_shader {

/// The colour-adjust program's state at these factors, made once for a fight: every flashing picture shares it, so all
/// that flash at once show the same factors.
Ref<Material> rgba_actor(double red, double green, double blue, double alpha);
/// Gives every bone of the armature that state. With 5, 5, 5 and 1 a hit ship turns white and keeps its outline.
void rgba_actor(Armature& armature, const Ref<Material>& state);
/// Every bone back to the default program.
void setDefault(Armature& armature);

/// A cloud layer's tint and where its scroll starts, once, as it is made; the alpha is not used.
void rgba2Png(Material& state, double red, double green, double blue, double alpha, double startX, double startY);
/// A cloud layer's tint as it blends from one colour to the next; its scroll is left as it is.
void rgba2Change(Material& state, double red, double green, double blue, double alpha);

} // namespace brim::battle::battle_shader
