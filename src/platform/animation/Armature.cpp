/*
 * Shows a figure as a tree of bones that is laid out anew for each movement. `play` finds the
 * movement, `assemble` gathers and hangs its bones, and `showFrame` and `raise` then turn the
 * clip's tracks and events into poses and handler calls. `_bones` follows the order of the current
 * movement's bones, because tracks, events and parents refer to bones by index. `_allBones` also
 * keeps those that are out of use, so a bone that comes back is the same object.
 */
#include "platform/animation/Armature.h"

#include "platform/animation/AnimationCache.h"
#include "platform/animation/Movement.h"
#include "platform/particle/ParticleSystem.h"

namespace brim {

Armature::Armature(std::string_view armature) : Armature(animationCache().armature(armature)) {}

// Takes up the rest pose at once, so there are bones to find and measure before the first `play`.
Armature::Armature(Ref<const ArmatureData> data) : _data(std::move(data)), _rig(refOf(add())) {
    setTicking(true);
    assemble(_data->rest);
}

// Shares the data, so the pointer to the current movement holds for the copy as well. The handlers
// are not copied.
Armature::Armature(const Armature& other)
    : Node(other), Playhead(other), _data(other._data), _movement(other._movement),
      _rig(refOf(twinOf(other, *other._rig))), _displayMaterial(other._displayMaterial),
      _displayBlend(other._displayBlend) {
    for (const auto& bone : other._bones)
        _bones.push_back(refOf(twinOf(other, *bone)));
    // The copy starts with only the bones in use; `boneNamed` makes the others when a movement
    // needs them.
    _allBones = _bones;
}

bool Armature::hasMovement(std::string_view movement) const {
    return _data->movements.contains(movement);
}

Armature& Armature::play(std::string_view movement, Repeat repeat) {
    const auto found = _data->movements.find(movement);
    if (found == _data->movements.end()) {
        reportMissing("movement", movement);
        // An unknown movement leaves the bones as they are and plays a clip that has only a name.
        start(make<Clip>(std::string(movement)), Repeat::Once);
    } else {
        // The bones have to be in place before the clip starts, since its tracks index into them.
        assemble(found->second);
        start({_data, _movement}, repeat);
    }
    return *this;
}

void Armature::assemble(const Movement& movement) {
    const Movement* before = std::exchange(_movement, &movement);
    // Playing the same movement again keeps the list of bones, but the loop below still puts each
    // back to rest.
    if (before != _movement) {
        for (const auto& bone : _bones)
            if (std::ranges::find(movement.bones, bone->name(), &BoneData::name) == movement.bones.end())
                bone->detach();
        _bones.clear();
        for (const BoneData& data : movement.bones)
            _bones.push_back(boneNamed(data.name));
    }
    // A looping particle bone that goes on from one movement to the next, such as a ship's exhaust, keeps its trail.
    const bool keepsTrails = before && before != _movement && before->loops && movement.loops;
    // Signed, because the order of bones behind their parent is negative.
    const int count = static_cast<int>(_bones.size());
    for (int i = 0; i < count; ++i) {
        const BoneData& data = movement.bones[i];
        Bone& bone = *_bones[i];
        // All bones were gathered above, so a parent may stand later in the list than its child.
        Node& parent = data.parent ? *_bones[*data.parent] : *_rig;
        // Of five bones, numbers 1 and 3 behind their parent get -4 and -2. That puts them below
        // zero and keeps their order among themselves.
        const int z = data.isBehindParent ? i - count : i;
        if (bone.parent() == &parent)
            bone.setZ(z);
        else
            parent.addChild(_bones[i], z);
        bone.restAs(data);
        bone.setDisplayMaterial(_displayMaterial);
        // A blend set for the whole armature wins over the bone's own.
        bone.setDisplayBlend(_displayBlend.value_or(data.blend));
        // Particles start afresh unless they carry on between two looping movements and are still
        // emitting. On construction and on a replay of the same movement they restart.
        if (ParticleSystem* particles = bone.particles(); particles && !(keepsTrails && particles->isEmitting()))
            particles->restart();
    }
}

Ref<Bone> Armature::boneNamed(const std::string& name) {
    if (const auto found = std::ranges::find(_allBones, name, &Node::name); found != _allBones.end())
        return *found;
    _allBones.emplace_back(make<Bone>())->setName(name);
    return _allBones.back();
}

Armature& Armature::onComplete(Callback<void()> handler) {
    _onComplete = std::move(handler);
    return *this;
}

Armature& Armature::onLoopComplete(Callback<void()> handler) {
    _onLoopComplete = std::move(handler);
    return *this;
}

Armature& Armature::onFrameEvent(Callback<void(Bone&, std::string_view)> handler) {
    _onFrameEvent = std::move(handler);
    return *this;
}

// Uses the one completion handler, so it replaces an earlier `onComplete`, and a later one
// replaces it.
Armature& Armature::removeOnComplete() {
    return onComplete(bind([this] { removeFromParent(); }));
}

void Armature::clearHandlers() {
    onComplete(nullptr).onLoopComplete(nullptr).onFrameEvent(nullptr);
}

// Knows only the bones of the current movement, so the answer can change with the next `play`.
Bone* Armature::findBone(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Node::name);
    return found == _bones.end() ? nullptr : found->get();
}

// The first event with this text decides. Gives null if there is none or if its target is beyond
// the bones.
Bone* Armature::eventBone(std::string_view text) const {
    if (!_movement)
        return nullptr;
    const auto found = std::ranges::find(_movement->events, text, &ClipEvent::text);
    return found == _movement->events.end() || found->target >= _bones.size() ? nullptr : _bones[found->target].get();
}

Rect Armature::bounds() const {
    std::optional<Rect> all;
    // Bones without a frame don't count. The first box is united with itself, so no default box
    // gets into the result.
    for (const auto& bone : _bones)
        if (bone->frame())
            all = bone->displayBox().united(all.value_or(bone->displayBox()));
    return all.value_or(Rect());
}

void Armature::setDisplayMaterial(Ref<Material> material) {
    _displayMaterial = std::move(material);
    for (const auto& bone : _bones)
        bone->setDisplayMaterial(_displayMaterial);
}

// Without a value each bone goes back to the blend its movement gives it. The choice is kept for
// the movements that follow.
void Armature::setDisplayBlend(std::optional<Blend> blend) {
    _displayBlend = blend;
    for (size_t i = 0; i < _bones.size(); ++i)
        _bones[i]->setDisplayBlend(blend.value_or(_movement->bones[i].blend));
}

// Valid only for a clip whose targets match the bones as `assemble` last laid them out.
void Armature::showFrame(const Clip& clip, double frame) {
    for (const Track& track : clip.tracks) {
        Bone& bone = *_bones[track.target];
        bone._pose.apply(track, frame, bone);
    }
}

void Armature::raise(const ClipEvent& event) {
    _onFrameEvent(*_bones[event.target], event.text);
}

} // namespace brim
