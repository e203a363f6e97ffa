#pragma once

#include <set>
#include <span>

#include "app/config/mapConfig.h"
#include "app/modules/map/mapObjectLayer.h"

namespace brim {

class Armature;
class Label;
class Sprite;

namespace table {
class map_monster_map_monster;
}

namespace worldMap {

/// Names, plates and bars keep their size on the screen as the map zooms out, so that they can be read.
double labelScale();

// What every drawer takes from the pool. Each part is fresh: a reused node keeps nothing of its last use.
Sprite& takeSprite(PooledPart& part, std::string_view frame, Node& parent, Vec2 position, int z = 0);
/// A name on the map, on a dark plate that keeps it readable over any ground.
Label& takeLabel(PooledPart& part, Node& parent, std::string_view text, Color color, Vec2 position);
/// Changes a name, and its plate with it.
void renameLabel(Label& label, std::string_view text);
Armature& takeArmature(PooledPart& part, std::string_view name, std::string_view movement, Node& parent, Vec2 position,
                       int z = 0);
/// An effect that starts with `movement`, from the pool kept apart for it (`PoolManager::effect`).
Armature& takeEffect(PooledPart& part, std::string_view name, std::string_view movement, Node& parent, Vec2 position,
                     int z = 0);
Node& takeLayout(PooledPart& part, std::string_view name, Node& parent, Vec2 position, int z = 0);
/// Smoke and sparks that stay with their object, wherever the map is dragged, begun afresh.
void keepEmittersRelative(Armature& armature);
/// A table's frame, without the leading "#" that marks a sheet's frame.
std::string_view frameName(std::string_view cell);
/// A table's picture, which some tables name without its ".png".
std::string pictureName(std::string_view cell);
/// A table's shift of a picture from its tile: x and y, or none.
Vec2 offsetOf(std::span<const int> offset);
/// The throne's dome with its countdown above it, in map points, which a visit's first view keeps clear of the bars.
Rect throneCrest();
/// An alliance's record, from the list of the kingdom shown.
struct AllianceLook {
    std::string shortName;
    int badge = 0;
};
std::optional<AllianceLook> findAlliance(const mapObjectLayer& objects, int allianceId);

/// A drawn base: its look, label, level, marks and states.
struct BaseEntry final : Drawn<proto::RMap_Ship> {
    PooledPart nation;
    PooledPart unionIcon;
    PooledPart officerIconNode;
    PooledPart nodeSignature;
    PooledPart myBaseBottom;
    PooledPart fireSprite;
    PooledPart protectedSprite;
    PooledPart lvBG;
    PooledPart lvBGFNT;
    /// The armature and movement that it shows.
    std::pair<std::string_view, std::string_view> look;
    bool isFire = false;
    bool isProtected = false;
    /// Warping in, until its picture stands on its tile; warping out, once the server has deleted it.
    bool isArriving = false;
    bool isLeaving = false;

    void release() override;
};

/// Player bases (see docs/world-map.md), with the warp of a base that moves away or arrives.
class BaseDrawer final : public KindDrawer<proto::RMap_Ship> {
public:
    explicit BaseDrawer(mapObjectLayer& objects);

    std::unique_ptr<Drawn<proto::RMap_Ship>> add(int key, Received<proto::RMap_Ship>& received) override;
    void update(Drawn<proto::RMap_Ship>& entry) override;
    /// The server has deleted a drawn base: it rises, fades and leaves.
    void warpOut(int key);

private:
    void updateTile(BaseEntry& entry) const;
    void drawLook(BaseEntry& entry, bool isUpdate) const;
    void drawName(BaseEntry& entry, bool isFirstDrawing);
    void drawLevel(BaseEntry& entry) const;
    void drawStates(BaseEntry& entry, Vec2 at, bool isUpdate);
    void warpIn(BaseEntry& entry);
    /// Glides the map so that the player's base that has just moved here stands with its name between the display's
    /// bars and clear of its columns.
    void bringIntoView(const BaseEntry& entry);
    void playOnce(std::string_view movement, Node& parent, Vec2 at, int z) const;
    void sparks(std::string_view file, Node& parent, Vec2 at, int z, Seconds lasting) const;

    mapObjectLayer& _objects;
    /// The base that wears the ring, which the next own base drawn takes over.
    std::optional<int> _ringKey;
};

/// Resource points, super mines and wormholes.
struct PointEntry final : Drawn<proto::RMap_Res> {
    PooledPart shipSprite;
    PooledPart minerCount;
    PooledPart lvBG;
    PooledPart lvBGFNT;
    int resType = 0;
    bool isSupermine = false;
    Vec2 posIcon;
    Vec2 posIconTxt;

    void release() override;
};

class PointDrawer final : public KindDrawer<proto::RMap_Res> {
public:
    explicit PointDrawer(mapObjectLayer& objects);

    bool admits(int key, const Received<proto::RMap_Res>& received) override;
    std::unique_ptr<Drawn<proto::RMap_Res>> add(int key, Received<proto::RMap_Res>& received) override;
    void update(Drawn<proto::RMap_Res>& entry) override;
    /// One of the player's troops has changed its state: a point that it gathers shows the own mark, or not.
    void onTroopState(int troopId);

private:
    void writeEntries(PointEntry& entry, int relation, bool isFirstDrawing) const;
    void drawOccupant(PointEntry& entry, int relation) const;

    mapObjectLayer& _objects;
    /// A record without a table row is reported once.
    std::set<int> _reported;
};

/// Monsters, and the bar of an event monster, whose clock takes it off the map.
struct MonsterEntry final : Drawn<proto::RMap_Monster> {
    PooledPart monsterHp;
    PooledPart monsterBottom;
    bool isEventMonster = false;

    void release() override;
};

class MonsterDrawer final : public KindDrawer<proto::RMap_Monster> {
public:
    explicit MonsterDrawer(mapObjectLayer& objects);

    bool admits(int key, const Received<proto::RMap_Monster>& received) override;
    std::unique_ptr<Drawn<proto::RMap_Monster>> add(int key, Received<proto::RMap_Monster>& received) override;
    void update(Drawn<proto::RMap_Monster>& entry) override;

private:
    void setPercent(MonsterEntry& entry);
    /// The guide's monster flies in from afar to its tile.
    void flyIn(MonsterEntry& entry, const table::map_monster_map_monster& row, Vec2 at, Vec2 nameAt);

    mapObjectLayer& _objects;
};

/// Statues, alliance castles and flags, the throne and its turrets.
struct LandmarkEntry final : Drawn<proto::RMap_Obj> {
    PooledPart plate;
    PooledPart unionIcon;
    PooledPart hpBar;
    PooledPart fireSprite;
    PooledPart crown;
    PooledPart occupation;
    PooledPart banner;
    PooledPart footing;
    std::optional<AllianceLook> unionData;
    /// A throne's countdown, which the map keeps and which goes with the throne.
    Handle<Node> battleTime;
    /// The throne's winner, whose badge the map keeps too.
    Handle<Node> winnerBadge;
    int tileCount = 1;
    bool isAllicanceBuilding = false;
    bool isFire = false;

    void release() override;
};

class LandmarkDrawer final : public KindDrawer<proto::RMap_Obj> {
public:
    explicit LandmarkDrawer(mapObjectLayer& objects);
    ~LandmarkDrawer() override;

    std::unique_ptr<Drawn<proto::RMap_Obj>> add(int key, Received<proto::RMap_Obj>& received) override;
    void update(Drawn<proto::RMap_Obj>& entry) override;
    /// The server has deleted it: it blows up, fades and leaves.
    void blowUp(int key);

private:
    void drawBurning(LandmarkEntry& entry);
    void drawCrown(LandmarkEntry& entry, int crown, Vec2 offset);
    void drawOccupation(LandmarkEntry& entry, const proto::MapThroneInfo& info);
    void drawThrone(LandmarkEntry& entry, bool isFirstDrawing);
    void drawTurretLook(LandmarkEntry& entry);
    void setHp(LandmarkEntry& entry, int current, int maximum) const;
    void redrawTurrets();

    mapObjectLayer& _objects;
    /// The phase of the last throne received, which the turrets show too.
    int _throneTipState = 0;
    bool _hasThrone = false;
    Handle<Node> _countdown;
    Handle<Node> _winnerBadge;
};

struct LineBattle;

/// A drawn march: its line, its fleet (one model, or rows of models by class) and where both fly.
struct LineEntry final : Drawn<proto::RMap_Line> {
    enum class Look { Scout, Gatherer, Fleet };
    struct Model {
        PooledPart node;
        int row = 0;
        mapConfig::LineKind kind = mapConfig::heroLine;
        Vec2 out;
        Vec2 home;
        std::string backName;
        /// The last heading that its battle showed, in degrees.
        std::optional<double> lastAngle;
        /// A ship that fires in bursts: the seconds until its next shot, and the shots left in the burst.
        double fireIn = 0;
        int shotsLeft = 0;
        /// Its shots and hits while they fly and play.
        std::shared_ptr<EffectSet> effects = std::make_shared<EffectSet>();
    };

    Look look = Look::Fleet;
    /// One model, for a scout or a gatherer.
    PooledPart ship;
    /// The rows' parent, made for this line.
    Ref<Node> fleet;
    /// What a finger taps to ask for the march: on the rows' parent, or on the lone ship.
    Ref<Node> tapArea;
    std::list<Model> models;
    int rows = 0;
    std::array<int, mapConfig::kLineKinds> tpFlagA{};
    Vec2 targetrPosition;
    Vec2 ownPosition;
    Vec2 endPos;
    double distance = 0;
    double lineAngle = 0;
    /// Seconds elapsed, which the wire gives whole. Between two settings they follow the clock, as the march's
    /// countdown does, and not the frames, which a stall or a busy phone shortens.
    double elapsed = 0;
    /// Where `elapsed` was last set, and when by the clock.
    double elapsedAtSync = 0;
    Seconds syncedAt{};
    int gotoFlag = 1;
    bool battleFlag = false;
    int nPos3 = 0;
    bool needBattle = false;
    bool firstBattle = false;
    bool canTouch = true;
    std::optional<proto::BtResutInfo> resultFlag;
    std::optional<int> otherGotoFlag;
    /// The battle at its target, from its set-up until the line goes.
    std::shared_ptr<LineBattle> battle;

    /// Sets the seconds elapsed, from which the clock runs on.
    void setElapsed(double seconds);
    /// Takes the seconds elapsed from the clock, up to the march's whole time.
    void followClock();

    void release() override;
};

/// March lines and their fleets, which fly along them every frame.
class LineDrawer final : public KindDrawer<proto::RMap_Line> {
public:
    explicit LineDrawer(mapObjectLayer& objects);
    ~LineDrawer() override;

    bool admits(int key, const Received<proto::RMap_Line>& received) override;
    std::unique_ptr<Drawn<proto::RMap_Line>> add(int key, Received<proto::RMap_Line>& received) override;

    /// Moves every fleet to where the clock puts it on its line.
    void updateMoveline();
    void delLine(int id);
    /// Whether a drawn line heads out for the tile; and whether one of the player's own does.
    bool isHaveMoveToLine(int tileId) const;
    bool isHaveSelfLine(int tileId) const;
    /// The fleet's point for its line's elapsed time.
    static Vec2 computeNowPos(const LineEntry& entry, double fadeOut);
    /// Where the fleet's ship is now, in the object layer.
    static Vec2 shipPosition(const LineEntry& entry);
    /// The drawn line that a fleet menu follows, or null.
    const LineEntry* followedEntry() const;
    /// The line that a fleet menu follows, or none.
    std::function<std::optional<int>()> followed;
    /// The arrival battle (`MapBattle`): it takes the fleet at its target and hands it back as a march home.
    std::function<void(LineEntry&, double elapsed)> updateBattle;
    /// A line has just been drawn.
    std::function<void(int lineId)> onDrawn;

private:
    void buildFleet(LineEntry& entry, int heading);
    void addTapArea(LineEntry& entry, Node& ship);
    void fleetOpacity(LineEntry& entry, double opacity);
    void rowOpacities(LineEntry& entry);

    mapObjectLayer& _objects;
    double _flow = 0;
    std::vector<int> _ending;
};

} // namespace worldMap
} // namespace brim
