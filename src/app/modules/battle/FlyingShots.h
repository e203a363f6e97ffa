#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/rules/battle/formationMgr.h"
#include "platform/action/actions.h"
#include "platform/scene/Node.h"

namespace brim::battle {

/// The shots in the air: each flies from its muzzle to where it was aimed, straight or on a curve with a trail, and
/// rests a while after it lands. Their carriers are kept hidden on the layer and all fly by one update of every frame,
/// so that a shot allocates nothing.
class FlyingShots : public Owner {
public:
    FlyingShots(Node& layer, Random& looks);

    /// Makes the carriers for the largest volleys of both sides at once.
    void reserve();
    /// From now on the shots fly every frame.
    void start();
    /// A straight shot, turned along its line. Points are on the screen: the muzzle, how far the attack movement has
    /// lifted it, where the shot is aimed and where it ends.
    void keyFrameAttackBullet(const Shot& shot, const baseSkillData& skill, bool fromEnemy, Vec2 muzzle, Vec2 lift,
                              Vec2 hurtPos, Vec2 end);
    /// A missile or a torpedo, on a curve that swings to each side in turn, with its trail.
    void keyFrameAttackMissle(const Shot& shot, const baseSkillData& skill, bool fromEnemy, Vec2 muzzle, Vec2 lift,
                              Vec2 hurtPos, Vec2 end);
    /// A missed shot flies on past its target, a hit one hides. Answers where it was aimed, unless it is no longer
    /// drawn.
    std::optional<Vec2> land(const Shot& shot, bool missed);

private:
    /// A shot on its way, and for a while after it lands.
    struct Flying {
        /// -1 while the slot is free.
        int shot = -1;
        Handle<Node> carrier;
        Handle<Node> image;
        Handle<Node> trail;
        /// Its curve drawn as a line, while debugging.
        Handle<Node> curveLine;
        Vec2 start;
        Vec2 end;
        /// Of a curved shot, from its start.
        act::Bezier curve;
        Seconds flight{};
        Seconds elapsed{};
        /// Its move in the last frame; a missed shot flies on by it.
        Vec2 velocity;
        Vec2 previous;
        /// How far the movement had lifted the muzzle as it left, which its picture loses on the way.
        Vec2 lift;
        /// Where it was aimed, and where its hit shows.
        Vec2 hurtPos;
        bool isCurved = false;
        bool isMissile = false;
        bool isEnemy = false;
        bool isTurning = false;
        bool hasLanded = false;
        bool hasMissed = false;
        Seconds rest{};
    };

    /// A carrier at the muzzle with the shot's picture in it, in a free slot.
    Flying& launch(const Shot& shot, const baseSkillData& skill, bool fromEnemy, Vec2 muzzle, Vec2 lift, Vec2 hurtPos,
                   Vec2 end);
    /// Moves every shot on its way by a frame, and puts away those that have rested.
    void flyAll(Seconds elapsed);
    void fly(Flying& flying, Seconds elapsed);
    void putAway(Flying& flying);
    Flying* find(int shot);

    Node& _layer;
    Random& _looks;
    /// Slots for the shots in the air, and the carriers that are free.
    std::vector<Flying> _flying;
    std::vector<Handle<Node>> _freeCarriers;
    /// Whether a volley's next curved shot swings left.
    std::map<int, bool> _leftFlags;
};

} // namespace brim::battle
