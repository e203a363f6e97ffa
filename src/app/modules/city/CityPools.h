#pragma once

#include "platform/animation/Armature.h"
#include "platform/base/strings.h"
#include "platform/particle/ParticleSystem.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"

namespace brim {

struct ReturnToPool {
    void operator()(Node* node) const;
};

/// A node on loan from the city's pools. Dropping it hides the node, stops it, and frees it for the next taker.
template <class T>
using Pooled = std::unique_ptr<T, ReturnToPool>;

/// The short-lived nodes of the city, none of which is destroyed while the screen lives. Each request answers a free
/// node of its kind or makes one: shown, opaque, at full size and z 0, at `position` under `layer`.
class CityPools : public Owner {
public:
    /// The armature "city_res_collect", playing a movement.
    Pooled<Armature> getAnim(std::string_view movement, Node& layer, Vec2 position = {});
    /// Emitting from its beginning.
    Pooled<ParticleSystem> getPar(std::string_view file, Node& layer, Vec2 position = {});
    Pooled<Sprite> getSprite(std::string_view frame, Node& layer, Vec2 position = {});
    Pooled<Label> getBmpText(std::string_view text, std::string_view font, Node& layer, Vec2 position = {});
    /// A layout whose root is a point. Inside, it is as its last user left it.
    Pooled<Node> getLayout(std::string_view path, Node& layer, Vec2 position = {});

    /// Runs an action on a node, and takes the node back when that has ended or the city is left.
    template <class T>
    T& launch(Pooled<T> node, ActionPtr action) {
        T& launched = *node;
        keepUntilDone(std::move(node), std::move(action));
        return launched;
    }
    /// The same for a movement that is played once.
    Armature& playOnce(std::string_view movement, Node& layer, Vec2 position);
    /// Takes back all that was launched.
    void recall() { _inFlight.clear(); }

private:
    template <class T>
    Pooled<T> take(std::string_view kind, Node& layer, Vec2 position, auto makeNode);
    void keepUntilDone(Pooled<Node> node, ActionPtr action);

    StringMap<std::vector<Ref<Node>>> _pools;
    std::vector<Pooled<Node>> _inFlight;
};

} // namespace brim
