#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/scene/Node.h"

namespace brim {

class Armature;

namespace table {
class actor_battle_skill;
}

namespace story {

/// Splits a frame's event text, "sfx@boom.wav|shake", into its events and hands each one's fields, the tag first, to
/// `visit` in turn until it answers false.
template <class Visit>
void forEachFrameEvent(std::string_view text, Visit&& visit) {
    constexpr size_t kMostFields = 6;
    while (!text.empty()) {
        const size_t bar = text.find('|');
        std::string_view event = text.substr(0, bar);
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
        std::array<std::string_view, kMostFields> fields;
        size_t count = 0;
        while (count < kMostFields) {
            const size_t at = event.find('@');
            fields[count++] = event.substr(0, at);
            if (at == std::string_view::npos)
                break;
            event = event.substr(at + 1);
        }
        if (!visit(std::span<const std::string_view>(fields.data(), count)))
            return;
    }
}

/// The sounds of a cutscene's frame event; every other tag does nothing there.
void playSoundEvents(std::string_view text);

/// What the dialogue steps of the story do at their frame events: sounds, shakes, a bad signal, clocks, effects, and
/// the scripted fight in which the own ship and an alien trade lasers, bullets and missiles. Nothing is computed: no
/// hit points, no outcome, only what is seen and heard.
///
/// The effects come from the pool apart by their movement, and go back to it when they end; the shots fly on
/// carriers that it keeps, so that a fight that has warmed up allocates nothing.
class StoryEffects : public Owner {
public:
    enum class Weapon { laser, missile, bullet };

    /// Finds the fight in the layout, if it has one, and lays the effect layer over it on the screen.
    StoryEffects(Node& screen, Node& layout);
    /// Every armature that it took goes back to the pool, which forgets them.
    ~StoryEffects() override;

    /// Acts on each event of a frame of the layout's clips.
    void jiexiAnimString(Node& node, std::string_view text);

    /// An armature of that file from the pool, playing nothing yet, under `parent`.
    Armature& getAnim(std::string_view effect, Node& parent);
    /// The effect armature that the last "anim" started, until it ends.
    Armature* currentEffect() const;

    bool hasFight() const { return _ship && _selfBox && _enemyBox; }
    Node& effectLayer() const { return *_effectLayer; }

private:
    struct Row;
    struct Carrier;

    bool fire(Node& muzzle, std::string_view weapon, bool fromEnemy);
    void playAnim(Node& node, std::span<const std::string_view> fields);
    void stopAnim();
    void disort(Node& node);
    void shake(Node& node, Seconds duration);

    void attackSkillEffect(const Row& row, Node& muzzle, Vec2 from, bool fromEnemy);
    void LaserAttack(const Row& row, Node& muzzle, Vec2 from, Vec2 to, bool fromEnemy);
    void bulletAttack(const Row& row, Vec2 from, Vec2 to, bool fromEnemy);
    void missleAttack(const Row& row, Node& muzzle, Vec2 from, Vec2 to, bool fromEnemy);
    /// The hit, its sound, and the shield's flash when the own ship is struck.
    void hitAt(const Row& row, Vec2 target, bool fromEnemy, bool withSound = true);
    void flashShield();
    /// Armature and movement of an effect written "armature^movement".
    Armature& effect(std::string_view effect, Node& parent, int z);
    void release(Armature& armature);
    Carrier& carrier(Vec2 at, bool mirrored, int z);
    void land(Carrier& carrier);
    /// Once a missile has flown a while, it points along its path.
    void turn(Carrier& carrier);
    /// A random point of a hit box, on the screen.
    Vec2 pointIn(const Node& box);

    Handle<Node> _effectLayer;
    Handle<Node> _ship;
    Handle<Node> _enemy;
    Handle<Node> _selfBox;
    Handle<Node> _enemyBox;
    Handle<Armature> _shield;
    Handle<Armature> _current;
    /// Every armature that the pool lent, by its pool's key, so that they can all be given back.
    std::vector<std::pair<std::string, Handle<Armature>>> _taken;
    std::vector<std::unique_ptr<Carrier>> _carriers;
};

} // namespace story
} // namespace brim
