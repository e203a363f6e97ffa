#pragma once

#include <optional>

#include "platform/animation/Clip.h"
#include "platform/base/strings.h"
#include "platform/render/DrawState.h"

namespace brim {

struct ParticleEffect;

/// A bone as a file declares it: its display and its pose at rest.
struct BoneData {
    std::string name;
    /// An earlier bone of the same movement.
    std::optional<size_t> parent;
    FrameRef picture;
    Ref<const ParticleEffect> particles;
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    Vec2 skew;
    /// The point of the picture that lies on the bone.
    Vec2 pivot{0.5, 0.5};
    /// In place of the picture's own.
    std::optional<Size> size;
    Color color;
    Blend blend = Blend::Normal;
    bool isBehindParent = false;
};

/// A clip whose targets are its own bones.
struct Movement : Clip {
    std::vector<BoneData> bones;
};

/// The movements of one armature or skeleton, from all its files.
struct ArmatureData {
    /// What shows before a movement is played: the bones that the first file declares for all its movements.
    Movement rest;
    StringMap<Movement> movements;

    /// Throws a ParseError.
    void addFile(std::string_view text, std::string_view file);
};

} // namespace brim
