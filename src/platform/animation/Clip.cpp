/*
 * Reads keyframe tracks and events from script lines into a clip, and applies a track's value at a
 * given frame to a node. A line that is no event is first tried as a shorthand, which builds its
 * keys from a few numbers, and otherwise read as a property with explicit keys. A pose then sets
 * the value relative to the node's rest for movement, scale and rotation, and outright for the
 * other properties. Tracks know their targets by number only, so whoever plays the clip pairs them
 * with nodes.
 */
#include "platform/animation/Clip.h"

#include "platform/animation/Bone.h"
#include "platform/animation/Script.h"
#include "platform/base/strings.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/render/FrameCache.h"
#include "platform/scene/Sprite.h"
#include "platform/widget/Image.h"

namespace brim {
namespace {

using Property = Track::Property;

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"move", Property::Move},       {"x", Property::X},           {"y", Property::Y},
    {"scale", Property::Scale},     {"rotate", Property::Rotate}, {"skew", Property::Skew},
    {"opacity", Property::Opacity}, {"color", Property::Color},   {"visible", Property::Visible},
    {"emit", Property::Emit},       {"frame", Property::Frame},
};

bool jumps(Property property) {
    // Relies on the order of the enum: Visible, Emit and Frame come last, and their values switch
    // at a key instead of blending. A new property must go on the right side of Visible.
    return property >= Property::Visible;
}

Track::Value readValue(WordReader& words, Track& track) {
    switch (track.property) {
    case Property::Move:
    case Property::Skew:
        return {words.number(), words.number()};
    case Property::Scale: {
        const Vec2 scale = words.pair();
        return {scale.x, scale.y};
    }
    case Property::Color: {
        const Color color = words.color();
        return {1.0 * color.r, 1.0 * color.g, 1.0 * color.b};
    }
    case Property::Visible:
    case Property::Emit:
        if (words.accept("on"))
            return {1};
        if (!words.accept("off"))
            words.line().fail("expected on or off");
        return {0};
    case Property::Frame:
        // The picture goes into the list first, and the value is its index: the third one read
        // gives 2. A "-" adds a null picture.
        track.pictures.push_back(words.accept("-") ? nullptr : frameCache().load(words.word("a picture")));
        return {track.pictures.size() - 1.0};
    default:
        return {words.number()};
    }
}

/// "0: 1  12: 1.3 backOut  20: 1", and then perhaps "every 60".
void readKeys(WordReader& words, Track& track) {
    do {
        const std::string_view label = words.word("a key such as \"0: 1\"");
        const auto frame = label.ends_with(':') ? parseNumber(label.substr(0, label.size() - 1)) : std::nullopt;
        if (!frame)
            words.line().fail(fmt::format("expected a frame and a colon, not \"{}\"", label));
        // Two keys may share a frame, which makes a sudden change: with "10: 1 10: 5" the value is
        // 5 from frame 10 on.
        if (!track.keys.empty() && *frame < track.keys.back().frame)
            words.line().fail("the keys are out of order");
        Track::Key& key = track.keys.emplace_back(*frame, readValue(words, track));
        if (const auto ease = Ease::named(words.peek())) {
            key.ease = *ease;
            words.word();
        }
    } while (!words.isDone() && words.peek() != "every");
    if (words.accept("every"))
        track.period = words.positive();
}

/// From one value to another and back, for ever.
Track wave(Property property, double from, double to, double period, double phase = 0) {
    return {
        .property = property,
        .keys = {{0, {from, from}}, {period / 2, {to, to}, ease::sineInOut}, {period, {from, from}, ease::sineInOut}},
        .period = period,
        .phase = phase};
}

Track flipBook(WordReader& words) {
    Track track{.property = Property::Frame};
    const double step = words.positive();
    do {
        // The period so far is the start of the next picture. With a step of 4 and three pictures
        // the keys lie at 0, 4 and 8, and the period ends at 12, so the last picture lasts as long
        // as the others.
        track.keys.push_back({track.period, readValue(words, track)});
        track.period += step;
    } while (!words.isDone() && words.peek() != "phase");
    return track;
}

/// The movements that take a word and a few numbers. Nothing if `kind` is none of them.
std::vector<Track> readShorthand(std::string_view kind, WordReader& words) {
    if (kind == "frames")
        return {flipBook(words)};
    if (kind == "spin") {
        const double turn = words.number(), period = std::abs(turn);
        if (period == 0)
            words.line().fail("a turn takes time");
        return {
            {.property = Property::Rotate, .keys = {{0, {0}}, {period, {std::copysign(360, turn)}}}, .period = period}};
    }
    if (kind == "orbit") {
        const double across = words.number(), up = words.number(), period = words.positive();
        // The X wave runs a quarter period ahead, so the node starts at (0, up), reaches (across,
        // 0) after a quarter and (0, -up) after a half.
        return {wave(Property::X, -across, across, period, period / 4), wave(Property::Y, up, -up, period)};
    }
    if (kind != "bob" && kind != "sway" && kind != "pulse" && kind != "glow")
        return {};
    const double amount = words.number(), period = words.positive();
    if (kind == "pulse")
        return {wave(Property::Scale, 1, amount, period)};
    if (kind == "glow")
        return {wave(Property::Opacity, kOpaque, amount, period)};
    // The quarter phase starts the wave at its middle, so the node leaves its rest without a jump:
    // an amount of 5 over 60 frames gives 0 at frame 0, 5 at frame 15 and -5 at frame 45.
    return {wave(kind == "bob" ? Property::Y : Property::Rotate, -amount, amount, period, period / 4)};
}

template <class Pictured>
bool showPicture(Node& node, const FrameRef& picture) {
    auto* pictured = dynamic_cast<Pictured*>(&node);
    if (pictured && pictured->frame() != picture)
        pictured->setFrame(picture);
    return pictured != nullptr;
}

void setEmitting(Node& node, bool isEmitting) {
    const auto* bone = dynamic_cast<Bone*>(&node);
    if (auto* particles = bone ? bone->particles() : dynamic_cast<ParticleSystem*>(&node))
        particles->setEmitting(isEmitting);
}

} // namespace

Track::Value Track::valueAt(double frame) const {
    // Wraps the frame into one period: with a period of 60 and a phase of 15, frame 50 becomes 50
    // + 15 - 60 = 5.
    if (period > 0)
        frame += phase - std::floor((frame + phase) / period) * period;
    // Finds the first key after the frame. Before the first key its value holds, and after the
    // last key that one's. There must be at least one key.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || jumps(property))
        return last.value;
    const double t = next->ease((frame - last.frame) / (next->frame - last.frame));
    Value value;
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = last.value[i] + (next->value[i] - last.value[i]) * t;
    return value;
}

void Pose::apply(const Track& track, double frame, Node& node) {
    const auto [first, second, third] = track.valueAt(frame);
    const auto moveTo = [&](Vec2 wanted) {
        // Moves by the change only: if the offset was 10 and 15 is wanted, the node shifts by 5,
        // and whatever else has moved it stays.
        node.setPosition(node.position() + (wanted - std::exchange(offset, wanted)));
    };
    // Adding a half rounds to the nearest channel value; the clamp catches eases that overshoot,
    // such as a result of 260 or -3.
    const auto channel = [](double value) { return static_cast<uint8_t>(std::clamp(value + 0.5, 0.0, 255.0)); };
    switch (track.property) {
    case Property::Move:
        return moveTo({first, second});
    case Property::X:
        return moveTo({first, offset.y});
    case Property::Y:
        return moveTo({offset.x, first});
    case Property::Scale:
        return node.setScale({restScale.x * first, restScale.y * second});
    case Property::Rotate:
        return node.setRotation(restRotation + first);
    case Property::Skew:
        return node.setSkew({first, second});
    case Property::Opacity:
        return node.setOpacity(first);
    case Property::Color:
        return node.setColor({channel(first), channel(second), channel(third)});
    case Property::Visible:
        return node.setVisible(first != 0);
    case Property::Emit:
        return setEmitting(node, first != 0);
    case Property::Frame:
        const FrameRef& picture = track.pictures[static_cast<size_t>(first)];
        if (!showPicture<Bone>(node, picture) && !showPicture<Sprite>(node, picture))
            showPicture<Image>(node, picture);
    }
}

void Clip::readHead(WordReader& words) {
    name = words.word("a name");
    length = words.number();
    if (length < 1)
        words.line().fail("it must last a frame or more");
    loops = words.accept("loop");
    words.expectEnd();
}

void Clip::readLine(WordReader& words, size_t target) {
    const std::string_view kind = words.word("a track");
    if (kind == "event") {
        const double frame = words.number();
        if (frame < 0 || frame > length)
            words.line().fail("this event would never come");
        // Goes behind events of the same frame, so that these are raised in the order they were
        // written.
        events.insert(std::ranges::upper_bound(events, frame, {}, &ClipEvent::frame), {frame, target, words.rest()});
        return;
    }
    std::vector<Track> added = readShorthand(kind, words);
    if (added.empty()) {
        const auto* known = std::ranges::find(kProperties, kind, [](const auto& entry) { return entry.first; });
        if (known == std::end(kProperties))
            words.line().fail(fmt::format("\"{}\" is no kind of track", kind));
        readKeys(words, added.emplace_back(Track{.property = known->second}));
    }
    const double phase = words.accept("phase") ? words.number() : 0;
    words.expectEnd();
    for (Track& track : added) {
        track.target = target;
        // Added to the phase that a shorthand has set itself, so a bob with a phase still counts
        // from its middle.
        track.phase += phase;
        tracks.push_back(std::move(track));
    }
}

void Clip::readLines(WordReader& words, size_t target) {
    if (!words.isDone())
        readLine(words, target);
    for (const ScriptLine& line : words.line().children) {
        WordReader inner(line);
        readLine(inner, target);
    }
}

} // namespace brim
