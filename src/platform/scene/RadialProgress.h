#pragma once

#include "platform/scene/Sprite.h"

namespace brim {

/// A picture that is revealed like a clock's face, from twelve o'clock on.
class RadialProgress : public Sprite {
public:
    using Sprite::Sprite;

    Ref<Node> clone() const override { return make<RadialProgress>(*this); }

    /// From 0, at first, to 100.
    double percent() const { return _percent; }
    void setPercent(double percent) { _percent = std::clamp(percent, 0.0, 100.0); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    double _percent = 0;
};

} // namespace brim
