#pragma once

#include "app/modules/map/Drawers.h"

namespace brim::worldMap {

/// A fleet's battle at its target, from its set-up until its line goes.
struct LineBattle {
    static constexpr size_t kEffects = 9;

    /// Where its ships fight, in the fleet node's space; worked out once, at the set-up.
    std::vector<Vec2> battlePosition;
    /// The attacked end of the line, in layer points and in the fleet node's space.
    Vec2 end;
    Vec2 target;
    /// The seconds of the battle already past at its set-up: 0 for an arrival, more for a replay.
    double started = 0;
    /// The set-up could not finish: later calls do nothing.
    bool isBroken = false;
    /// A replay's losses are still to be shown, once the result is known.
    bool hasLosses = false;
    bool battleContinueFlag = true;
    /// The end step has run: the target's fire and hint, if still to come, do not start.
    bool isOver = false;
    /// Whether the lead ship dies; unknown until the target first fires or the losses are shown.
    std::optional<bool> heroBomb;
    /// What the ships of one battle share: the battle's sound has played, and the side of the next attack run.
    bool soundPlayed = false;
    bool curveFlag = true;
    /// The target's shots: how many the battle has time for, how many have gone, and where they aim.
    int targetShots = 0;
    int shotsFired = 0;
    bool isCounted = false;
    Vec2 leadAim;
    /// The lead's shield, one of its effects.
    Handle<Armature> shipDefence;
    /// The places of the way home, by row and column.
    std::vector<std::vector<Vec2>> homePlaces;
    /// Lost ships until each is back in the pool, and the effects of the battle's own: their explosions, and the
    /// target's death.
    std::list<LineEntry::Model> needBombShip;
    std::shared_ptr<EffectSet> effects = std::make_shared<EffectSet>();
    PooledPart deadAnim;
    /// The most effects of each kind that it can have alive at once, which their pools hold ready.
    std::array<int, kEffects> effectsAtMost{};
};

/// The battle that a fleet fights where its march ends (see docs/world-map.md): the ships leave their formation for
/// places round the target, gunships and torpedo ships swoop through it while missile and laser ships fire in bursts,
/// the target fires back at the lead, bursts on a win, and the fleet flies home in formation.
class MapBattle final : public MapComponent {
public:
    MapBattle(WorldMap& map, LineDrawer& lines);

    /// The first call sets the battle up; a later one shows a replay's losses once the result is known.
    void updateBattle(LineEntry& entry, double elapsed);
    /// The formation of the way home for the rows as they now stand, by row and column.
    static std::vector<std::vector<Vec2>> updateDefaultPosition(const LineEntry& entry);

private:
    void setUp(LineEntry& entry, double elapsed);
    /// Adds what the ship's fire can have alive at once to the battle's effects at most.
    void countEffects(LineBattle& battle, const LineEntry::Model& model, int column, bool isReplay) const;
    /// Fills the effects' pools for every battle that may still have effects alive.
    void reserveEffects() const;
    void startShip(LineBattle& battle, LineEntry::Model& model, int row, int column, bool isReplay);
    void attackRun(LineEntry::Model& model, LineBattle& battle);
    void followTarget(LineEntry::Model& model, LineBattle& battle);
    void gunFire(LineEntry::Model& model, LineBattle& battle);
    void burstFire(LineEntry::Model& model, LineBattle& battle);
    void burstStep(LineEntry::Model& model, LineBattle& battle, Seconds elapsed);
    void fireBullet(LineEntry::Model& model, LineBattle& battle);
    void fireStep(int lineId, std::weak_ptr<LineBattle> weak);
    void engageHint(int lineId, std::weak_ptr<LineBattle> weak);
    void monsterfireBullet(LineEntry& entry, LineBattle& battle, bool isLast);
    void bombFunc(LineEntry& entry, LineBattle& battle, double elapsed,
                  const std::array<int, mapConfig::kLineKinds>& survivors);
    void endStep(int lineId, std::weak_ptr<LineBattle> weak);
    void flyBack(LineEntry::Model& model, Vec2 place, double home);
    void handBack(int lineId, std::weak_ptr<LineBattle> weak);

    /// The line and its battle, when both are still the ones that a step was meant for.
    LineEntry* lineOf(int lineId, const std::shared_ptr<LineBattle>& battle) const;
    LineEntry::Model* lead(LineEntry& entry) const;
    /// Whether the line is the guide's own march, whose time and way home are the guide's.
    bool isGuideLine(int lineId) const;
    /// A ship's place on the battle layer.
    Vec2 onLayer(const Node& ship) const;
    Armature& takeEffect(EffectSet& set, std::string_view movement, Vec2 at) const;
    /// Plays the movement once, and gives the effect back as it ends unless its owner has given it back first.
    void playOnce(Armature& effect, std::string_view movement, std::weak_ptr<EffectSet> set) const;

    LineDrawer& _lines;
    mapObjectLayer& _objects;
};

} // namespace brim::worldMap
