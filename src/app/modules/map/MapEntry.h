#pragma once

#include <list>
#include <memory>
#include <vector>

#include "app/modules/map/store.h"
#include "app/ui/PoolManager.h"
#include "platform/base/BlockPool.h"

namespace brim {

class Armature;

namespace worldMap {

/// One pooled node of a drawn object. It goes back to the pool once, and is forgotten as it goes, since the pool
/// hands it to the next user at once.
class PooledPart {
public:
    PooledPart() = default;
    PooledPart(const PooledPart&) = delete;
    PooledPart& operator=(const PooledPart&) = delete;
    ~PooledPart() { release(); }

    template <class T>
    T& set(T& node) {
        release();
        _node = Handle<Node>(node);
        return node;
    }
    Node* get() const { return _node.get(); }
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(_node.get());
    }
    explicit operator bool() const { return _node.get() != nullptr; }
    Node* operator->() const { return &*_node; }
    Node& operator*() const { return *_node; }

    /// Back to the pool, with its actions stopped and its opacity whole again.
    void release();
    /// Only forgets it, for a node that another step gives back.
    Handle<Node> take() { return std::exchange(_node, {}); }

private:
    Handle<Node> _node;
};

/// The live effects of one owner. Each leaves the set as it goes back to the pool; whoever removes the owner gives back
/// what is left. Its links come from the block pool, since shots come and go in every frame of a fight.
using EffectSet = std::list<PooledPart, blocks::Allocator<PooledPart>>;

/// What is drawn of one object. Its parts are pooled; releasing gives each back once.
struct MapEntry {
    virtual ~MapEntry() = default;

    MapKind kind = MapKind::Res;
    int key = 0;
    Tile coord;
    /// Tells a drawing from another under the same key, for steps that wait.
    uint64_t serial = 0;
    /// The hit-test tiles that its drawing wrote.
    std::vector<int> tiles;
    PooledPart sprite;
    PooledPart label;
    /// How its name stands against others in a crowded view (see `thinNames`); 0 leaves it alone.
    int nameRank = 0;
    /// Effects that a battle left on it.
    EffectSet effects;
    /// As the target of battles: the fleets whose battle against it has begun and not ended, its engage hint and its
    /// battle's fire, both in `effects`.
    std::optional<int> fireCounter;
    Handle<Node> shipChijing;
    Handle<Node> battleEffect;

    virtual void release();
};

/// A record as it came, with what the map adds to it.
template <class Record>
struct Received {
    Record data;
    /// Where it is drawn, once it has been; a newer record takes it over only through an update.
    std::optional<Vec2> posLocal;
    bool updateFlag = false;
    /// A base that has just moved to its tile.
    bool moveCityFlag = false;
    /// A record of the guide's: its monster is drawn anew at every diff, and its march keeps the times it was given.
    bool needRefresh = false;
    bool needMove = false;
    /// The guide's march that comes for the player: drawn as an enemy's whatever its flags say.
    bool attackMe = false;
    /// Tells this record from a later one under the same key.
    uint64_t serial = 0;
};

template <class Record>
struct Drawn : MapEntry {
    Record data;
    Vec2 posLocal;
};

} // namespace worldMap
} // namespace brim
