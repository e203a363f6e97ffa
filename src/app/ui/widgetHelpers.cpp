/*
 * Small helpers that add touch callbacks, a fixed layout width or scroll bar fading to existing
 * nodes, with the callbacks bound to the node they act on.
 */
#include "app/ui/widgetHelpers.h"

#include "app/config/ui/chat.h"
#include "platform/action/actions.h"
#include "platform/input/Input.h"
#include "platform/layout/Placement.h"

namespace brim::utils {

void registerNodeTouchEvent(Node& node, Callback<void()> onEnded, Callback<void()> onBegan, Callback<void()> onMoved) {
    node.addTouchListener({
        .began = node.bind([&node, onBegan](const Touch& touch) {
            const bool isInside = node.containsWorldPoint(touch.position);
            if (isInside)
                onBegan();
            return isInside;
        }),
        .moved = node.bind(onMoved),
        .ended = node.bind([&node, onEnded] {
            // The node may have been hidden since the touch began; such a tap is dropped.
            if (node.isVisible())
                onEnded();
        }),
    });
}

void setAllSwallowTouches(Node& root, bool swallows) {
    root.forEachNode([swallows](Node& node) {
        if (auto* widget = dynamic_cast<Widget*>(&node))
            widget->setSwallowTouches(swallows);
    });
}

void setPlacedWidth(Node& node, double width) {
    // The node must already have a `Placement`. Its rules are read, changed in width alone and set
    // again, so the others stay.
    auto& placement = *node.behaviour<Placement>();
    BoxRules box = placement.rules();
    box.width = {Length::Kind::Points, width};
    placement.setRules(box);
}

void addScrollViewScrollBarEvent(ScrollView& view, Node& bar) {
    // Tags the fade-in so that the delayed step below can stop it alone; stopping all actions
    // there would also end the sequence that still has to fade the bar out.
    constexpr int kFadeIn = 9754;
    view.setOnTouch(bar.bind([&bar](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) {
            // A new touch cancels a fade-out still pending from the last one.
            bar.stopAllActions();
            bar.runAction(act::fadeIn(uiConfig::ChatSrollBarFadeInTime), kFadeIn);
        } else if (phase != TouchPhase::Moved) {
            bar.runAction(act::sequence(act::delay(uiConfig::ChatSrollBarDelayTime),
                                        act::call(bar.bind([&bar] { bar.stopAction(kFadeIn); })),
                                        act::fadeOut(uiConfig::ChatSrollBarFadeOutTime)));
        }
    }));
}

} // namespace brim::utils
