/*
 * Keeps nodes for reuse in lists under string keys. `take` hands out a free node of the right
 * kind, or makes one, and intoPool frees it again by hiding it under its parent or by detaching
 * it. Both work through the Mark on the node, so a node without one is not the pool's. Nodes made
 * without a parent are owned by their entry. Those made under a parent are not, and their entries
 * lapse when they are destroyed.
 */
#include "app/ui/PoolManager.h"

#include "app/config/mapConfig.h"
#include "platform/animation/Armature.h"
#include "platform/layout/Layouts.h"
#include "platform/particle/ParticleSystem.h"

namespace brim {
namespace {

// armature() sends this movement to effect(), which gives it a pool apart from the armature's
// other movements.
constexpr std::string_view kLaserMovement = "laser_bullet";

/// Outlined, since the map behind it may have any colour.
TextStyle mapLabelStyle(FontKind font) {
    // A name of two lines, a point's over its occupant's, stands centred under what it names.
    return {.font = font,
            .bold = true,
            .size = mapConfig::labelSize,
            .outline = {.width = 1.5},
            .align = TextAlign::Center};
}

} // namespace

/// What the pool knows of a node. It lives on the node, and so ends with it.
class PoolManager::Mark final : public Behaviour {
public:
    explicit Mark(Kind kind) : kind(kind) {}
    bool isPassive() const override { return true; }

    // Chosen when the node is made and fixed from then on. It decides which requests the node can
    // answer and how intoPool puts it away.
    const Kind kind;
    // Starts as true because `take` makes a node only to hand it out at once; reserveEffects has
    // to clear it.
    bool isInUse = true;
};

template <class T>
T& PoolManager::take(std::string_view key, Kind kind, Node* parent, auto makeNode) {
    auto pool = _pools.find(key);
    if (pool == _pools.end())
        pool = _pools.emplace(key, std::vector<Entry>()).first;
    std::vector<Entry>& entries = pool->second;
    // Sweeps out the entries whose node has been destroyed, so that the loop below can use each
    // mark and node unchecked.
    std::erase_if(entries, [](const Entry& entry) { return !entry.mark || !entry.mark->node(); });

    for (const Entry& entry : entries) {
        Mark& mark = *entry.mark;
        // The key alone is not enough. sprite() and tiledSprite() use the same key for one
        // picture, and only the kind keeps a tiled sprite from being handed out as a plain one.
        // The cast guards the type in the same way.
        T* node = !mark.isInUse && mark.kind == kind ? dynamic_cast<T*>(mark.node()) : nullptr;
        if (!node)
            continue;
        // Its first parent may be on its way out, and would take the node along.
        if (parent && node->parent() != parent && !node->isOnStage())
            parent->addChild(refOf(*node));
        mark.isInUse = true;
        node->setVisible(true);
        return *node;
    }

    // This reference keeps the new node alive until its parent or its entry holds it.
    const Ref<T> node = makeNode();
    if (parent)
        parent->addChild(node);
    // The entry owns the node only if there is no parent. Owning one that has a parent would keep
    // it alive after that parent is destroyed.
    entries.push_back({node->template attach<Mark>(kind), parent ? nullptr : node});
    return *node;
}

Sprite& PoolManager::sprite(std::string_view picture, Node& parent) {
    return take<Sprite>(picture, Kind::Sprite, &parent, [&] { return make<Sprite>(picture); });
}

Sprite& PoolManager::tiledSprite(std::string_view picture, Node& parent) {
    Sprite& sprite = take<Sprite>(picture, Kind::Attached, &parent, [&] { return make<Sprite>(picture); });
    sprite.setTiled(true);
    return sprite;
}

// The style is used only when a label is made, so each style needs a key of its own. The text is
// set each time, since a reused label still has its last one.
Label& PoolManager::takeLabel(std::string_view key, Node& parent, std::string_view text, const TextStyle& style) {
    Label& label = take<Label>(key, Kind::Attached, &parent, [&] { return make<Label>(text, style); });
    label.setString(text);
    return label;
}

Label& PoolManager::label(Node& parent, std::string_view text, Color color) {
    Label& label = takeLabel("label", parent, text, mapLabelStyle(FontKind::Game));
    // A reused label still has its last user's colour, and mapLabelStyle sets none.
    label.setColor(color);
    return label;
}

Label& PoolManager::bitmapFont(Node& parent, std::string_view text) {
    static const TextStyle kStyle{.font = FontKind::Bitmap, .bitmapFont = "battle/font/worldmap_baselv.fnt"};
    return takeLabel("bitmapFont", parent, text, kStyle);
}

Label& PoolManager::vipNumFont(Node& parent, std::string_view text) {
    static const TextStyle kStyle{.font = FontKind::Bitmap, .bitmapFont = "ui/Font/vip_num.fnt"};
    return takeLabel("vipNumFont", parent, text, kStyle);
}

Ref<Node> PoolManager::layout(std::string_view name) {
    const auto load = [&] { return loadLayout(std::string("ui/Node/").append(name)); };
    return refOf(take<Node>(name, Kind::Detachable, nullptr, load));
}

Ref<ParticleSystem> PoolManager::particles(std::string_view file) {
    auto& system = take<ParticleSystem>(file, Kind::Particles, nullptr, [&] { return make<ParticleSystem>(file); });
    // Needed for a reused system, which intoPool has stopped.
    system.restart();
    return refOf(system);
}

// Joins both parts in one member string, so "ship" and "fire" give "shipfire". The view returned
// points into that string and holds only until the next call.
std::string_view PoolManager::apartKey(std::string_view name, std::string_view movement) {
    _key.assign(name).append(movement);
    return _key;
}

Ref<Armature> PoolManager::armature(std::string_view name, std::string_view movement) {
    if (movement == kLaserMovement)
        return effect(name, movement);
    // The other movements share one pool under the name alone, so a freed armature can serve any
    // of them next.
    return refOf(take<Armature>(name, Kind::Detachable, nullptr, [&] { return make<Armature>(name); }));
}

Ref<Armature> PoolManager::effect(std::string_view name, std::string_view movement) {
    return refOf(
        take<Armature>(apartKey(name, movement), Kind::Detachable, nullptr, [&] { return make<Armature>(name); }));
}

// Tops the pool up to `count` ahead of use, under the same key that effect() looks in. Nodes in
// use count as well: with a count of 5 and three alive, two are made.
void PoolManager::reserveEffects(std::string_view name, std::string_view movement, size_t count,
                                 std::span<const std::string_view> played) {
    const std::string_view key = apartKey(name, movement);
    auto pool = _pools.find(key);
    if (pool == _pools.end())
        pool = _pools.emplace(key, std::vector<Entry>()).first;
    std::vector<Entry>& entries = pool->second;
    std::erase_if(entries, [](const Entry& entry) { return !entry.mark || !entry.mark->node(); });
    while (entries.size() < count) {
        const Ref<Armature> armature = make<Armature>(name);
        for (const std::string_view each : played)
            armature->play(each);
        // It keeps the record of its handles from now on, so that the first effect to hold it allocates nothing.
        const Handle<Node> held(*armature);
        Mark& mark = armature->attach<Mark>(Kind::Detachable);
        // A new mark says that its node is in use, and `take` would pass over such a node.
        mark.isInUse = false;
        entries.push_back({mark, armature});
    }
}

void PoolManager::intoPool(Node& node) {
    Mark* mark = node.behaviour<Mark>();
    if (!mark)
        return;
    // Only the flag makes a node free again; its entry has stayed in the list all along.
    mark->isInUse = false;
    // Attached nodes keep their opacity and running actions when they are put away.
    if (mark->kind != Kind::Attached) {
        node.stopAllActions();
        node.setOpacity(kOpaque);
    }
    // These two kinds stay under their parent, hidden, ready to be shown there again.
    if (mark->kind == Kind::Sprite || mark->kind == Kind::Attached)
        return node.setVisible(false);

    // Beams shrink to nothing across, and share their pool with the ships.
    node.setScale(1);
    // Position and scale are reset here because `take` does not reset them, and the next user
    // would inherit the last one's.
    node.setPosition({});
    if (mark->kind == Kind::Particles)
        static_cast<ParticleSystem&>(node).stop();
    else
        node.setRotation(0);
    // The next user of an armature must not be sent back here, or hear frames, by the last one's handlers.
    if (auto* armature = dynamic_cast<Armature*>(&node))
        armature->clearHandlers();
    // Leaves the node to its entry, whose reference keeps it alive for the next `take`.
    node.removeFromParent();
}

// A shorter way back for sprites: whatever the kind, the sprite is hidden and made opaque, and its
// actions are not stopped.
void PoolManager::remove2Pool(Sprite& sprite) {
    if (Mark* mark = sprite.behaviour<Mark>()) {
        mark->isInUse = false;
        sprite.setOpacity(kOpaque);
        sprite.setVisible(false);
    }
}

// A node that did not come from the pool has no mark and counts as not in use.
bool PoolManager::isInUse(const Node& node) const {
    const Mark* mark = node.behaviour<Mark>();
    return mark && mark->isInUse;
}

void PoolManager::releaseWorldMapPool() {
    // A copy, since a node that leaves the stage may ask the pool for another.
    for (const auto& [key, entries] : StringMap<std::vector<Entry>>(_pools))
        for (const Entry& entry : entries)
            if (entry.mark && entry.mark->node())
                intoPool(*entry.mark->node());
}

void PoolManager::clear() {
    // Must come before the lists are emptied, since it finds the nodes through them.
    releaseWorldMapPool();
    _pools.clear();
}

void PoolManager::clearArray(std::string_view key) {
    const auto pool = _pools.find(key);
    if (pool == _pools.end())
        return;
    // The list is emptied before the walk, so whatever intoPool sets off cannot disturb the loop.
    // The key itself remains, with no entries.
    for (const Entry& entry : std::exchange(pool->second, {}))
        if (Node* node = entry.mark ? entry.mark->node() : nullptr) {
            intoPool(*node);
            // intoPool leaves sprites and attached nodes hidden under their parent, so they have
            // to be taken off here.
            node->removeFromParent();
        }
}

// Counts free nodes and those in use alike. Entries whose mark is gone may still be in the list
// until the next sweep, and are left out. An unknown key gives 0.
size_t PoolManager::sizeOf(std::string_view key) const {
    const auto pool = _pools.find(key);
    const auto isAlive = [](const Entry& entry) { return static_cast<bool>(entry.mark); };
    return pool == _pools.end() ? 0 : static_cast<size_t>(std::ranges::count_if(pool->second, isAlive));
}

std::vector<std::pair<std::string, size_t>> PoolManager::sizes() const {
    std::vector<std::pair<std::string, size_t>> sizes;
    for (const auto& [key, entries] : _pools)
        sizes.emplace_back(key, sizeOf(key));
    // Sorts by key, so the result does not depend on the order in which the map is walked.
    std::ranges::sort(sizes);
    return sizes;
}

} // namespace brim
