/*
 * Lends out the nodes of short effects and takes them back for reuse. A request goes through
 * `take`, which picks a free node from the list of its kind or makes one, then resets what a
 * borrower may have changed on its root. Dropping the `Pooled` pointer ends the loan but leaves
 * the node in its layer, hidden. Nodes that run an action unattended wait in `_inFlight` until it
 * ends.
 */
#include "app/modules/city/CityPools.h"

#include "app/config/ui/resources.h"
#include "platform/action/actions.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Layouts.h"

namespace brim {
namespace {

constexpr int kFreeTag = -2;

} // namespace

void ReturnToPool::operator()(Node* node) const {
    node->setTag(kFreeTag);
    node->setVisible(false);
    node->stopAllActions();
    if (auto* armature = dynamic_cast<Armature*>(node)) {
        armature->clearHandlers();
        armature->stop();
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        particles->stop();
    } else if (auto* timeline = node->behaviour<Timeline>()) {
        timeline->stop();
    }
}

template <class T>
Pooled<T> CityPools::take(std::string_view kind, Node& layer, Vec2 position, auto makeNode) {
    auto pool = _pools.find(kind);
    if (pool == _pools.end())
        pool = _pools.try_emplace(std::string(kind)).first;
    auto& nodes = pool->second;
    // The tag alone tells whether a node is lent, so a borrower must not set it to `kFreeTag`.
    const auto free = std::ranges::find(nodes, kFreeTag, &Node::tag);
    const Ref<Node> node = free != nodes.end() ? *free : nodes.emplace_back(makeNode());

    if (node->parent() != &layer || node->z() != 0)
        layer.addChild(node, 0);
    node->setTag(kNoTag);
    node->setVisible(true);
    // An amount that `Harvest` has faded out comes back with no opacity left.
    node->setOpacity(kOpaque);
    node->setScale(1);
    node->setPosition(position);
    // The cast is unchecked: one kind must stand for one type of node.
    return Pooled<T>(static_cast<T*>(node.get()));
}

Pooled<Armature> CityPools::getAnim(std::string_view movement, Node& layer, Vec2 position) {
    auto armature = take<Armature>(uiConfig::res_anim_name, layer, position,
                                   [] { return make<Armature>(uiConfig::res_anim_name); });
    armature->play(movement);
    return armature;
}

Pooled<ParticleSystem> CityPools::getPar(std::string_view file, Node& layer, Vec2 position) {
    auto particles = take<ParticleSystem>(file, layer, position, [&] { return make<ParticleSystem>(file); });
    particles->restart();
    return particles;
}

Pooled<Sprite> CityPools::getSprite(std::string_view frame, Node& layer, Vec2 position) {
    return take<Sprite>(frame, layer, position, [&] { return make<Sprite>(frame); });
}

Pooled<Label> CityPools::getBmpText(std::string_view text, std::string_view font, Node& layer, Vec2 position) {
    auto label = take<Label>(font, layer, position, [&] {
        return make<Label>(text, TextStyle{.font = FontKind::Bitmap, .bitmapFont = std::string(font)});
    });
    // Labels are pooled by font, so a reused one still holds its last text.
    label->setString(text);
    return label;
}

Pooled<Node> CityPools::getLayout(std::string_view path, Node& layer, Vec2 position) {
    return take<Node>(path, layer, position, [&] { return loadLayout(path); });
}

void CityPools::keepUntilDone(Pooled<Node> node, ActionPtr action) {
    // It holds the bare pointer because `node` is moved away below; erasing the entry runs
    // `ReturnToPool`.
    const auto takeBack = [this, done = node.get()] {
        std::erase_if(_inFlight, [&](const Pooled<Node>& each) { return each.get() == done; });
    };
    node->runAction(act::sequence(std::move(action), act::call(bind(takeBack))));
    _inFlight.push_back(std::move(node));
}

Armature& CityPools::playOnce(std::string_view movement, Node& layer, Vec2 position) {
    auto armature = getAnim(movement, layer, position);
    // Read before the move, which leaves `armature` null.
    const Seconds duration = armature->duration();
    return launch(std::move(armature), act::delay(duration));
}

} // namespace brim
