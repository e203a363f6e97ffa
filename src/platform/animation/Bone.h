#pragma once

#include "platform/animation/Clip.h"
#include "platform/scene/Node.h"

namespace brim {

struct BoneData;
class ParticleSystem;

/// A joint of an armature. It shows a picture, a particle system or nothing, and carries other bones and whatever code
/// adds to it. A bone is the same node in every movement that has one of its name.
class Bone final : public Node {
public:
    Bone() = default;
    Bone(const Bone& other);

    Ref<Node> clone() const override { return make<Bone>(*this); }

    const FrameRef& frame() const { return _frame; }
    void setFrame(FrameRef frame) { _frame = std::move(frame); }
    /// Null unless that is its display.
    ParticleSystem* particles() const { return _particles.get(); }

    /// The box of its picture in the armature's space. A bone without a picture is a point.
    Rect displayBox() const;
    /// Where it lies in the armature's space now, and would lie had the movement not moved it.
    Vec2 place() const;
    Vec2 restPlace() const { return place() - offset(); }
    /// How far the movement has moved it, in the armature's space.
    Vec2 offset() const;

    /// For both kinds of display.
    void setDisplayMaterial(const Ref<Material>& material);
    void setDisplayBlend(Blend blend);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    friend class Armature;

    void restAs(const BoneData& data);
    Rect pictureBox() const;
    Affine parentToArmature() const;

    FrameRef _frame;
    Vec2 _pivot;
    std::optional<Size> _pictureSize;
    Pose _pose;
    Handle<ParticleSystem> _particles;
};

} // namespace brim
