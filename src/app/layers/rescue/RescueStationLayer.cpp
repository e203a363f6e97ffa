/*
 * Shows the rescue missions held in the player data as cards and sends the player's choices to the
 * server; it changes no mission itself. Two events bring the results back: REFRESH_RESCUE_ALL
 * deals all cards anew, while REFRESH_RESCUE updates those on show and drops the finished ones. A
 * card is tied to its mission by position and looks it up again at each use. A timer follows the
 * station's one countdown and copies it into the running mission's card, from where the offer to
 * finish takes its id and time.
 */
#include "app/config/buildingIds.h"
#include "app/config/ui/buildings.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/buildings.h"
#include "app/routes/city.h"
#include "app/routes/common.h"
#include "app/routes/core.h"
#include "app/rules/prices.h"
#include "app/rules/rescue.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/widget/ScrollView.h"
#include "protocol/city.h"
#include "tables/rescuemission_rescuemission.h"

namespace brim {
namespace {

using proto::RescuemissionItem;

const proto::RescuemissionInfo& rescue() {
    return playerDataMgr().getRescueList();
}

// Gives the first mission at this position, or null. The pointer leads into the player data's own
// list, so use it at once and keep the position, not the pointer, for later.
const RescuemissionItem* findMission(int pos) {
    const auto& missions = rescue().vRescure;
    const auto found = std::ranges::find(missions, pos, &RescuemissionItem::nPos);
    return found != missions.end() ? &*found : nullptr;
}

/// The running mission's time, which is the station's countdown; null while none runs.
std::shared_ptr<Countdown> stationCountdown() {
    return playerDataMgr().getBuildingCDByType(buildingSlot::kTeleportStation);
}

/// Points down, and up while the description shows.
void flipArrow(Node& arrow, bool isOpen) {
    // Ends a turn still under way, so that two quick taps don't leave two rotations working on the
    // same arrow.
    arrow.stopAllActions();
    arrow.runAction(act::rotateTo(0.1s, isOpen ? 270 : 90));
}

} // namespace

/// The teleport station's rescue missions: start one, finish it for credits, collect its rewards, or draw a new list.
class RescueStationLayer final : public BasicLayer {
public:
    void open(const route::RescueStationLayer&) {
        initFullUI("ui/Layer/city_build_teleport_station");
        setText("Text_refreshPrice", utils::thousands(rules::rescueRefreshPrice()));
        onTap("Button_refresh", [this] { drawNewList(); });
        listen(event::REFRESH_RESCUE, [this] { refresh(); });
        // refresh has to follow build, which draws just the fixed parts of a card; the buttons,
        // times and order in the list come from refresh.
        listen(event::REFRESH_RESCUE_ALL, [this] {
            build();
            refresh();
        });
        every(1s, [this] { tick(); });
        build();
        refresh();
    }

private:
    /// A mission's card, which keeps what it last read of the station's countdown.
    struct Cell {
        // The key that ties the card to its mission, and the value that its button callbacks
        // carry.
        int pos = 0;
        Handle<Node> node;
        // Stays 0 until a running mission's countdown has been read; offerFinish does nothing
        // while it is 0.
        int cdID = 0;
        double secondsLeft = 0;
    };

    Node& list() const { return get<ScrollView>("List_missions").inner(); }

    /// Drops everything on show and deals a card for each mission, as they come in.
    void build() {
        // The nodes leave the list before the cells are cleared, because the cells hold the
        // handles that lead to them.
        for (Cell& cell : _cells)
            if (cell.node)
                cell.node->removeFromParent();
        _cells.clear();
        if (_description)
            _description->removeFromParent();
        // Reset directly, without closeDescription: the card whose arrow would turn back is
        // already gone.
        _openPos = 0;

        for (const RescuemissionItem* mission : rules::rescueOrder(rescue().vRescure)) {
            Node& node = list().addChild(loadLayout("ui/Node/city_teleport_mission"));
            _cells.push_back({.pos = mission->nPos, .node = Handle<Node>(node)});
            // The callbacks capture the position by value. A reference to the cell would not do,
            // as _cells moves its elements when it grows or when refresh erases one.
            const int pos = mission->nPos;
            const WidgetsOf card(node);
            card.setOnTap("Button_start", bind([this, pos] { start(pos); }));
            card.setOnTap("Button_collect", bind([this, pos] { collect(pos); }));
            card.setOnTap("Button_finish", bind([this, pos] { offerFinish(pos); }));
            card.setOnTap("Button_arrow", bind([this, pos] { toggleDescription(pos); }));
            drawCard(node, *mission);
        }
        // One description node serves all the cards. It lives in the same list and is moved under
        // whichever card is open.
        _description = Handle<Node>(list().addChild(loadLayout("ui/Node/city_teleport_mission_info")));
        _description->setVisible(false);
        // Notes the countdown that the cards are about to be drawn with, so that the next tick
        // does not take it for a change.
        _seenCountdown = countdownId();
        playEntrance();
        audio().playSound("sound/common_shop_refresh_success.mp3");
    }

    /// What stays as long as the card does: its colour, title and rewards.
    static void drawCard(Node& node, const RescuemissionItem& mission) {
        const WidgetsOf card(node);
        const auto* row = table::rescuemission_rescuemission::find(mission.nId);
        // A mission without a table row still gets a card, in colour 1 and with an empty name.
        const int color = row ? row->missioncolor() : 1;
        card.setImage("Image_title", std::string(uiConfig::rescueTitleColor[color]));
        card.setImage("Image_ball", std::string(uiConfig::rescueBallColor[color]));
        card.setText("Text_name", row ? row->missionname() : "");
        const auto& rewards = mission.rewards.vRewards;
        // Goes over the tiles, not the rewards: with two rewards, tiles 1 and 2 are filled and any
        // further ones hidden, while rewards beyond the last tile are not drawn.
        for (size_t place = 0; place < rules::kRescueRewardsShown; ++place) {
            auto& tile = node.get<ItemTile>(fmt::format("Tile_reward{}", place + 1));
            tile.setVisible(place < rewards.size());
            if (place < rewards.size())
                tile.showGoods(rewards[place].nExlID, rewards[place].nCnt);
        }
    }

    /// Each card in turn grows to its height and fades in.
    void playEntrance() {
        // The first card starts without delay, the second after one rescueDelayTime, the third
        // after two.
        for (size_t order = 0; Cell & cell : _cells) {
            Node& node = *cell.node;
            // The entrance can be asked for again while the last one still plays, as when refresh
            // drops a card right after build; stopping it first keeps the two from overlapping.
            node.stopAllActions();
            node.setScaleY(0.01);
            node.setOpacity(0);
            node.runAction(act::sequence(
                act::delay(uiConfig::rescueDelayTime * static_cast<double>(order++)),
                act::spawn(act::scaleTo(uiConfig::rescueScaleToTime, 1.0), act::fadeIn(uiConfig::rescueScaleToTime))));
        }
    }

    // Brings the cards in line with the player data. Finished missions are dropped first, so that
    // the entrance and the arranging below deal with the remaining cards only.
    void refresh() {
        setText("Text_remaining", getText("RescueStationTips") + std::to_string(rescue().nEnableDoNums));

        const size_t before = _cells.size();
        // A card goes when its mission has left the list or is done. Its node is removed inside
        // the test, as the cell with the handle is erased right after.
        std::erase_if(_cells, [](Cell& cell) {
            const RescuemissionItem* mission = findMission(cell.pos);
            const bool isGone = !mission || mission->nState == rules::kRescueDone;
            if (isGone && cell.node)
                cell.node->removeFromParent();
            return isGone;
        });
        if (!findMission(_openPos))
            closeDescription();
        // Replays the entrance only if a card was dropped; a mere change of state leaves the cards
        // where they stand.
        if (_cells.size() != before)
            playEntrance();
        arrange();

        // The same test as in drawNewList, so the panel on show agrees with what the button does.
        const bool isFree = rescue().nFreeNums >= 1;
        setShown("Panel_free", isFree);
        setShown("Panel_credit", !isFree);
    }

    /// From the top, with the open description under its mission.
    void arrange() {
        // Cards take the even numbers and leave the odd ones for the description: with the second
        // of three cards open, the cards get 2, 4 and 6 and the description 5.
        int z = 0;
        for (Cell& cell : _cells) {
            cell.node->setZ(z += 2);
            if (cell.pos == _openPos)
                _description->setZ(z + 1);
            refreshCell(cell);
        }
    }

    // Sets what depends on the mission's state: a ready one offers its start and shows its full
    // duration, a running one offers to finish and shows the countdown, and one with rewards
    // waiting offers them and hides the time.
    void refreshCell(Cell& cell) {
        const RescuemissionItem* mission = findMission(cell.pos);
        if (!mission)
            return;
        const WidgetsOf card(*cell.node);
        const int state = mission->nState;
        const bool isRunning = state == rules::kRescueRunning;
        // The station has a single countdown, so while one mission runs the start buttons of the
        // ready ones are greyed and disabled.
        const bool isStationFree = !stationCountdown();
        card.setShown("Button_start", state == rules::kRescueReady);
        card.button("Button_start").setEnabled(isStationFree);
        card.button("Button_start").setGrey(!isStationFree);
        card.setShown("Button_collect", state == rules::kRescueRewardWaiting);
        card.setShown("Button_finish", isRunning);
        card.setShown("Panel_time", state != rules::kRescueRewardWaiting);
        if (isRunning)
            readCountdown(cell);
        else if (const auto* row = table::rescuemission_rescuemission::find(mission->nId))
            card.setText("Text_time", utils::durationText(row->missionduration()));
    }

    // Copies the station's countdown into the cell and shows it. Without a countdown the cell
    // keeps what it last read.
    void readCountdown(Cell& cell) {
        const auto countdown = stationCountdown();
        if (!countdown)
            return;
        cell.cdID = countdown->_id;
        cell.secondsLeft = countdown->nLeftTime;
        const WidgetsOf card(*cell.node);
        // Rounded up, so 12.3 seconds show as 13 and the text does not reach zero while time is
        // left. The price below is worked out from the unrounded time.
        card.setText("Text_time", utils::durationText(std::ceil(cell.secondsLeft)));
        card.setText("Text_price", utils::thousands(rules::creditsToFinish(cell.secondsLeft)));
    }

    void tick() {
        // A countdown that began, ended or was replaced touches every card, because all start
        // buttons depend on it. While the id stays the same, only running missions need their time
        // and price redrawn.
        if (countdownId() != _seenCountdown) {
            _seenCountdown = countdownId();
            for (Cell& cell : _cells)
                refreshCell(cell);
            return;
        }
        for (Cell& cell : _cells)
            if (const auto* mission = findMission(cell.pos); mission && mission->nState == rules::kRescueRunning)
                readCountdown(cell);
    }

    // The id of the station's countdown, with 0 for none, so that starting and ending both show up
    // as a change of number.
    static int countdownId() {
        const auto countdown = stationCountdown();
        return countdown ? countdown->_id : 0;
    }

    // The pointer leads into _cells and holds only until a card is added or erased.
    Cell* cellOf(int pos) {
        const auto found = std::ranges::find(_cells, pos, &Cell::pos);
        return found != _cells.end() ? &*found : nullptr;
    }

    void start(int pos) {
        const RescuemissionItem* mission = findMission(pos);
        if (!mission)
            return;
        // With no missions left to do, the player gets a message and the view stays open; no
        // request is sent.
        if (rescue().nEnableDoNums < 1) {
            UIMgr().toast(getText("rescueUseUpTips"), "hint_upgrade_disabl.png");
            audio().playSound("sound/city_buzzerror.wav");
            return;
        }
        // The request type tells the two uses of this message apart: 1 starts the mission, 2 in
        // collect takes its rewards.
        networkManager().send2Socket(proto::CSRescueReq{.nExcelId = mission->nId, .nPos = pos, .nReqType = 1});
        audio().playSound("sound/city_teleporting.wav");
        close();
    }

    // Leaves the view open, unlike start; the card goes once a refresh finds the mission done.
    void collect(int pos) {
        if (const RescuemissionItem* mission = findMission(pos))
            networkManager().send2Socket(proto::CSRescueReq{.nExcelId = mission->nId, .nPos = pos, .nReqType = 2});
    }

    void offerFinish(int pos) {
        const Cell* cell = cellOf(pos);
        if (!cell || cell->cdID == 0)
            return;
        // The callback gets copies of the id and the time rather than the cell, which may be
        // erased before the player confirms. The time sent is therefore the one at the offer: 12.3
        // seconds left go out as 13.
        const int cdID = cell->cdID;
        const double seconds = std::ceil(cell->secondsLeft);
        const auto finish = [cdID, seconds] {
            networkManager().send2Socket(
                proto::CSUseGoldspeedToolReq{.nCDID = cdID, .nLeftTime = static_cast<int>(seconds)});
            audio().playSound("sound/common_buyitem.wav");
        };
        UIMgr().pushView(route::BuyConfirmCommonView{.message = getText("rescueConfirmSpeedUpText"),
                                                     .caption = getText("rescueConfirmSpeedUpTipsText"),
                                                     .price = rules::creditsToFinish(cell->secondsLeft),
                                                     .callback = bind(finish),
                                                     .cdID = cdID});
    }

    void drawNewList() {
        const auto send = [] { networkManager().send2Socket(proto::CSRescueFlashReq{.nOk = 1}); };
        // A free draw is sent at once; otherwise the same request waits for the player to agree to
        // the price.
        if (rescue().nFreeNums >= 1)
            return send();
        UIMgr().pushView(route::BuyConfirmCommonView{.message = getText("rescueConfirmRefreshText"),
                                                     .caption = getText("rescueConfirmRefreshTipsText"),
                                                     .price = static_cast<double>(rules::rescueRefreshPrice()),
                                                     .callback = bind(send)});
    }

    void toggleDescription(int pos) {
        // Kept before closeDescription sets _openPos to 0. With mission 3 open, a tap on 3 just
        // closes it, while a tap on 5 turns the arrow of 3 back and opens 5.
        const int previous = _openPos;
        closeDescription();
        if (pos == previous)
            return arrange();
        const RescuemissionItem* mission = findMission(pos);
        const auto* row = mission ? table::rescuemission_rescuemission::find(mission->nId) : nullptr;
        if (!row)
            return;
        // Set before arrange, which uses it to find the card that the description goes under.
        _openPos = pos;
        WidgetsOf(*_description).setText("Text_description", row->missiondescription());
        _description->setVisible(true);
        flipArrow(cellOf(pos)->node->get("Image_arrow"), true);
        arrange();
    }

    // Can be called with nothing open or after the open card has been erased: without a cell no
    // arrow turns, and the description is hidden all the same.
    void closeDescription() {
        if (Cell* open = cellOf(_openPos))
            flipArrow(open->node->get("Image_arrow"), false);
        _openPos = 0;
        if (_description)
            _description->setVisible(false);
    }

    std::vector<Cell> _cells;
    Handle<Node> _description;
    /// The mission whose description is open, or 0.
    int _openPos = 0;
    // The countdown id that the cards were last drawn for, 0 for none; tick compares against it.
    int _seenCountdown = 0;
};
REGISTER_VIEW(RescueStationLayer);

} // namespace brim
