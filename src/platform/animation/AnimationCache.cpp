/*
 * Finds animation files by name, parses them on first use and hands out the shared result
 * afterwards. Armatures and skeletons go through an index of the resource folders, built on the
 * first lookup, because one figure may be spread over several files. Particles and timelines are
 * read straight from the path given. Failed lookups are not cached, so each one is reported again.
 */
#include "platform/animation/AnimationCache.h"

#include "platform/animation/Movement.h"
#include "platform/animation/Timeline.h"
#include "platform/base/Files.h"
#include "platform/layout/Theme.h"
#include "platform/particle/ParticleEffect.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

constexpr std::string_view kArmatureSuffix = ".armature";
constexpr std::string_view kSkeletonSuffix = ".skeleton";

/// "a/b/ship.battle.armature" and "ship" both give "ship.armature".
std::string figureKey(std::string_view nameOrPath, std::string_view suffix) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view name = nameOrPath.substr(nameOrPath.rfind('/') + 1);
    return std::string(name.substr(0, name.find('.'))).append(suffix);
}

} // namespace

Ref<const ArmatureData> AnimationCache::armature(std::string_view nameOrPath) {
    return figure(figureKey(nameOrPath, kArmatureSuffix));
}

Ref<const ArmatureData> AnimationCache::skeleton(std::string_view nameOrPath) {
    return figure(figureKey(nameOrPath, kSkeletonSuffix));
}

// Looks only at the index: it reads no figure and reports nothing, so it suits asking whether a
// skeleton is there.
bool AnimationCache::hasSkeleton(std::string_view nameOrPath) {
    return figureFiles().contains(figureKey(nameOrPath, kSkeletonSuffix));
}

Ref<const ArmatureData> AnimationCache::figure(const std::string& key) {
    if (const auto cached = _figures.find(key); cached != _figures.end())
        return cached->second;
    const auto data = make<ArmatureData>();
    const auto paths = figureFiles().find(key);
    if (paths == figureFiles().end()) {
        reportMissing("animation", key);
        return data;
    }
    // All files of the key go into one object, so "a/ship.armature" and "b/ship.battle.armature"
    // together make up one ship. A file that can't be read counts as empty text.
    for (const std::string& path : paths->second)
        data->addFile(files::read(path).value_or(""), path);
    // Stored only after the last file, so an error thrown while parsing leaves no half-read figure
    // behind.
    return _figures[key] = data;
}

Ref<const ParticleEffect> AnimationCache::particles(std::string_view path) {
    // The stem is the key for storing and unloading too; paths that share a stem share one effect.
    if (const auto cached = _particles.find(files::stem(path)); cached != _particles.end())
        return cached->second;
    const std::string file = files::withSuffix(path, kParticleSuffix);
    const auto text = files::read(file);
    if (!text) {
        reportMissing("particles", file);
        return make<ParticleEffect>();
    }
    const auto effect = make<ParticleEffect>(ParticleEffect::parse(*text, file));
    return _particles[std::string(files::stem(path))] = effect;
}

// Takes the first child of the root that is a timeline and ignores later ones. A layout that can't
// be read and one without a timeline are reported alike, and give an empty set named after the
// stem.
Ref<const ClipSet> AnimationCache::clips(std::string_view layoutPath) {
    const std::string stem(files::stem(layoutPath));
    if (const auto cached = _clips.find(stem); cached != _clips.end())
        return cached->second;
    if (const auto root = readLayout(layoutPath))
        for (const Element& child : root->children)
            if (child.type == "Timeline")
                return _clips[stem] = ClipSet::parse(child);
    reportMissing("timeline", layoutPath);
    return make<ClipSet>(stem);
}

void AnimationCache::load(std::string_view nameOrPath) {
    const auto data = armature(nameOrPath);
    for (const auto& [name, movement] : data->movements)
        for (const BoneData& bone : movement.bones)
            if (bone.picture)
                director().preload(bone.picture->name);
}

// A skeleton of the same name stays. The index stays too, so the next use reads the same files
// again without a new scan.
void AnimationCache::unload(std::string_view nameOrPath) {
    _figures.erase(figureKey(nameOrPath, kArmatureSuffix));
}

void AnimationCache::unloadParticles(std::string_view path) {
    if (const auto cached = _particles.find(files::stem(path)); cached != _particles.end())
        _particles.erase(cached);
}

void AnimationCache::clear() {
    // Dropping the index makes the next figure lookup scan the folders again; without that, new
    // files would stay unknown.
    _figureFiles.reset();
    _figures.clear();
    _particles.clear();
    _clips.clear();
}

std::vector<std::string> AnimationCache::figureNames() {
    const auto names = std::views::keys(figureFiles());
    return {names.begin(), names.end()};
}

const StringMap<std::vector<std::string>>& AnimationCache::figureFiles() {
    if (!_figureFiles) {
        // Has to exist before the scan, which adds to it at each level of folders.
        _figureFiles.emplace();
        scan("");
    }
    return *_figureFiles;
}

void AnimationCache::scan(const std::string& folder) {
    for (const std::string& name : files::list(folder)) {
        // A name without a dot is taken for a folder, so folders with a dot in their name are not
        // entered. From the root, "a" is scanned as "a/", which gives paths such as
        // "a/ship.armature".
        if (name.find('.') == name.npos)
            scan(folder + name + "/");
        for (const std::string_view suffix : {kArmatureSuffix, kSkeletonSuffix})
            if (name.ends_with(suffix))
                (*_figureFiles)[figureKey(name, suffix)].push_back(folder + name);
    }
}

} // namespace brim
