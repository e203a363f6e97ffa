#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <vector>

#include "app/rules/battle/stacks.h"
#include "platform/base/Random.h"

// A whole campaign fight, worked out without a display: the two fleets fly in, take turns, shoot, are hit and die on a
// clock of fixed steps, in the frame `battleConfig::kFightFrame`. The scene draws what it tells, and the stand-in
// server reaches the same verdict with the same seed.
namespace brim::battle {

/// One stack on the field: a ship stack of either side, the boss, or one of the boss's parts.
struct baseShip {
    enum class Kind { ship, alien, boss, part };

    int id = 0;
    Kind kind = Kind::ship;
    baseShipData data;
    /// Where it stands, flies in from and out to, in the fight's frame.
    battleConfig::ShipPath path;
    /// The boss's skills; the current one is `data._commondSkillData`.
    std::vector<baseSkillData> skills;
    size_t skillCounter = 0;
    /// Of a boss, its parts by number (-1 for none); of a part, its boss in `parent`.
    std::array<int, battleConfig::kSlots> parts{-1, -1, -1, -1, -1, -1};
    int parent = -1;
    /// The bone that carries a part.
    std::string bone;
    bool fled = false;

    bool isEnemy() const { return data._isEnemy; }
    bool isAlive() const { return data.isAlive(); }
    int slot() const { return data._posIndex; }
    /// What a shot aims at.
    Vec2 place() const { return path.place; }
};

/// One of the player's stacks, built from the fleet as sent and the player's battle buffs.
struct playerShip : baseShip {
    playerShip(int id, StackDescription stack, int slot, const std::map<int, proto::BatBuffItm>& stBuff);
};

/// One of the level's alien stacks.
struct enemyShip : baseShip {
    enemyShip(int id, StackDescription stack, int slot);
};

/// The boss of the second wave, which stands in the aliens' slot 2 and attacks with its skills in turn.
struct bossShip : baseShip {
    bossShip(int id, bossShipData record);
};

/// A part of the boss on one of its bones. It takes the hits that the player's ships aim at the boss and passes them
/// on to its boss.
struct bossShipPart : baseShip {
    bossShipPart(int id, baseShipData data, int boss, std::string bone, Vec2 place);
};

/// A projectile on its way.
struct Shot {
    int id = 0;
    int attacker = 0;
    int target = 0;
    actor_bull_path path = actor_bull_path::lineWithRotate;
    /// Measured between the places, in the fight's frame.
    Vec2 from;
    Vec2 to;
    Seconds flight{};
    /// Of the shots of one volley, from 0: they curve to each side in turn.
    int number = 0;
};

/// What a scene shows of the fight, each at the step at which it happens.
class FightView {
public:
    virtual ~FightView() = default;

    /// It leaves its start after `wait` and reaches its slot `flight` later.
    virtual void onFlyIn(const baseShip&, Seconds /*wait*/, Seconds /*flight*/) {}
    virtual void onIntroEnded() {}
    /// Its attack movement starts; `skill` is null when it has none.
    virtual void onAttack(const baseShip&, const baseSkillData* /*skill*/) {}
    /// It is back at rest; a second later, `onTurnEnd`.
    virtual void onAttackEnded(const baseShip&) {}
    virtual void onTurnEnd(const baseShip&) {}
    /// The skill's sound at its event.
    virtual void onAttackSound(const baseShip&, const baseSkillData&) {}
    virtual void onShot(const Shot&, const baseSkillData&) {}
    /// `missed` shots fly on.
    virtual void onShotLanded(const Shot&, bool /*missed*/) {}
    virtual void onBeam(const baseShip& /*from*/, const baseShip& /*to*/, const baseSkillData&) {}
    /// Hit points lost, as a figure over it, and the skill whose hit effect and sound play.
    virtual void onHurt(const baseShip&, const hurtValueData&, double /*shown*/, const baseSkillData* /*skill*/) {}
    virtual void onDodge(const baseShip&) {}
    virtual void onDeath(const baseShip&) {}
    virtual void onBossWarning() {}
    virtual void onBossEnter(const baseShip&, Seconds /*flight*/, Seconds /*growth*/) {}
    /// Its hull has changed.
    virtual void onBossHull(const baseShip&) {}
    virtual void onBossDown(const baseShip&, bool /*fled*/) {}
    /// One side is beaten: the fleets fly out.
    virtual void onEnd() {}
    /// The outcome is known.
    virtual void onSettled(bool /*win*/) {}
};

struct FightSetup {
    int levelId = 0;
    proto::Formation stFM;
    std::map<int, proto::BatBuffItm> stBuff;
    /// The formation limit, of which a sixth is the largest stack.
    int unitLimit = 0;
    uint64_t seed = 0;
};

/// The seed of the n-th fight since a login at the server's `loginClock`.
uint64_t fightSeed(int levelId, const proto::Formation& stFM, int64_t loginClock, int fightNumber);

struct Death {
    int actor;
    Seconds at;
};

class formationMgr {
public:
    explicit formationMgr(const FightSetup& setup, FightView* view = nullptr);
    ~formationMgr();
    formationMgr(const formationMgr&) = delete;
    formationMgr& operator=(const formationMgr&) = delete;

    /// The fly-in begins.
    void startMove();
    /// One step of `battleConfig::kFightStep`.
    void step();
    /// As many whole steps as fit, the rest kept for the next call.
    void advance(Seconds elapsed);
    /// No further turns; what is under way plays out.
    void skip() { _skipped = true; }
    /// Steps until the outcome is known, or for at most `limit`.
    void playToEnd(Seconds limit = std::chrono::hours(1));

    /// Whether the enemy side (`true`) or the player's is beaten: it has no stack alive.
    bool isWin(bool isPlayer) const;
    bool hasEnded() const { return _endAll; }
    bool isSettled() const { return _settled.has_value(); }
    /// Known once settled.
    bool outcome() const { return _settled.value_or(false); }
    bool hasBoss() const { return _bossId > 0; }
    int bossId() const { return _bossId; }
    int levelId() const { return _levelId; }
    /// Per ten thousand of the boss's hull, or -1.
    int leftHp() const { return _leftHp; }
    Seconds now() const { return _tick * battleConfig::kFightStep; }

    const std::vector<baseShip>& actors() const { return _actors; }
    const baseShip& actor(int id) const { return _actors.at(static_cast<size_t>(id)); }
    /// The stack in a slot, alive or not, or null.
    const baseShip* getActor(bool isPlayer, int slot) const;
    /// In the order of their deaths.
    const std::vector<Death>& deaths() const { return _deaths; }
    /// Ships lost of those sent, in percent.
    int lossPercent() const;
    /// The aliens' ships, and the boss.
    int enemyNumber() const;

private:
    /// The hits of one attack on one target, in order. It lives in `_volleys`, and is free again once no step that is
    /// to come holds it.
    struct Volley {
        int target = -1;
        std::vector<hurtValueData> hits;
        size_t next = 0;
        int holders = 0;

        bool hasHits() const { return next < hits.size(); }
    };

    /// What a timer runs: a lambda of a few numbers and pointers, kept inside the timer, so that the fight's timers
    /// never reach the heap.
    class Step {
    public:
        Step() = default;
        template <class Lambda>
        Step(Lambda lambda) // NOLINT(google-explicit-constructor): each `at` hands it a lambda.
        {
            static_assert(sizeof(Lambda) <= kRoom && alignof(Lambda) <= alignof(std::max_align_t) &&
                              std::is_trivially_copyable_v<Lambda>,
                          "a fight's step captures only a few numbers and pointers");
            new (_room.data()) Lambda(lambda);
            _run = [](std::byte* room) { (*std::launder(reinterpret_cast<Lambda*>(room)))(); };
        }
        void operator()() { _run(_room.data()); }

    private:
        static constexpr size_t kRoom = 96;
        alignas(std::max_align_t) std::array<std::byte, kRoom> _room{};
        void (*_run)(std::byte*) = nullptr;
    };

    void at(Seconds delay, Step action);
    void update();
    TurnOrder::Living living(bool isPlayer) const;
    void doAttack(int attacker);
    void onAttackEvent(int attacker, std::string_view eventName);
    void attackEnd(int attacker);
    /// Where the current skill stays while the shots of its attack fly.
    const baseSkillData& currentSkill(const baseShip& actor) const;
    /// The shots or beams of the volleys in `_picked`.
    void launch(int attacker);
    void beam(int attacker);
    /// Works out the attacker's volleys into `_picked`, each held once.
    void attack(int attacker);
    int takeVolley(int target);
    void release(int volley);
    void playHurtByValue(int target, Volley& volley, const baseSkillData& skill);
    void hurt(int target, const hurtValueData& hit, const baseSkillData* skill);
    void hurtBoss(int boss, double value);
    void die(int actor);
    void spawnBoss();
    void onBossAppearEnd();
    void battleEnd();
    SideSlots side(bool isPlayer) const;
    baseShip& get(int id) { return _actors.at(static_cast<size_t>(id)); }

    int _levelId;
    int _bossId;
    int _leftHp;
    int _sent = 0;
    FightView* _view;
    Random _random;
    DamageParameters _parameters;

    std::vector<baseShip> _actors;
    std::array<int, battleConfig::kSlots> _ownTeam{-1, -1, -1, -1, -1, -1};
    std::array<int, battleConfig::kSlots> _enemyTeam{-1, -1, -1, -1, -1, -1};

    TurnOrder _turns;
    int _waveIndex = 1;
    bool _isAttacking = false;
    bool _isSpawningBoss = false;
    bool _endAll = false;
    bool _fighting = false;
    bool _skipped = false;
    int _attacker = -1;
    /// Whether the attacker's return to rest or death still ends its turn.
    bool _listening = false;
    int _arrivals = 0;
    int _flying = 0;
    int _shots = 0;
    std::vector<Death> _deaths;
    std::optional<bool> _settled;

    int64_t _tick = 0;
    Seconds _rest{};
    uint64_t _order = 0;
    struct Timer {
        int64_t tick;
        uint64_t order;
        Step action;
        /// The later one sinks in the heap.
        bool operator<(const Timer& other) const { return std::tie(tick, order) > std::tie(other.tick, other.order); }
    };
    /// A heap, soonest first, in room kept from the start.
    std::vector<Timer> _timers;
    /// Every volley, held or free, and the free ones; the volleys of the attack being worked out, and its targets.
    /// All keep their room from one attack to the next.
    std::vector<Volley> _volleys;
    std::vector<int> _freeVolleys;
    std::vector<int> _picked;
    std::vector<int> _chosen;
    /// A strike of the boss's sweep, worked out as it lands.
    Volley _strike;
    /// Bumped when an attack is cut short, so that its pending steps do nothing; by actor.
    std::vector<int> _attackSerial;
};

} // namespace brim::battle
