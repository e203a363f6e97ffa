#pragma once

#include <span>

#include "platform/base/Current.h"
#include "platform/base/strings.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"

namespace brim {

class Armature;
class ParticleSystem;

/// The nodes that the battle and the world map use by the hundred, kept by resource name. Each request answers the
/// oldest free node of its pool, shown, or makes one; `intoPool` frees it again. A node that has been destroyed is
/// forgotten.
class PoolManager : public Current<PoolManager> {
public:
    // These are made as children of `parent` and stay there, hidden, while they are free. A reused one is as its last
    // user left it, but for a label's text and colour, and stays under its first parent while that is on stage.
    Sprite& sprite(std::string_view picture, Node& parent);
    Sprite& tiledSprite(std::string_view picture, Node& parent);
    /// In the game's font; pool "label".
    Label& label(Node& parent, std::string_view text, Color color);
    /// The map's level digits; pool "bitmapFont".
    Label& bitmapFont(Node& parent, std::string_view text);
    /// Pool "vipNumFont".
    Label& vipNumFont(Node& parent, std::string_view text);

    // These leave the scene when they are freed, and the caller adds them to a parent each time.
    /// A layout of the folder ui/Node.
    Ref<Node> layout(std::string_view name);
    /// A reused one starts again.
    Ref<ParticleSystem> particles(std::string_view file);
    /// It plays nothing yet. The movement matters only for "laser_bullet", whose armatures are pooled apart.
    Ref<Armature> armature(std::string_view name, std::string_view movement = {});
    /// An effect that starts with `movement`, pooled apart by it as "laser_bullet" is, in pool NAME + MOVEMENT. An
    /// armature keeps the bones of every movement that it has played, so one that plays only its own few stays small.
    Ref<Armature> effect(std::string_view name, std::string_view movement);
    /// Makes effects of `movement` until its pool holds `count`, free. Each has played `played` once, so that none
    /// makes bones when it is handed out.
    void reserveEffects(std::string_view name, std::string_view movement, size_t count,
                        std::span<const std::string_view> played);

    /// Frees a node, and resets what the users of its kind change (of those that leave the scene, the whole scale;
    /// of armatures, their handlers).
    /// Nothing happens to one that no pool has.
    void intoPool(Node& node);
    /// The same for a sprite, but its actions go on.
    void remove2Pool(Sprite& sprite);
    bool isInUse(const Node& node) const;

    /// Frees every node, and keeps them all.
    void releaseWorldMapPool();
    /// Frees every node, and forgets them all.
    void clear();
    void clearWorldMap() { clear(); }
    /// Takes the nodes of one pool off the scene, and forgets them.
    void clearArray(std::string_view key);
    /// How many living nodes a pool has, free or in use.
    size_t sizeOf(std::string_view key) const;
    /// Every pool's key with `sizeOf` it, in the order of the keys.
    std::vector<std::pair<std::string, size_t>> sizes() const;

private:
    class Mark;

    enum class Kind { Sprite, Attached, Detachable, Particles };

    struct Entry {
        Handle<Mark> mark;
        /// Only for the kinds that leave the scene; the others belong to their parents.
        Ref<Node> kept;
    };

    template <class T>
    T& take(std::string_view key, Kind kind, Node* parent, auto makeNode);
    Label& takeLabel(std::string_view key, Node& parent, std::string_view text, const TextStyle& style);
    /// NAME + MOVEMENT, in room that is kept.
    std::string_view apartKey(std::string_view name, std::string_view movement);

    StringMap<std::vector<Entry>> _pools;
    std::string _key;
};

inline PoolManager& poolManager() {
    return PoolManager::current();
}

} // namespace brim
