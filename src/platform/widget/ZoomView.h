#pragma once

#include "platform/widget/ScrollView.h"

namespace brim {

/// A scroll view in both directions whose content two fingers, or the wheel, also zoom. The camera is nothing but the
/// position and scale of `inner()`, so code may also move that node itself, with actions too.
class ZoomView : public ScrollView {
public:
    ZoomView();

    Ref<Node> clone() const override { return make<ZoomView>(*this); }

    /// The content never gets smaller than the view, whatever the least zoom.
    void setZoomRange(double least, double most);
    double zoom() const { return inner().scaleX(); }
    /// Keeps the content under a point of the view in place, as far as its edges allow; without one, the centre.
    void setZoom(double zoom, std::optional<Vec2> about = {});
    /// Brings a point of the content to a point of the view, as far as the content's edges allow.
    void lookAt(Vec2 contentPoint, Vec2 viewPoint, Seconds duration = {});

    bool isPinching() const { return fingerCount() >= 2; }
    /// Forgets the fingers that are down, and stops any movement.
    void resetGesture();
    /// The player has zoomed.
    void setOnZoom(Callback<void(double)> callback) { _slots.onZoom = std::move(callback); }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool handleWheel(const Wheel& wheel) override;

private:
    struct Slots {
        Callback<void(double)> onZoom;
    };

    void zoomBy(double factor, Vec2 world);

    NotCloned<Slots> _slots;
    double _leastZoom = 0.5;
    double _mostZoom = 2;
};

} // namespace brim
