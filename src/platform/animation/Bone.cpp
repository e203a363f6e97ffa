/*
 * Gives a bone its display and resting pose from a file's data, and works out where it lies in the
 * armature's space by multiplying transforms up through its parent bones. The resting scale and
 * rotation are kept as the base for the tracks that are applied later. Material and blend go to
 * the particle system as well as to the bone itself.
 */
#include "platform/animation/Bone.h"

#include "platform/animation/Movement.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace brim {

Bone::Bone(const Bone& other)
    : Node(other), _frame(other._frame), _pivot(other._pivot), _pictureSize(other._pictureSize), _pose(other._pose) {
    if (other._particles && other._particles->parent() == &other)
        _particles = twinOf(other, *other._particles);
}

void Bone::restAs(const BoneData& data) {
    _frame = data.picture;
    _pivot = data.pivot;
    _pictureSize = data.size;
    // The pose's offset starts again at zero, matching the position set next. An old offset would
    // be taken off again by the first move track.
    _pose = {data.scale, data.rotation};
    setPosition(data.position);
    setScale(data.scale);
    setRotation(data.rotation);
    setSkew(data.skew);
    setColor(data.color);
    setOpacity(data.color.a);
    setVisible(true);

    if (_particles && _particles->effect() != data.particles)
        std::exchange(_particles, nullptr)->removeFromParent();
    if (!_particles && data.particles)
        _particles = add<ParticleSystem>(data.particles);
}

void Bone::setDisplayMaterial(const Ref<Material>& material) {
    setMaterial(material);
    if (_particles)
        _particles->setMaterial(material);
}

void Bone::setDisplayBlend(Blend blend) {
    setBlend(blend);
    if (_particles)
        _particles->setBlend(blend);
}

Rect Bone::pictureBox() const {
    const Size size = _frame ? _pictureSize.value_or(_frame->size) : Size();
    return {-size.at(_pivot), size};
}

Affine Bone::parentToArmature() const {
    const auto* bone = dynamic_cast<const Bone*>(parent());
    return bone ? bone->parentToArmature() * bone->toParentTransform() : Affine();
}

Rect Bone::displayBox() const {
    return (parentToArmature() * toParentTransform()).bounds(pictureBox());
}

Vec2 Bone::place() const {
    return parentToArmature().apply(position());
}

Vec2 Bone::offset() const {
    // Subtracting two mapped points cancels the parents' translation and keeps their scale and
    // rotation.
    return place() - parentToArmature().apply(position() - _pose.offset);
}

void Bone::draw(Renderer& renderer, const DrawState& state) {
    if (_frame)
        renderer.drawFrame(*_frame, pictureBox(), state);
}

} // namespace brim
