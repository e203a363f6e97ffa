#pragma once

#include "app/modules/city/CityPools.h"
#include "platform/widget/Bar.h"

namespace brim {

/// A timer under a building or a landmark: a bar from the pools, whose caption is the time left.
class TimerBar {
public:
    explicit TimerBar(Pooled<Node> layout);

    Node& layout() const { return *_layout; }
    /// The caption is written only when it changes.
    void show(double fraction, int secondsLeft);

private:
    Pooled<Node> _layout;
    Bar& _bar;
    std::optional<int> _secondsShown;
};

} // namespace brim
