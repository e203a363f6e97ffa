/*
 * Keeps one card per building id in _cards and rewrites only what has changed. layoutBuildings
 * clones the missing cards and hands each to refreshCard, which ends with the fire and the price
 * colour; those two also run alone, when the alarms or the alliance's points change.
 * countDownRebuild runs every frame and switches the build button and the wait panel of unbuilt
 * cards. Tap handlers carry just the building id and look the building up afresh, and build goes
 * no further than checks and a jump to the map.
 */
#include "app/layers/territory/UnionTerritoryLayer.h"

#include <cmath>

#include "app/config/formatText.h"
#include "app/config/text.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/mapJump.h"
#include "app/routes/territory.h"
#include "app/rules/territory.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/components/TimeLeft.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/animation/Armature.h"
#include "platform/base/containers.h"
#include "tables/alliance_building_data.h"
#include "tables/alliance_building_index.h"

// The cards that build the alliance's castle and flags: their price, durability, place, fire and the wait before a
// building can be raised again.
namespace brim {
namespace {

using proto::GangBDItem;

constexpr std::string_view kFireMovement = "map_city_fall_effect";

std::string rankText(int rank) {
    return "R" + std::to_string(rank);
}

void colourText(Node& node, std::string_view color) {
    if (auto* text = dynamic_cast<Text*>(&node))
        text->setTextColor(themeColor(color));
}

} // namespace

// Cards are cloned once and kept, so a later call updates them without adding nodes or handlers.
// Visibility has to be settled before fit, because the height counts only visible children.
void UnionTerritoryLayer::layoutBuildings() {
    Node& grid = content(kBuildings);
    for (const auto& [id, item] : buildings().buildings()) {
        Card& card = _cards[id];
        if (!card.node) {
            card.node = &cloneOf(grid.get("Panel_building"));
            WidgetsOf widgets(*card.node);
            widgets.setOnTap("Button_build", bind([this, id] { build(id); }));
            widgets.setOnTap("Panel_coor", bind([this, id] { showOnMap(id); }));
            widgets.setOnTap("Button_condition", bind([this, id] { openDetail(id); }));
        }
        refreshCard(card, item);
    }
    fit(kBuildings);
}

// The card's fields remember what its widgets last showed, and most blocks compare before writing.
// card.id must be set before the calls at the end, since they look the building up by it.
void UnionTerritoryLayer::refreshCard(Card& card, const GangBDItem& item) {
    WidgetsOf widgets(*card.node);
    const proto::GangBDBasic& basic = item.stBasic;
    if (card.id != item.nExlID) {
        card.id = item.nExlID;
        const auto* kind = table::alliance_building_index::find(rules::buildingKind(card.id));
        widgets.setText("text_title", kind ? std::string(kind->name()) : std::string());
        if (kind)
            card.node->get<Armature>("Armature_building").play(kind->mapres_appearance(), Repeat::Loop);
        const auto* row = table::alliance_building_data::find(card.id);
        widgets.setText("score_num", std::to_string(row ? row->building_score() : 0));
    }
    // A position above 0 marks a building that stands on the map.
    const bool isBuilt = basic.nPos > 0;
    if (card.isBuilt != isBuilt) {
        card.isBuilt = isBuilt;
        for (const std::string_view name : {"text_lv", "Panel_def", "Panel_coor", "Button_condition"})
            widgets.setShown(name, isBuilt);
        widgets.setShown("Image_score", !isBuilt);
        widgets.setShown("Button_build", !isBuilt);
        widgets.setShown("Panel_cd", false);
        // Forgetting the last wait makes the next countDownRebuild treat it as new, so a wait
        // already running hides the build button shown just above.
        card.rebuildLeft.reset();
    }
    widgets.setShown("Panel_notavailable", !isBuilt && rules::cannotBeBuilt(basic.nState));
    // A rank too low to build sees the button greyed; its tap says which rank may.
    const auto* row = table::alliance_building_data::find(card.id);
    widgets.node("Button_build").setGrey(row && row->building_rank() > playerinfoMgr().basic().nGangRLevel);
    if (isBuilt) {
        if (card.current != basic.nCurDur || card.maximum != basic.nMaxDur) {
            card.current = basic.nCurDur;
            card.maximum = basic.nMaxDur;
            widgets.setText("text_def", getText("alliance_territory_18", utils::thousands(basic.nCurDur),
                                                utils::thousands(basic.nMaxDur)));
            widgets.bar("Bar_def").setFraction(rules::durabilityFraction(basic.nCurDur, basic.nMaxDur));
        }
        if (card.pos != basic.nPos) {
            card.pos = basic.nPos;
            const Tile tile = tileOf(basic.nPos);
            widgets.setText("Text_location", formatText("X: %03d Y: %03d", tile.x, tile.y));
            widgets.setText("text_lv",
                            getText("mapCityMenuArrayText_1") + formatText(". %d", rules::buildingLevel(card.id)));
        }
    }
    // Clearing the remembered state makes colourPrice set the colour again even if the points
    // haven't moved.
    card.isShort.reset();
    refreshCardFire(card);
    colourPrice(card);
}

void UnionTerritoryLayer::refreshCardFire(Card& card) {
    const GangBDItem* item = findValue(buildings().buildings(), card.id);
    // Alarms are keyed by map position, so a building has to stand somewhere before it can match
    // one.
    const bool isBurning = item && item->stBasic.nPos > 0 && buildings().alarms().contains(item->stBasic.nPos);
    // Without this return each refresh would start the looping animation over.
    if (card.isBurning == isBurning)
        return;
    card.isBurning = isBurning;
    auto& fire = card.node->get<Armature>("Armature_fire");
    fire.setVisible(isBurning);
    if (isBurning)
        fire.play(kFireMovement, Repeat::Loop);
}

void UnionTerritoryLayer::refreshCardFires() {
    for (auto& [id, card] : _cards)
        refreshCardFire(card);
}

void UnionTerritoryLayer::colourPrice(Card& card) {
    const auto* row = table::alliance_building_data::find(card.id);
    // The comparison is strict: with 500 points a price of 500 is affordable and 501 is short.
    // Until the first tick stores _shownPoints, the alliance's current points are used. A building
    // without a table row is not short.
    const bool isShort = row && row->building_score() > _shownPoints.value_or(alliancePoints());
    if (card.isShort == isShort)
        return;
    card.isShort = isShort;
    colourText(card.node->get("Image_score").get("score_num"), isShort ? "short" : "amount");
}

void UnionTerritoryLayer::countDownRebuild(Card& card) {
    const GangBDItem* item = findValue(buildings().buildings(), card.id);
    if (!item || item->stBasic.nPos > 0)
        return;
    // Rounding up keeps the wait on screen until it is over: 12.3 seconds left show as 13, 0.2 as
    // 1, and a time already past gives 0.
    const int left = std::max(0, static_cast<int>(std::ceil(item->stBasic.nWFBTime - gameTime())));
    if (card.rebuildLeft == left)
        return;
    // Read before rebuildLeft is overwritten. The panels are switched only when a wait begins;
    // later seconds change just the text.
    const bool wasWaiting = card.rebuildLeft.value_or(0) > 0;
    card.rebuildLeft = left;
    WidgetsOf widgets(*card.node);
    card.node->get<TimeLeft>("text_cd").show(left > 0 ? std::optional<double>(left) : std::nullopt);
    if (left > 0 && !wasWaiting) {
        widgets.setShown("Panel_cd", true);
        widgets.setShown("Button_build", false);
        widgets.setShown("Panel_notavailable", false);
    } else if (left == 0) {
        // The next frame finds 0 already stored and returns early, so this runs once as a wait
        // ends, or on the first pass when there is none.
        widgets.setShown("Panel_cd", false);
        widgets.setShown("Button_build", true);
    }
}

// Points are checked before rank, so a player lacking both is told about the points. An id without
// a table row does nothing.
void UnionTerritoryLayer::build(int id) {
    const auto* row = table::alliance_building_data::find(id);
    if (!row)
        return;
    if (_shownPoints.value_or(alliancePoints()) < row->building_score())
        return UIMgr().toast(getText("notHaveEnoughHonorP"));
    const int rank = playerinfoMgr().basic().nGangRLevel;
    if (row->building_rank() > rank)
        return UIMgr().toast(
            getText("alliancebuilding_rankrequire_buildBaolei", rankText(rank), rankText(row->building_rank())));
    const auto& player = playerinfoMgr();
    utils::gotoResMapPos(Tile{player.maincityPosx, player.maincityPosy}, rules::buildingKind(id));
}

void UnionTerritoryLayer::showOnMap(int id) {
    if (const GangBDItem* item = findValue(buildings().buildings(), id); item && item->stBasic.nPos > 0)
        utils::gotoResMapPos(tileOf(item->stBasic.nPos));
}

void UnionTerritoryLayer::openDetail(int id) {
    if (const GangBDItem* item = findValue(buildings().buildings(), id))
        UIMgr().pushView(route::AllianceBuildingInfoView{.buildingId = id, .pos = item->stBasic.nPos});
}

} // namespace brim
