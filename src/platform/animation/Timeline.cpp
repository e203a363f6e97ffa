/*
 * Reads clips out of an element's text and plays them on the nodes around the one that carries the
 * timeline. Parsing turns the path that starts a clip's line into an index, shared by the clips of
 * a set, and a timeline stores its nodes and poses under the same index. Playing a clip makes its
 * first shown frame look the nodes up again; later frames and events use the stored ones.
 */
#include "platform/animation/Timeline.h"

#include "platform/animation/AnimationCache.h"
#include "platform/animation/Script.h"
#include "platform/layout/Element.h"
#include "platform/scene/Node.h"

namespace brim {
namespace {

// A path has the same index in all clips of the set. The line of its first mention is kept, for
// checkTargets to report.
size_t targetIndex(ClipSet& set, const ScriptLine& line) {
    auto found = std::ranges::find(set.targets, line.keyword(), &ClipSet::Target::path);
    if (found == set.targets.end())
        found = set.targets.insert(found, {line.keyword(), line.number});
    return found - set.targets.begin();
}

Node* findTarget(Node& root, std::string_view path) {
    // The root's own name means the root only if no node of that name is found under it.
    if (path == "." || (path == root.name() && !root.find(path)))
        return &root;
    // Name by name, without making a list: a timeline looks for its targets when it first plays, in the middle of a
    // game.
    Node* node = &root;
    for (size_t start = 0; node && start <= path.size();) {
        // For "a/b" this finds a in 0 to 1, then b under it in 2 to 3; start becomes 4, past the
        // size of 3, and the loop ends. A name that isn't found ends it early, with null.
        const size_t end = std::min(path.find('/', start), path.size());
        node = node->find(path.substr(start, end - start));
        start = end + 1;
    }
    return node;
}

} // namespace

Ref<const ClipSet> ClipSet::parse(const Element& element) {
    auto set = make<ClipSet>(element.file, element.line);
    for (const ScriptLine& head : parseScript(element.body, element.file, element.line)) {
        WordReader words(head);
        if (!words.accept("clip"))
            head.fail("expected: clip NAME LENGTH [loop]");
        Clip clip;
        clip.readHead(words);
        for (const ScriptLine& line : head.children) {
            WordReader rest(line, 1);
            clip.readLines(rest, targetIndex(*set, line));
        }
        if (!set->clips.emplace(clip.name, clip).second)
            head.fail(fmt::format("there are two clips named {}", clip.name));
    }
    return set;
}

// The size is read through `_clips` because the parameter is already moved from, so `_clips` has
// to stay declared before `_targets`.
Timeline::Timeline(Ref<const ClipSet> clips) : _clips(std::move(clips)), _targets(_clips->targets.size()) {}

Timeline& Timeline::of(const Node& layout) {
    Timeline* timeline = layout.behaviour<Timeline>();
    if (!timeline)
        fail(fmt::format("the layout \"{}\" has no timeline", layout.name()));
    return *timeline;
}

Timeline& Timeline::load(Node& node, std::string_view layoutPath) {
    const Ref<const ClipSet> clips = animationCache().clips(layoutPath);
    for (const auto& behaviour : node.behaviours())
        if (auto* timeline = dynamic_cast<Timeline*>(behaviour.get()))
            if (timeline->_clips->file == clips->file && timeline->_clips->line == clips->line)
                return *timeline;
    return node.attach<Timeline>(clips);
}

Ref<Behaviour> Timeline::clone() const {
    auto copy = make<Timeline>(*this);
    // The copied handles still refer to the original's nodes, so the copy has to search under its
    // own node.
    copy->_hasFoundTargets = false;
    copy->onLastFrame(nullptr).onFrameEvent(nullptr);
    return copy;
}

Timeline& Timeline::play(std::string_view clip, Repeat repeat) {
    const auto found = _clips->clips.find(clip);
    if (found == _clips->clips.end()) {
        reportMissing("clip", fmt::format("{} of {}", clip, _clips->file));
        start(make<Clip>(std::string(clip)), Repeat::Once);
    } else {
        // Has to precede start, which shows the first frame and would otherwise pose the nodes
        // found earlier.
        _hasFoundTargets = false;
        start({_clips, &found->second}, repeat);
    }
    return *this;
}

Timeline& Timeline::onLastFrame(Callback<void()> handler) {
    _onLastFrame = std::move(handler);
    return *this;
}

Timeline& Timeline::onFrameEvent(Callback<void(Node&, std::string_view)> handler) {
    _onFrameEvent = std::move(handler);
    return *this;
}

void Timeline::checkTargets() const {
    for (const auto& [path, line] : _clips->targets)
        if (!findTarget(*node(), path))
            throw ParseError(_clips->file, line, fmt::format("there is no node named {}", path));
}

void Timeline::findTargets() {
    // The node is tested first, so that a call before the timeline is attached doesn't use up the
    // one search.
    if (!node() || std::exchange(_hasFoundTargets, true))
        return;
    for (size_t i = 0; i < _targets.size(); ++i)
        _targets[i].node = findTarget(*node(), _clips->targets[i].path);
}

void Timeline::showFrame(const Clip& clip, double frame) {
    findTargets();
    for (const Track& track : clip.tracks)
        if (auto& [target, pose] = _targets[track.target]; target)
            pose.apply(track, frame, *target);
}

void Timeline::raise(const ClipEvent& event) {
    if (const auto& target = _targets[event.target].node)
        _onFrameEvent(*target, event.text);
}

} // namespace brim
