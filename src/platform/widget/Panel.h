#pragma once

#include "platform/widget/Widget.h"

namespace brim {

/// A box for other nodes, with a colour and a picture behind them if it is given those. `setClipping` cuts them off at
/// its edge, and `setTouchEnabled` makes it keep touches from what lies behind.
class Panel : public Widget {
public:
    Ref<Node> clone() const override { return make<Panel>(*this); }

    std::string_view frameName() const { return nameOf(_frame); }
    /// Stretched over the box. An empty name clears it.
    void setFrame(std::string_view name) { _frame = frameNamed(name); }
    Color backgroundColor() const { return _background; }
    void setBackgroundColor(Color color) { _background = color; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FrameRef _frame;
    Color _background = kTransparent;
};

} // namespace brim
