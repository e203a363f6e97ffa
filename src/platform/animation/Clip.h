#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/action/Ease.h"
#include "platform/render/SpriteFrame.h"

namespace brim {

class Node;
class WordReader;

inline constexpr double kClipFramesPerSecond = 60;

/// The values that one property of one node takes over time.
struct Track {
    enum class Property { Move, X, Y, Scale, Rotate, Skew, Opacity, Color, Visible, Emit, Frame };
    using Value = std::array<double, 3>;

    struct Key {
        double frame = 0;
        Value value{};
        /// Of the way from the key before to this one.
        Ease ease;
    };

    size_t target = 0;
    Property property = Property::Move;
    std::vector<Key> keys;
    /// A Frame track's values count into these.
    std::vector<FrameRef> pictures;
    /// Above 0, the keys repeat with this period, and begin `phase` frames in.
    double period = 0;
    double phase = 0;

    Value valueAt(double frame) const;
};

/// What a track is applied to, and relative to.
struct Pose {
    Vec2 restScale{1, 1};
    double restRotation = 0;
    /// How far the tracks have moved the node. They add the change, so code and layout may move it too.
    Vec2 offset;

    void apply(const Track& track, double frame, Node& node);
};

struct ClipEvent {
    double frame = 0;
    size_t target = 0;
    std::string text;
};

/// Keyframes over a length of time: a timeline's clip, an armature's movement, a skeleton's action. Its targets are
/// numbers, to which its player gives nodes.
struct Clip {
    std::string name;
    double length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    /// In the order of their frames.
    std::vector<ClipEvent> events;

    /// "NAME LENGTH [loop]".
    void readHead(WordReader& words);
    /// A track or an event of a target.
    void readLine(WordReader& words, size_t target);
    /// The rest of the reader's line, if there is any, and each line under it.
    void readLines(WordReader& words, size_t target);
};

} // namespace brim
