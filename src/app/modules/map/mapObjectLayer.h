#pragma once

#include <functional>
#include <set>

#include "app/modules/map/MapComponent.h"
#include "app/modules/map/MapEntry.h"

namespace brim::worldMap {

/// The action on a battle target's sprite that is its next fire step.
inline constexpr int kTargetFireTag = 9527;

/// What draws one kind of object.
template <class Record>
class KindDrawer {
public:
    virtual ~KindDrawer() = default;
    /// Whether a received record may be drawn yet.
    virtual bool admits(int, const Received<Record>&) { return true; }
    /// Draws it, writes its hit-test entries and answers what it drew. Sets the record's `posLocal`.
    virtual std::unique_ptr<Drawn<Record>> add(int key, Received<Record>& received) = 0;
    /// The entry holds the newer record.
    virtual void update(Drawn<Record>&) {}

protected:
    /// An entry for the record, already known by its key and serial, so that the steps that its drawing times can
    /// tell it from a later one under the key.
    template <class Entry>
    static std::unique_ptr<Entry> newEntry(int key, const Received<Record>& received) {
        auto entry = std::make_unique<Entry>();
        entry->key = key;
        entry->serial = received.serial;
        entry->coord = utils::getPos(key);
        return entry;
    }
};

/// A kind's received records (the New table), its drawn ones (the Now table) and the adds that wait.
template <class Record>
struct KindTable {
    explicit KindTable(MapKind kind) : kind(kind) {}

    const MapKind kind;
    std::map<int, Received<Record>> received;
    std::map<int, std::unique_ptr<Drawn<Record>>> drawn;
    std::set<int> queued;
    KindDrawer<Record>* drawer = nullptr;

    Drawn<Record>* find(int key) const {
        const auto found = drawn.find(key);
        return found != drawn.end() ? found->second.get() : nullptr;
    }
};

/// The object layer's tree, from back to front.
struct ObjectLayers {
    explicit ObjectLayers(Node& root);

    Node& root;
    Node& warpBack;
    Node& tips;
    Node& resources;
    Node& monsters;
    Node& animated;
    Node& levels;
    Node& labels;
    Node& nations;
    Node& badges;
    Node& lines;
    Node& lineReference;
    Node& fleets;
    Node& occupants;
    Node& minerCounts;
    Node& battle;
    Node& kingdom;
    Node& placement;
};

/// The store of what the server says stands on the map, and the diff that draws it (see docs/world-map.md). Others
/// change it only through its messages and these operations.
class mapObjectLayer final : public MapComponent {
public:
    explicit mapObjectLayer(WorldMap& map);
    ~mapObjectLayer() override;

    void enter() override;
    void exit() override;

    ObjectLayers layers;
    HitGrid grid;
    KindTable<proto::RMap_Res> resources{MapKind::Res};
    KindTable<proto::RMap_Ship> bases{MapKind::MainCity};
    KindTable<proto::RMap_Monster> monsters{MapKind::Monster};
    KindTable<proto::RMap_Line> lines{MapKind::MoveLine};
    KindTable<proto::RMap_Obj> others{MapKind::OtherObject};

    /// The last answer was of another kingdom, and its alliances.
    bool isOtherKing() const { return _isOtherKing; }
    const proto::OtherAlianceInfo* otherAlliance(int id) const;
    /// Those of the kingdom on the map, when it is not the player's own.
    std::vector<proto::OtherAlianceInfo> otherAlliances() const;

    /// Opens this tile's menu as soon as something stands on it.
    void setClickPos(std::optional<Tile> tile);
    std::optional<Tile> clickPos() const { return _clickPos; }
    /// A record that a search found, taken as an answer would bring it. One that is here already keeps what it shows.
    void receiveFound(const proto::RMap_Res& point) { receiveFound(resources, point); }
    void receiveFound(const proto::RMap_Monster& alien) { receiveFound(monsters, alien); }
    /// Some table changed; the next frame runs the diff.
    void setRefresh() { _refreshFlag = true; }

    void refreshMap();
    /// Brings the names, plates and bars to the present zoom.
    void rescaleLabels();
    /// Forgets the received objects outside the area, and the lines that miss it.
    void updateObject(const Rect& kept);
    void requestResourceMapByPos(Tile tile) const;
    /// What the guide puts on the map without the server: a march, centred on with `centre`, and a monster.
    void addTempLine(const proto::RMap_Line& line, bool centre);
    void addTempMonster(const proto::RMap_Monster& monster);
    /// Empties every table at once, before another kingdom is shown.
    void clearMap();

    /// The server or an event monster's clock removes a drawn monster, or an other object after it has blown up.
    /// On a tile with a base instead, one fleet's battle against the base ends.
    void delMonster(int tileId);
    void delOtherObject(int tileId);
    /// What a fleet fights at a tile, as it stands now: the monster there, else the base.
    MapEntry* battleTarget(int tileId) const;
    /// One fleet's battle against the target ends; once none is left, so do the effects that they shared on it.
    void monsterBattleOver(int tileId);
    /// Takes a drawn object off, with its nodes and the hit-test entries that name it.
    template <class Record>
    void remove(KindTable<Record>& table, int key);

    /// Where the map's own base is, as the camera says; and the centre, where adds begin.
    Vec2 centre;
    /// The tile menu and the march lines, which come later: each does nothing until it is given. `popMenu` hears
    /// whether the touch that made the tap closed a menu, and then opens none on an empty tile.
    std::function<void(Tile, bool closing)> popMenu;
    std::function<bool()> isMenuOpen;
    std::function<void()> closeMenu;
    std::function<void()> closeMenuTmp;
    std::function<void()> updateMoveline;
    std::function<void(int)> delLine;
    std::function<bool(const Drawn<proto::RMap_Line>&, const Rect&)> lineMisses;
    std::function<void(int)> updateRes;
    /// A drawn line has its battle's result.
    std::function<void(int lineId)> lineResult;
    /// The fleet menu that follows a march goes where its fleet is.
    std::function<void(Vec2)> followMenu;
    /// The boxes of the open menu's plates, its name and its coordinates, in the layers' points, and the tile that it
    /// is open on; none while no menu is open. The names under the plates give way to them.
    std::function<std::optional<int>(std::vector<Rect>& plates)> menuPlates;
    /// A menu opened, moved over the map or closed: the names are laid out again.
    void menuMoved() { _namesDirty = true; }
    /// Each frame, with the view: the names are laid out again as the view comes to rest, and as the controls at the
    /// foot of the display's sides come or go, so that none shows half under them.
    void watchView(Vec2 position, double scale);
    /// What the drawers of bases, other objects and resource points add to the store's roads.
    std::function<void(int)> warpOut;
    std::function<void(int)> blowUp;
    std::function<void(int troopId)> onTroopChanged;
    uint64_t nextSerial() { return ++_serial; }
    WorldMap& world() const { return map; }
    /// The viewer, for relations and names.
    static Viewer viewer();
    /// A warped-in base's picture or name comes down onto its place and fades in; nothing without a node.
    static void cityAppear(Node* node, Vec2 place, int tag);

private:
    /// What the listeners hear: the server's answers and pushes, and a troop's new state.
    void onStatus(const proto::SCLoadRMapResp& answer);
    void onStatus(const proto::SCRMapDelete& message);
    void onStatus(const proto::SCRMapResDetailResp& answer);
    void onStatus(const proto::SCMoveCityResp& answer);
    void onStatus(const proto::SCPushBatRelt& push);
    void onStatus(int troopId);

    template <class Record>
    void store(KindTable<Record>& table, std::vector<Record>& records, auto key, int dataType);
    template <class Record>
    void receiveFound(KindTable<Record>& table, const Record& record) {
        table.received.try_emplace(record.nPos, Received<Record>{.data = record, .serial = nextSerial()});
        setRefresh();
    }
    template <class Record>
    void compareArray(KindTable<Record>& table);
    /// The drawn object takes its newer record and is redrawn in place.
    template <class Record>
    void updateDataArray(KindTable<Record>& table, int key);
    /// Draws the waiting object of the kind nearest the view's centre; false when none waits.
    template <class Record>
    bool addDataArray(KindTable<Record>& table);
    template <class Record>
    void forget(KindTable<Record>& table, int key);
    template <class Record>
    void clearKind(KindTable<Record>& table);
    void addNext();
    void waitForClickPos();
    /// Lets the lesser names of a crowded view give way to the others and to the large pictures.
    void thinNames();
    template <class Record>
    void collectNames(const KindTable<Record>& table);

    bool _refreshFlag = false;
    bool _isOtherKing = false;
    std::map<int, proto::OtherAlianceInfo> _otherServerUnionList;
    std::optional<Tile> _clickPos;
    uint64_t _serial = 0;
    /// A diff's lists, kept from one to the next.
    ReceivedStates _states;
    std::vector<int> _drawnKeys;
    DiffPlan _plan;
    /// Something was drawn, redrawn or taken off, or the zoom changed: the names are laid out again.
    bool _namesDirty = false;
    std::vector<NameBox> _names;
    std::vector<PictureBox> _pictures;
    std::vector<Rect> _plates;
    /// The view last seen, whether it moved since the names were laid out, and the controls then shown.
    Vec2 _viewPosition;
    double _viewScale = 0;
    bool _isViewMoving = false;
    unsigned _controlsShown = 0;
};

} // namespace brim::worldMap
