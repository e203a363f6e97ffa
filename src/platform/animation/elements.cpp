/*
 * Connects element names in a layout to the code that builds them. A Timeline decorates its parent
 * node, while the other three make a node of their own from a required file.
 */
#include "platform/animation/elements.h"

#include "platform/animation/Skeleton.h"
#include "platform/animation/Timeline.h"
#include "platform/particle/ParticleSystem.h"

namespace brim {
namespace {

// Without the attribute the clip's own setting holds; true forces a loop and false a single round.
Repeat readRepeat(const Element& element) {
    const auto loops = element.flag("loop");
    return !loops ? Repeat::AsWritten : *loops ? Repeat::Loop : Repeat::Once;
}

void addTimeline(Node& parent, const Element& element) {
    Timeline& timeline = parent.attach<Timeline>(ClipSet::parse(element));
    // Needs the node, so it follows attach, and it comes before play so that a wrong path throws
    // before a frame is shown.
    timeline.checkTargets();
    if (const auto clip = element.string("play"))
        timeline.play(*clip, readRepeat(element));
    element.refuseUnreadAttributes();
}

Ref<Node> makeArmature(const Element& element) {
    const auto armature = make<Armature>(element.required("file"));
    if (const auto movement = element.string("play"))
        armature->play(*movement, readRepeat(element));
    return armature;
}

Ref<Node> makeSkeleton(const Element& element) {
    const auto skeleton = make<Skeleton>(element.required("file"));
    // Unlike an armature's movement, the action loops in any case, and no loop attribute is read.
    if (const auto action = element.string("play"))
        skeleton->loopAction(*action);
    return skeleton;
}

Ref<Node> makeParticles(const Element& element) {
    const auto particles = make<ParticleSystem>(element.required("file"));
    particles->setEmitting(element.flag("emitting").value_or(true));
    return particles;
}

} // namespace

ElementTypes animationElements() {
    return {{"Timeline", {.decorate = addTimeline}},
            {"Armature", {.make = makeArmature}},
            {"Skeleton", {.make = makeSkeleton}},
            {"Particles", {.make = makeParticles}}};
}

} // namespace brim
