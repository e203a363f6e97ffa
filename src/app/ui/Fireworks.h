#pragma once

#include "platform/scene/Node.h"

namespace brim {

/// Lets off fireworks, and keeps the nodes of a spent one for the next. The rockets of a round are made with it, so
/// that letting them off asks for no memory.
class Fireworks final : public Node {
public:
    static constexpr Seconds kBurstTime = 1s;

    Fireworks();

    void burst(Vec2 place);
    /// Rounds of six bursts over the screen, for as long as it lives.
    void celebrate();

private:
    Node& takeRocket();
};

} // namespace brim
