/*
 * Combines actions into larger ones that run in order, together or repeatedly. The groups speak
 * the same protocol as their parts: `start` readies an action, and `step` returns nothing while it
 * runs, or the time it did not need once it is over. Handing that unused time on keeps long chains
 * from drifting by a fraction of a frame at each joint. Groups nest freely, and cloning or
 * reversing one does the same to each of its parts.
 */
#include "platform/action/Reversible.h"
#include "platform/action/actions.h"

namespace brim::act {
namespace {

// Copies the actions but not a group's place among them, so the new group has to be started before
// it is stepped.
ActionList clonesOf(const ActionList& actions) {
    ActionList clones;
    clones.reserve(actions.size());
    for (const auto& action : actions)
        clones.push_back(action->clone());
    return clones;
}

ActionList reversalsOf(const ActionList& actions) {
    ActionList reversals;
    reversals.reserve(actions.size());
    // Back to front, because a sequence played backwards begins with its last step. One part that
    // can't be reversed makes the whole call throw.
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        reversals.push_back(reverse(**action));
    return reversals;
}

class Sequence final : public Reversible {
public:
    explicit Sequence(ActionList steps) : _steps(std::move(steps)) {}

    void start(Node& node) override { begin(node, 0); }

    // Several steps can end in one frame. With steps of 0.3 s and 2 s and 0.5 s elapsed, the first
    // leaves 0.2 s, which the second gets at once. An empty sequence returns all the time unused.
    std::optional<Seconds> step(Node& node, Seconds elapsed) override {
        while (_current < _steps.size()) {
            const auto unused = _steps[_current]->step(node, elapsed);
            if (!unused)
                return std::nullopt;
            elapsed = *unused;
            begin(node, _current + 1);
        }
        return elapsed;
    }

    ActionPtr clone() const override { return sequence(clonesOf(_steps)); }
    ActionPtr reversed() const override { return sequence(reversalsOf(_steps)); }

private:
    // An `index` equal to the number of steps is allowed and marks the sequence as over.
    void begin(Node& node, size_t index) {
        _current = index;
        if (index < _steps.size())
            _steps[index]->start(node);
    }

    ActionList _steps;
    size_t _current = 0;
};

class Spawn final : public Reversible {
public:
    /// Its flags are made with it, so that starting it in a frame allocates nothing.
    explicit Spawn(ActionList parts) : _parts(std::move(parts)), _isRunning(_parts.size(), true) {}

    void start(Node& node) override {
        _isRunning.assign(_parts.size(), true);
        for (const auto& part : _parts)
            part->start(node);
    }

    // Parts that ended in an earlier frame are not stepped again.
    std::optional<Seconds> step(Node& node, Seconds elapsed) override {
        // The part that ends last leaves the least. Parts of 0.1 s and 0.3 s stepped by 0.4 s
        // leave 0.3 s and 0.1 s, so the group leaves 0.1 s.
        Seconds leastUnused = elapsed;
        for (size_t i = 0; i < _parts.size(); ++i) {
            if (const auto unused = _isRunning[i] ? _parts[i]->step(node, elapsed) : std::nullopt) {
                _isRunning[i] = false;
                leastUnused = std::min(leastUnused, *unused);
            }
        }
        return std::ranges::count(_isRunning, true) > 0 ? std::nullopt : std::optional(leastUnused);
    }

    ActionPtr clone() const override { return spawn(clonesOf(_parts)); }
    ActionPtr reversed() const override { return spawn(reversalsOf(_parts)); }

private:
    ActionList _parts;
    std::vector<bool, blocks::Allocator<bool>> _isRunning;
};

class Repeat final : public Reversible {
public:
    /// Without a number of times it never ends.
    Repeat(ActionPtr action, std::optional<int> times) : _action(std::move(action)), _times(times) {}

    void start(Node& node) override {
        _rounds = 0;
        _action->start(node);
    }

    std::optional<Seconds> step(Node& node, Seconds elapsed) override {
        // Three times 0.1 s, stepped by 0.25 s, finishes two rounds and gives the third 0.05 s.
        // With zero times the loop is skipped and all the time is left over.
        for (int roundsThisFrame = 1; !_times || _rounds < *_times; ++roundsThisFrame) {
            const auto unused = _action->step(node, elapsed);
            if (!unused)
                return std::nullopt;
            _action->start(node);
            // An endless loop stops for this frame after a round that took no time, such as a lone
            // `call`, which would otherwise run twice a frame. What is left after the second round
            // is dropped.
            if (_times)
                ++_rounds;
            else if (*unused >= elapsed || roundsThisFrame == kMostRoundsInAFrame)
                return std::nullopt;
            elapsed = *unused;
        }
        return elapsed;
    }

    ActionPtr clone() const override { return std::make_unique<Repeat>(_action->clone(), _times); }
    ActionPtr reversed() const override { return std::make_unique<Repeat>(reverse(*_action), _times); }

private:
    /// An endless loop does not catch up on a long pause.
    static constexpr int kMostRoundsInAFrame = 2;

    ActionPtr _action;
    std::optional<int> _times;
    int _rounds = 0;
};

} // namespace

ActionPtr sequence(ActionList steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(ActionList parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_unique<Repeat>(std::move(action), times);
}

ActionPtr forever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

ActionPtr reverse(const Action& action) {
    const auto* reversible = dynamic_cast<const Reversible*>(&action);
    // Tweens that go to a fixed value pass this cast and throw from their own `reversed`.
    if (!reversible)
        fail("this action can't be reversed");
    return reversible->reversed();
}

} // namespace brim::act
