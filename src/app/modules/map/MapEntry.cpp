/*
 * Hands an object's pooled nodes back to the pool and clears the battle state kept beside them.
 */
#include "app/modules/map/MapEntry.h"

#include "platform/animation/Armature.h"

namespace brim::worldMap {

void PooledPart::release() {
    Node* node = _node.get();
    _node = {};
    if (!node)
        return;
    node->stopAllActions();
    node->setOpacity(kOpaque);
    if (auto* armature = dynamic_cast<Armature*>(node))
        armature->clearHandlers();
    poolManager().intoPool(*node);
}

void MapEntry::release() {
    sprite.release();
    label.release();
    // Destroying each part gives its node back, so the two handles below are only dropped.
    effects.clear();
    fireCounter.reset();
    shipChijing = {};
    battleEffect = {};
}

} // namespace brim::worldMap
