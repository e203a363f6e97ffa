/*
 * Keeps one row on screen for each of the player's fleets, fed by the records in nTroopdata and by
 * three events that report a fleet added, removed or changed. _slots decides which widget a troop
 * holds and in what order rows stand, and _entries is indexed by that widget number. So whenever
 * place() reports a widget as made, cloneWidget() has to run before the entry is read. Text, icons
 * and buttons are redrawn when a state changes, while the countdown and clock are redrawn by a
 * callback that runs on every frame.
 */
#include "app/modules/map/TroopList.h"

#include <cmath>

#include "app/config/mapConfig.h"
#include "app/config/text.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/troopPosition.h"
#include "app/modules/map/WorldMap.h"
#include "app/net/NetworkManager.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/battle.h"
#include "app/routes/player.h"
#include "app/ui/WidgetsOf.h"
#include "app/util/times.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/scene/RadialProgress.h"
#include "platform/tilemap/TiledMap.h"
#include "platform/widget/Button.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "protocol/march.h"

namespace brim::worldMap {
namespace {

using namespace ProtocolConst;

constexpr std::string_view kClockFrame = "wm_map_jdt01c.png";
/// The clock's centre inside the disc.
constexpr Vec2 kClockCentre{33, 33};

// In these states a tap goes straight to the target tile; in the others the fleet's own point has
// to be worked out.
bool standsAtTarget(int state) {
    return state == TROOP_STATE_MINE || state == TROOP_STATE_FIGHT || state == TROOP_STATE_GangGivenOver;
}

} // namespace

TroopList::TroopList(WorldMap& map)
    : MapComponent(map), _panel(map.hud.get("Panel_progress")), _template(map.hud.get<Button>("Panel_progress_bar")) {
    // The template itself is never a row. It stays hidden, and each clone is made visible on its
    // own.
    _template.setVisible(false);
    initTroop();
    _panel.everyFrame(bind([this](Seconds) { updateTroopUITime(); }));
}

void TroopList::enter() {
    visit.listen(event::ADD_TROOP, [this](const proto::Troop& troop) { addTroop(troop); });
    visit.listen(event::DEL_TROOP, [this](int troopId) { delTroop(troopId); });
    visit.listen(event::UPDATE_TROOP_STATE, [this](int troopId) { updateTroop(troopId); });
    // The constructor read the records before anything was listening, so what changed in between
    // is caught up here, once the listeners stand.
    syncTroops();
}

void TroopList::show() {
    syncTroops();
}

Button& TroopList::cloneWidget() {
    // The new row's number is the size before the push, which matches the widget number that
    // _slots has just handed out. Entries are never erased, so the number stays valid for the
    // click handlers below.
    const size_t index = _entries.size();
    Button& row = _panel.addChild(cloneOf(_template));
    row.setName(fmt::format("Panel_troop{}", index + 1));
    row.setVisible(true);
    Node& disc = row.get("Image_bg");
    auto& clock = disc.addChild(make<RadialProgress>(kClockFrame));
    clock.setName("Clock");
    clock.setPosition(kClockCentre);
    clock.setPercent(0);

    // The handlers keep the widget's number, not a troop id, because a row is reused for other
    // troops. The id is looked up at the moment of the tap.
    row.setOnClick(bind([this, index] { onTapRow(index); }));
    row.get<Widget>("Button_back").setOnClick(bind([this, index] { recall(index); }));
    row.get<Widget>("Button_acc").setOnClick(bind([this, index] { speedUp(index); }));
    _entries.push_back({.widget = &row});
    return row;
}

void TroopList::initTroop() {
    for (const auto& [id, troop] : playerinfoMgr().nTroopdata) {
        const TroopSlots::Placed placed = _slots.place(id);
        if (placed.isMade)
            cloneWidget();
        Entry& entry = _entries[placed.widget];
        updateTroopUIState(entry, troop.nState, troop.nTargetPos);
        // The times show with the first whole second that the record flags.
    }
    updateTroopUIPosition();
}

// A troop that already has a row only gets its state redrawn and its time marked due. Showing the
// row, the new layout and the request for its line are for a new troop alone.
void TroopList::addTroop(const proto::Troop& troop) {
    const TroopSlots::Placed placed = _slots.place(troop.nID);
    if (placed.isMade)
        cloneWidget();
    Entry& entry = _entries[placed.widget];
    entry.isTimeDue = true;
    updateTroopUIState(entry, troop.nState, troop.nTargetPos);
    if (!placed.isNew)
        return;
    entry.widget->setVisible(true);
    updateTroopUIPosition();
    // The map opens the new march's menu on its ship once its line is drawn.
    networkManager().send2Socket(proto::CSLineDetailReq{.nLnID = -1, .nTpID = troop.nID});
}

// The widget is hidden but kept for a later troop. An id without a row is ignored.
void TroopList::delTroop(int troopId) {
    const std::optional<size_t> widget = _slots.remove(troopId);
    if (!widget)
        return;
    _entries[*widget].widget->setVisible(false);
    _entries[*widget].isTimeDue = false;
    updateTroopUIPosition();
}

void TroopList::updateTroop(int troopId) {
    const std::optional<size_t> widget = _slots.widgetOf(troopId);
    const OwnTroop* troop = playerinfoMgr().findTroop(troopId);
    if (!widget || !troop)
        return;
    Entry& entry = _entries[*widget];
    updateTroopUIState(entry, troop->nState, troop->nTargetPos);
    // A new leg restarts the clock at once.
    entry.isTimeDue = true;
}

void TroopList::syncTroops() {
    const auto& troops = playerinfoMgr().nTroopdata;
    // The ids are collected first because delTroop() changes _slots, whose rows this loop is
    // walking.
    std::vector<int> gone;
    for (const auto& row : _slots.rows())
        if (row.troopId && !troops.contains(*row.troopId))
            gone.push_back(*row.troopId);
    for (const int id : gone)
        delTroop(id);
    for (const auto& [id, troop] : troops) {
        const TroopSlots::Placed placed = _slots.place(id);
        if (placed.isMade)
            cloneWidget();
        Entry& entry = _entries[placed.widget];
        entry.widget->setVisible(true);
        entry.isTimeDue = true;
        // A row whose state is already drawn keeps its text and icons; a new placement is always
        // drawn, since a reused widget still shows its former troop.
        if (placed.isNew || entry.state != troop.nState)
            updateTroopUIState(entry, troop.nState, troop.nTargetPos);
    }
    updateTroopUIPosition();
}

// A resource entry without a picture counts as a wormhole. While the grid has no entry for the
// tile the answer is false, so it can change once the objects arrive.
bool TroopList::isWormhole(int tileId) const {
    const HitEntry* hit = map.objects.grid.find(tileId);
    return hit && hit->resType == MapKind::Res && !hit->resPng;
}

void TroopList::updateTroopUIState(Entry& entry, int state, int targetPos) {
    // Set before troopLook(), which picks the look from it, and kept so that updateTroopUITime()
    // can notice when the answer changes.
    entry.isAtWormhole = state == TROOP_STATE_MINE && isWormhole(targetPos);
    const TroopLook look = troopLook(state, entry.isAtWormhole);
    WidgetsOf row(*entry.widget);
    const Tile target = utils::getPos(targetPos);
    // A look without text clears the label, so that a reused row doesn't keep old words. One with
    // a target has the tile's coordinates put into its text.
    row.setText("Text_action", look.text.empty() ? std::string()
                               : look.hasTarget  ? getText(look.text, target.x, target.y)
                                                 : getText(look.text));
    row.setShown("Button_back", look.recall);
    row.setShown("Button_acc", look.speedUp);
    row.setShown("action_gathering_icon", look.icon == TroopLook::Icon::gathering);
    row.setShown("action_moving_icon", look.icon == TroopLook::Icon::moving);
    row.setShown("action_rally_icon", look.icon == TroopLook::Icon::rally);
    entry.state = state;
}

void TroopList::updateTroopUIPosition() {
    // The column stands the shown rows one under another, `troopBarOffset` apart, in the order of their z.
    int order = 1;
    // Visibility is set for every row before the layout runs, and the z numbers count up from 1 in
    // the order of the slots, hidden rows included.
    for (const auto& row : _slots.rows()) {
        Button& widget = *_entries[row.widget].widget;
        widget.setZ(order++);
        widget.setVisible(row.troopId.has_value());
    }
    doLayout(_panel);
}

void TroopList::updateTroopUITime() {
    for (const auto& row : _slots.rows()) {
        if (!row.troopId)
            continue;
        Entry& entry = _entries[row.widget];
        OwnTroop* troop = playerinfoMgr().findTroop(*row.troopId);
        // Nearly every frame stops here. A row is redrawn only when the troop's record is flagged
        // or the entry is due, and both marks are cleared once it is drawn.
        if (!troop || !(troop->updateFlag || entry.isTimeDue))
            continue;
        // The wormhole may be drawn after the row: the text follows with the next second.
        if (troop->nState == TROOP_STATE_MINE && entry.isAtWormhole != isWormhole(troop->nTargetPos))
            updateTroopUIState(entry, troop->nState, troop->nTargetPos);
        // Rounded up, so 4.2 seconds left shows as 5 and zero appears only when the time has run
        // out. A negative rest counts as 0.
        WidgetsOf(*entry.widget).setText("text_count", utils::durationText(std::ceil(std::max(troop->leftTime, 0.0))));
        entry.widget->get<RadialProgress>("Clock").setPercent(clockPercent(troop->leftTime, troop->nAllTime));
        troop->updateFlag = false;
        entry.isTimeDue = false;
    }
}

// A widget's number is not its place in the column, so the rows are searched. An empty row and an
// unknown number both give nothing.
std::optional<int> TroopList::troopOf(size_t widget) const {
    for (const auto& row : _slots.rows())
        if (row.widget == widget)
            return row.troopId;
    return std::nullopt;
}

void TroopList::onTapRow(size_t widget) {
    const std::optional<int> id = troopOf(widget);
    const OwnTroop* troop = id ? playerinfoMgr().findTroop(*id) : nullptr;
    if (!troop)
        return;
    const Tile target = utils::getPos(troop->nTargetPos);
    if (standsAtTarget(troop->nState)) {
        // A gatherer's point opens its menu as soon as its data is there.
        map.camera.gotoTile(target, troop->nState == TROOP_STATE_MINE);
        return;
    }
    // The fleet is between places, so its line is asked for by troop id, with -1 as the line id,
    // just as for a newly added troop.
    networkManager().send2Socket(proto::CSLineDetailReq{.nLnID = -1, .nTpID = troop->nID});
    const double zoom = map.camera.scale();
    const MapProjection projection{.getPositionAt = [](Tile tile) { return tileToPosition(tile); },
                                   .screenCenter = screenSize().center(),
                                   .mapScale = zoom};
    const Vec2 point = getTroopPostion(*troop, projection).point;
    // Any running movement of the map is stopped first, or it would go on to overwrite the
    // position set next.
    map.kingdom.stopAllActions();
    // Puts the fleet's map point at the middle of the screen. With the middle at (480, 320), zoom
    // 0.5 and the point at (2000, 1000), the map goes to (-520, -180), and -520 + 2000 * 0.5 is
    // 480 again.
    map.kingdom.setPosition(screenSize().center() - point * zoom);
}

void TroopList::recall(size_t widget) const {
    const std::optional<int> id = troopOf(widget);
    if (!id)
        return;
    // Cancelling only closes the box.
    UIMgr().showMessageBox(getText(mapConfig::ResReturnStr), unowned([troopId = *id] {
                               networkManager().send2Socket(proto::CSTroopCallBackReq{.nType = 0, .nID = troopId});
                           }),
                           unowned([] {}));
}

void TroopList::speedUp(size_t widget) const {
    if (const std::optional<int> id = troopOf(widget))
        UIMgr().pushView(route::BattleSpeedUpLayer{.troopId = *id});
}

// The widgets are lent, not owned: they remain children of the panel, and a row may later pass to
// another troop.
std::vector<TroopList::Shown> TroopList::shownRows() const {
    std::vector<Shown> shown;
    for (const auto& row : _slots.rows())
        if (row.troopId)
            shown.push_back({*row.troopId, _entries[row.widget].widget});
    return shown;
}

} // namespace brim::worldMap
