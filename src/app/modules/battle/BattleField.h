#pragma once

#include <array>
#include <map>

#include "app/modules/battle/FlyingShots.h"
#include "app/modules/battle/battleUtil.h"
#include "app/rules/battle/formationMgr.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"

namespace brim::battle {

/// The layers of the battle layer that the field draws on, lowest first.
struct FieldLayers {
    Node& effectBackGround;
    Node& actorLayer;
    Node& effectFrontGround;
    Node& numbers;
    Node& actorUI;
};

/// What the field asks of its scene.
class FieldHost {
public:
    virtual void shipDead() = 0;
    virtual void onBossSpawned() = 0;
    /// Its bar fades in and fills.
    virtual void displayBossHPBar(Seconds fill) = 0;
    virtual void bossHull(double percent, bool isShown) = 0;
    virtual void battleEnd() = 0;
    virtual void settled(bool win) = 0;
    virtual void introEnded() = 0;

protected:
    ~FieldHost() = default;
};

/// Draws a fight as its model tells it: the stacks and the boss with their bars and counts, their beams, hits, deaths
/// and wrecks; the shots in the air fly by `FlyingShots`. Nothing here decides what happens, only how it looks.
class BattleField : public FightView, public Owner {
public:
    BattleField(const FieldLayers& layers, FieldHost& host, Size screen, Random& looks);
    ~BattleField() override;

    /// Makes a node for each stack, at its start.
    void drawActor2Screen(const formationMgr& fight);
    /// The stacks fly out: the player's after `ownWait` more.
    void EndMove(const formationMgr& fight, Seconds ownWait);

    /// The death counter of the analytics entries.
    int diecounter = 1;

    /// The node of an actor, for journeys and tests.
    Node* nodeOf(int actor) const;

private:
    /// A ship's wandering about its place: to a random point near it, in a random whole number of seconds, again and
    /// again.
    struct Drift {
        Vec2 place;
        Vec2 from;
        Vec2 to;
        Seconds time{1};
        Seconds elapsed{1};
    };
    struct Stack {
        Handle<Node> node;
        Handle<Armature> arm;
        Handle<Node> effNode;
        Handle<Node> uiNode;
        Handle<battleUtil::gb_count> count;
        Handle<battleUtil::gb_loadingBar> bar;
        Handle<Armature> select;
        std::string resName;
        std::string anim;
        bool isEnemy = false;
        bool isBoss = false;
        bool isPart = false;
        int parent = -1;
        std::vector<Handle<Node>> beams;
        std::optional<Drift> drift;
        /// How long the picture has bobbed at rest, while it does.
        std::optional<Seconds> bob;
    };
    void onFlyIn(const baseShip&, Seconds wait, Seconds flight) override;
    void onIntroEnded() override { _host.introEnded(); }
    void onAttack(const baseShip&, const baseSkillData* skill) override;
    void onAttackEnded(const baseShip&) override;
    void onTurnEnd(const baseShip&) override;
    void onAttackSound(const baseShip&, const baseSkillData& skill) override;
    void onShot(const Shot&, const baseSkillData& skill) override;
    void onShotLanded(const Shot&, bool missed) override;
    void onBeam(const baseShip& from, const baseShip& to, const baseSkillData& skill) override;
    void onHurt(const baseShip&, const hurtValueData& hit, double shown, const baseSkillData* skill) override;
    void onDodge(const baseShip&) override;
    void onDeath(const baseShip&) override;
    void onBossWarning() override { _host.onBossSpawned(); }
    void onBossEnter(const baseShip&, Seconds flight, Seconds growth) override;
    void onBossHull(const baseShip&) override;
    void onBossDown(const baseShip&, bool fled) override;
    void onEnd() override { _host.battleEnd(); }
    void onSettled(bool win) override { _host.settled(win); }

    Stack& stackOf(const baseShip& actor);
    Stack& makeStack(const baseShip& actor, Vec2 at);
    /// Its slot, in the fight's frame, which is that of the layers.
    Vec2 placeOf(const baseShip& actor) const;
    /// A point of the fight's frame on the screen, where the fight may be drawn smaller.
    Vec2 onScreen(Vec2 place) const { return _layers.actorLayer.toWorld(place); }
    /// Where shots aim at it on the screen.
    Vec2 getHurtPos(const baseShip& actor) const;
    /// Where its shots leave on the screen: the bone that fires them, or its middle. `lift` takes how far the movement
    /// has lifted that bone, which a shot's picture starts with; a beam asks for none.
    Vec2 muzzleOf(int attacker, Vec2* lift) const;
    /// Where a hit's figures show: where the shot landing at this step was aimed, or else on the ship.
    Vec2 hitPoint(const Stack& stack, const baseShip& actor);
    void setAnim(Stack& stack, std::string_view suffix, bool reset = false);
    /// The attack movement of the skill from its start, and its cast's sound.
    void playAttAnim(Stack& stack, const baseShip& actor, const baseSkillData& skill);
    void refreshBarHP(Stack& stack, const baseShip& actor, bool show);
    /// Shows the selection marker with its movement, or hides it and stops the movement.
    void showSelect(Stack& stack, bool shown);
    /// Its label, bar and marker follow it.
    void updateUIPos(Stack& stack);
    /// A hit's effect on the ship, which goes back to its pool when done, and its sound.
    void playHurtEff(Stack& stack, const std::optional<Effect>& effect, std::string_view sound);
    void startDrift(Stack& stack, Vec2 place);
    void drift(Stack& stack, Seconds elapsed);
    void bob(Stack& stack, Seconds elapsed);
    /// The hurt flash: white, and a shake of the picture.
    void stratHurtEff(Stack& stack);
    /// Plays an effect once on `holder` at a point of the screen; it goes back to its pool when done.
    Armature* playAnimAndDir(Node& holder, const std::optional<Effect>& effect, Vec2 at, bool mirrored);
    void wreck(int actor);
    /// A beam held or faded out goes back to the pool, and its attacker lets go of it.
    void endBeam(Stack& stack, Node& beam);
    void endBeams(Stack& stack);

    FieldLayers _layers;
    FieldHost& _host;
    Size _screen;
    Random& _looks;
    std::map<int, Stack> _stacks;
    FlyingShots _shots;
    Ref<Material> _flash;
    /// The name of the movement being started, and of a cast's sound, kept for their room.
    std::string _movement;
    std::string _castSound;
    const formationMgr* _fight = nullptr;
    /// Of the shot that has just landed, for the hit that it brings.
    std::optional<std::pair<Seconds, Vec2>> _hurtPos;
};

} // namespace brim::battle
