/*
 * Turns an armature file into movements, each a clip with its own list of bones. Bones at the top
 * level gather in a shared movement, which is copied for each movement line, and the lines under
 * that line then add bones, tracks and events to the copy. A bone's index in the list is both its
 * children's parent link and the target of its tracks, so bones are only appended, parents first.
 */
#include "platform/animation/Movement.h"

#include "platform/animation/AnimationCache.h"
#include "platform/animation/Script.h"
#include "platform/particle/ParticleEffect.h"
#include "platform/render/FrameCache.h"

namespace brim {
namespace {

/// Carries the events that a movement lays on no bone.
constexpr std::string_view kRootBone = "root";

std::optional<size_t> indexOf(const Movement& movement, std::string_view bone) {
    const auto found = std::ranges::find(movement.bones, bone, &BoneData::name);
    return found == movement.bones.end() ? std::nullopt : std::optional(found - movement.bones.begin());
}

void readAttribute(WordReader& words, BoneData& bone) {
    const std::string_view word = words.word();
    if (word == "at") {
        bone.position = {words.number(), words.number()};
    } else if (word == "scale") {
        bone.scale = words.pair();
    } else if (word == "turn") {
        bone.rotation = words.number();
    } else if (word == "skew") {
        bone.skew = {words.number(), words.number()};
    } else if (word == "pivot") {
        bone.pivot = words.pair();
    } else if (word == "size") {
        const Vec2 size = words.pair();
        bone.size = Size(size.x, size.y);
    } else if (word == "color") {
        // The alpha belongs to the word opacity: an alpha in the colour is dropped, and the two
        // words may come in either order.
        bone.color = words.color().withAlpha(bone.color.a);
    } else if (word == "opacity") {
        bone.color.a = static_cast<uint8_t>(std::clamp(words.number(), 0.0, 255.0));
    } else if (word == "add") {
        bone.blend = Blend::Additive;
    } else if (word == "behind") {
        bone.isBehindParent = true;
    } else if (word.ends_with(kParticleSuffix)) {
        bone.particles = animationCache().particles(word);
    } else if (word.ends_with(".png") || word.ends_with(".jpg")) {
        bone.picture = frameCache().load(word);
    } else {
        words.line().fail(fmt::format("a bone has no \"{}\"", word));
    }
}

void readBone(const ScriptLine& line, std::optional<size_t> parent, Movement& movement) {
    WordReader words(line, 1);
    BoneData bone{.name = std::string(words.word("a name")), .parent = parent};
    if (indexOf(movement, bone.name))
        line.fail(fmt::format("there are two bones named {}", bone.name));
    while (!words.isDone())
        readAttribute(words, bone);
    ParticleEffect ownParticles;
    for (const ScriptLine& child : line.children)
        if (child.keyword() == "emitter")
            ownParticles.emitters.push_back(Emitter::parse(child));
    // Emitters written under the bone replace an effect named on its line.
    if (!ownParticles.emitters.empty())
        bone.particles = make<ParticleEffect>(std::move(ownParticles));

    const size_t index = movement.bones.size();
    // The bone goes in before its children, so parents come first. From here on it is reached by
    // index, since adding the children may make the vector move its elements.
    movement.bones.push_back(std::move(bone));
    for (const ScriptLine& child : line.children) {
        if (child.keyword() == "bone")
            readBone(child, index, movement);
        else if (WordReader track(child); child.keyword() != "emitter")
            movement.readLine(track, index);
    }
}

void readMovementLine(const ScriptLine& line, Movement& movement) {
    if (line.keyword() == "bone")
        return readBone(line, std::nullopt, movement);
    if (line.keyword() == "event") {
        // Made only at the first such event, and then shared by the later ones. A bone line of the
        // same name further down fails as a duplicate.
        if (!indexOf(movement, kRootBone))
            movement.bones.push_back({.name = std::string(kRootBone)});
        WordReader words(line);
        return movement.readLine(words, *indexOf(movement, kRootBone));
    }
    // Any other keyword must name a bone declared above, since the list is searched as it stands
    // now.
    const auto index = indexOf(movement, line.keyword());
    if (!index)
        line.fail(fmt::format("there is no bone named {}", line.keyword()));
    if (WordReader words(line, 1); !words.isDone())
        movement.readLine(words, *index);
    for (const ScriptLine& child : line.children) {
        if (WordReader words(child); child.keyword() != "bone")
            movement.readLine(words, *index);
        else
            readBone(child, index, movement);
    }
}

} // namespace

void ArmatureData::addFile(std::string_view text, std::string_view file) {
    Movement shared;
    for (const ScriptLine& line : parseScript(text, file)) {
        if (line.keyword() == "bone") {
            readBone(line, std::nullopt, shared);
            continue;
        }
        WordReader words(line);
        if (!words.accept("movement"))
            line.fail("expected a bone, or: movement NAME LENGTH [loop]");
        // Holds only the shared bones declared above this line; one declared further down doesn't
        // reach it.
        Movement movement = shared;
        movement.readHead(words);
        for (const ScriptLine& child : line.children)
            readMovementLine(child, movement);
        // The name is copied first, because the movement is moved away in the same expression and
        // the message still needs it.
        if (const std::string name = movement.name; !movements.emplace(name, std::move(movement)).second)
            line.fail(fmt::format("there are two movements named {}", name));
    }
    if (rest.bones.empty())
        rest = std::move(shared);
}

} // namespace brim
