#pragma once

#include <optional>

#include "platform/animation/Bone.h"
#include "platform/animation/Playhead.h"

namespace brim {

struct ArmatureData;
struct Movement;

/// A figure of bones with named movements (see docs/animation.md). Its origin lies at its position. A movement that
/// doesn't loop holds its last frame. The playing outlasts removal, and goes on when the armature is on stage again.
///
///     layer.add<Armature>("common_effect").play("common_gunhit").removeOnComplete();
class Armature : public Node, public Playhead {
public:
    /// By its name, or the path of its file, which is read if need be. A missing one is reported and shows nothing.
    explicit Armature(std::string_view armature);
    explicit Armature(Ref<const ArmatureData> data);
    Armature(const Armature& other);

    Ref<Node> clone() const override { return make<Armature>(*this); }

    bool hasMovement(std::string_view movement) const;
    /// From its first frame, also if it is playing already. A missing one is reported, and completes in the next frame.
    Armature& play(std::string_view movement, Repeat repeat = Repeat::AsWritten);

    // One handler each, which stays for later movements until it is replaced or cleared.
    Armature& onComplete(Callback<void()> handler);
    Armature& onLoopComplete(Callback<void()> handler);
    Armature& onFrameEvent(Callback<void(Bone& bone, std::string_view text)> handler);
    Armature& removeOnComplete();
    void clearHandlers();

    /// Of the current movement, parents first. The list changes with the next `play`.
    std::span<const Ref<Bone>> bones() const { return _bones; }
    Bone* findBone(std::string_view name) const;
    /// The bone that raises the current movement's first event of this text, if any does.
    Bone* eventBone(std::string_view text) const;
    /// The box around its pictures as they lie now, in its own space.
    Rect bounds() const;
    Size contentSize() const { return bounds().size(); }

    // For every display, in this movement and the later ones.
    /// Null is the default shader.
    void setDisplayMaterial(Ref<Material> material);
    /// Nothing gives each display the blend of its file again.
    void setDisplayBlend(std::optional<Blend> blend);
    /// Hides the bones, and leaves what code has added to the armature itself.
    void setDisplaysVisible(bool isVisible) { _rig->setVisible(isVisible); }

protected:
    void onTick(Seconds elapsed) override { advance(elapsed, *this); }

private:
    void showFrame(const Clip& clip, double frame) override;
    void raise(const ClipEvent& event) override;
    void reachEnd(bool willLoop) override { (willLoop ? _onLoopComplete : _onComplete)(); }
    bool hearsLoopEnds() const override { return static_cast<bool>(_onLoopComplete); }

    void assemble(const Movement& movement);
    Ref<Bone> boneNamed(const std::string& name);

    Ref<const ArmatureData> _data;
    const Movement* _movement = nullptr;
    Ref<Node> _rig;
    std::vector<Ref<Bone>> _bones;
    /// Also those of earlier movements, which wait off the tree.
    std::vector<Ref<Bone>> _allBones;
    Ref<Material> _displayMaterial;
    std::optional<Blend> _displayBlend;
    Callback<void()> _onComplete;
    Callback<void()> _onLoopComplete;
    Callback<void(Bone&, std::string_view)> _onFrameEvent;
};

} // namespace brim
