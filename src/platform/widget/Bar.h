#pragma once

#include "platform/text/TextBlock.h"
#include "platform/widget/Widget.h"

namespace brim {

/// A track that fills from the side where lines start, with a centred caption, which is its TextBlock: where the
/// language reads from the right, it fills from the right, its track and fill drawn turned round, unless it keeps its
/// order. It is anchored at its centre.
class Bar : public Widget, public TextBlock {
public:
    Bar();

    Ref<Node> clone() const override { return make<Bar>(*this); }

    void setTrackFrame(std::string_view name);
    /// A fill with insets is stretched to its length; any other is cut off there, unless it is squeezed whole to it.
    void setFillFrame(std::string_view name);
    void setSqueezesFill(bool squeezes) { _squeezesFill = squeezes; }
    /// The room between the track's edge and the fill. A bar without a track has none.
    void setFillPadding(double padding) { _fillPadding = padding; }

    double fraction() const { return _fraction; }
    /// Held between 0 and 1. What is not a number, such as 0 of 0, is 0.
    void setFraction(double fraction) { _fraction = fraction > 0 ? std::min(fraction, 1.0) : 0; }
    double percent() const { return _fraction * 100; }
    void setPercent(double percent) { setFraction(percent / 100); }

    /// A bar that keeps its order fills from the left in every language, as a slider between its minus and its plus.
    bool keepsOrder() const { return _keepsOrder; }
    void setKeepsOrder(bool keeps) { _keepsOrder = keeps; }
    bool fillsFromRight() const;
    /// Where the fill is drawn, in the bar's own points.
    Rect fillBox() const { return fillBoxOf(localBox(), _fraction); }

    const std::string& caption() const { return string(); }
    void setCaption(std::string_view caption) { setString(caption); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void refit() override { setTextBox(size()); }

    void drawBar(Renderer& renderer, const DrawState& state, const Rect& track, double filled) const;

private:
    Rect fillBoxOf(const Rect& track, double filled) const;

    FrameRef _track;
    FrameRef _fill;
    double _fillPadding = 3;
    double _fraction = 0;
    bool _keepsOrder = false;
    bool _squeezesFill = false;
};

} // namespace brim
