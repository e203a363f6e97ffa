#pragma once

#include <memory>
#include <optional>

#include "platform/base/BlockPool.h"
#include "platform/base/Clock.h"

namespace brim {

class Node;

/// A change that a node runs over time. Actions are made and dropped all through play, so they live in the pool.
class Action : public blocks::Pooled {
public:
    virtual ~Action() = default;

    /// Called before the first step, and again for each repetition.
    virtual void start(Node&) {}
    /// Answers nothing while it runs and, once it has finished, the part of `elapsed` that it did not use.
    virtual std::optional<Seconds> step(Node& node, Seconds elapsed) = 0;
    virtual std::unique_ptr<Action> clone() const = 0;
};

using ActionPtr = std::unique_ptr<Action>;

} // namespace brim
