/*
 * Starts fades and an endless turn as actions on nodes, and builds layers that hold back touches.
 * The functions return at once; a callback is the last step of its sequence, so it runs after the
 * fade.
 */
#include "app/ui/overlays.h"

#include "app/config/mapConfig.h"
#include "platform/action/actions.h"
#include "platform/scene/ColorLayer.h"

namespace brim::utils {

Node& fadeinLayer(Node& node, Callback<void()> callback) {
    constexpr int kCoverZ = 1000;
    Node& cover = node.addChild(make<ColorLayer>(kTransparent), kCoverZ);
    cover.swallowAllTouches();
    // The cover has left the node by the time the callback runs, so the returned reference is
    // meant for use during the fade.
    cover.runAction(act::sequence(act::fadeIn(0.3s, ease::sineOut), act::removeSelf(), act::call(std::move(callback))));
    return cover;
}

Ref<Node> fillNotTouchArea() {
    auto layer = make<ColorLayer>(kBlack.withAlpha(150));
    layer->swallowAllTouches();
    return layer;
}

void fadeOutView(Node& node, Callback<void()> callback) {
    node.runAction(act::sequence(act::delay(1.1s), act::fadeOut(1s), act::call(std::move(callback))));
}

void fadeInView(Node& node, Callback<void()> callback) {
    node.runAction(act::sequence(act::fadeIn(0.6s), act::call(std::move(callback))));
}

void fadeInMap(Node& node) {
    // Hidden first, so that the fade starts from nothing.
    node.setOpacity(0);
    node.runAction(act::fadeIn(mapConfig::mapObjectFadeInTime));
}

void doFadeAction(Node& node, Seconds duration, double first, double second) {
    node.runAction(act::forever(act::sequence(act::fadeTo(duration, first), act::fadeTo(duration, second))));
}

void roateBall(Node& node) {
    // An earlier turn is dropped too, so a second call doesn't add to the speed.
    node.stopAllActions();
    node.runAction(act::forever(act::rotateBy(1s, -120)));
}

} // namespace brim::utils
