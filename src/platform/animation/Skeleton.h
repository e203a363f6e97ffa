#pragma once

#include "platform/animation/AnimationCache.h"
#include "platform/animation/Armature.h"

namespace brim {

/// A character, such as an adviser: an armature from a ".skeleton" file, whose movements are its actions and whose
/// atlas is the sheet of its pictures.
class Skeleton final : public Armature {
public:
    /// By its name, or the path of its file.
    explicit Skeleton(std::string_view skeleton) : Armature(animationCache().skeleton(skeleton)) {}

    static bool exists(std::string_view skeleton) { return animationCache().hasSkeleton(skeleton); }

    Ref<Node> clone() const override { return make<Skeleton>(*this); }

    void loopAction(std::string_view action) { play(action, Repeat::Loop); }
};

} // namespace brim
