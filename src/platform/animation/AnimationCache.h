#pragma once

#include <optional>

#include "platform/base/Current.h"
#include "platform/base/Ref.h"
#include "platform/base/strings.h"

namespace brim {

struct ArmatureData;
struct ClipSet;
struct ParticleEffect;

/// Reads the files of armatures, skeletons, timelines and particles once. What is missing is reported and comes back
/// empty; what is malformed throws a ParseError.
class AnimationCache : public Current<AnimationCache> {
public:
    /// An armature is every file NAME.armature and NAME.ANYTHING.armature among the resources, in whatever folder.
    Ref<const ArmatureData> armature(std::string_view nameOrPath);
    Ref<const ArmatureData> skeleton(std::string_view nameOrPath);
    bool hasSkeleton(std::string_view nameOrPath);
    Ref<const ParticleEffect> particles(std::string_view path);
    /// The timeline of a layout's root.
    Ref<const ClipSet> clips(std::string_view layoutPath);

    /// Reads an armature and its sheets ahead of their first use.
    void load(std::string_view nameOrPath);
    /// Armatures that exist keep what they have.
    void unload(std::string_view nameOrPath);
    /// Particle systems that exist keep what they have.
    void unloadParticles(std::string_view path);
    /// Forgets everything, so that a patch's files are found.
    void clear();

    /// Every armature and skeleton, as "NAME.armature" or "NAME.skeleton".
    std::vector<std::string> figureNames();

private:
    Ref<const ArmatureData> figure(const std::string& key);
    const StringMap<std::vector<std::string>>& figureFiles();
    void scan(const std::string& folder);

    std::optional<StringMap<std::vector<std::string>>> _figureFiles;
    StringMap<Ref<const ArmatureData>> _figures;
    StringMap<Ref<const ParticleEffect>> _particles;
    StringMap<Ref<const ClipSet>> _clips;
};

inline AnimationCache& animationCache() {
    return AnimationCache::current();
}

} // namespace brim
