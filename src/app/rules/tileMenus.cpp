/*
 * Picks the menu for a tapped tile in two stages. layoutFor goes by the tile's kind and hands the
 * kinds with several cases to a helper each, which goes by the player's relation to the tile;
 * chooseMenu then copies the layout's buttons and may add the king's own. buttonSlots and
 * superMineRefusal stand apart from that path and work from their arguments alone. A null layout
 * travels through unchanged and means that the tile has no menu.
 */
#include "app/rules/tileMenus.h"

#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

using namespace mapConfig;

const TileMenu* pointMenu(const TileFacts& facts) {
    if (facts.isOtherKingdom)
        return &popUIResOtherKDisplay;
    switch (facts.holder) {
    case 1:
        return facts.isSuperMine ? &popUIResSUperMineAttackDisplay : &popUIResOtherDisplay;
    case 2:
        return facts.isSuperMine ? &popUIResSUperMineDisplay : &popUIUnionOtherDisplay;
    case 3:
        return facts.isSuperMine ? &popUISuperMineResBackDisplay : &popUIResBackDisplay;
    // Takes holder 0 and unexpected values alike. A super mine held by the alliance gets the same
    // layout as one held by nobody.
    default:
        return facts.isSuperMine ? &popUIResSUperMineDisplay : &popUIResDisplay;
    }
}

const TileMenu* throneMenu(const TileFacts& facts) {
    using namespace ProtocolConst;
    if (facts.isOtherKingdom)
        return nullptr;
    switch (facts.throneState) {
    case THRONEWAR_BUILDINGSTATE_CANNOT:
        // Only in this state do the throne and its turrets differ; in the states below they share
        // their layouts.
        return facts.kind == TileKind::Throne ? &popUIThroneCanNot : &popUICannon;
    case THRONEWAR_BUILDINGSTATE_NULL:
        return &popUIThroneNull;
    case THRONEWAR_BUILDINGSTATE_TAKE:
        // The alliance is tested before the troop, so hasOwnTroop has no effect while another
        // alliance holds the building.
        if (!facts.isOwnAlliance)
            return &popUIThroneOtherUnionTaked;
        return facts.hasOwnTroop ? &popUIThroneMeTaked : &popUIThroneMyUnionTaked;
    default:
        return nullptr;
    }
}

const TileMenu* baseMenu(const TileFacts& facts) {
    if (facts.isOtherKingdom)
        return &popUIMCOtherKDDisplay;
    if (facts.isOwnBase)
        return &popUIMyCityDisplay;
    // Own base comes first because a player's own base may also count as his alliance's, and would
    // then open the ally's menu.
    if (facts.isOwnAlliance)
        return &popUIMCMYUnionDisplay;
    return facts.hasAlliance ? &popUIMCDisplay : &popUIMCNoUnionDisplay;
}

const TileMenu* fleetMenu(const TileFacts& facts) {
    using namespace ProtocolConst;
    if (facts.isOtherKingdom)
        return &popUITroopOtherKDisplay;
    if (facts.moveState == TROOP_STATE_MOVE)
        return facts.isScout ? &popUITroopDectGoDisplay : &popUITroopGoDisplay;
    if (facts.moveState == TROOP_STATE_BACK)
        return facts.isScout ? &popUITroopDectBackDisplay : &popUITroopBackDisplay;
    // Reached by a moveState of -1, that is for fleets other than the player's own marches, and by
    // his marches in a state other than these two.
    return facts.isScout ? &popUITroopOtherDectDisplay : &popUITroopOtherDisplay;
}

const TileMenu* layoutFor(const TileFacts& facts) {
    switch (facts.kind) {
    case TileKind::Point:
        return pointMenu(facts);
    case TileKind::Wormhole:
        return facts.isOtherKingdom ? &popUIMonsterOtherKDisplay : &popUIWarmHoleDisplay;
    case TileKind::KingSeat:
        return facts.isSeatDrawn ? &popUIKingSeat : nullptr;
    case TileKind::Castle:
    case TileKind::Flag:
        if (facts.isOtherKingdom)
            return facts.isLowLevelBase ? &popUIEmptyOtherKDisplay : &popUIEmptyOtherKingImmigrantDisplay;
        return facts.isOwnAlliance ? &popUIMineCastle : &popUIOtherCastle;
    case TileKind::Statue:
        return facts.isOtherKingdom ? nullptr : &popUIMoBai;
    case TileKind::Throne:
    case TileKind::Turret:
        return throneMenu(facts);
    case TileKind::Base:
        return baseMenu(facts);
    case TileKind::Monster:
        return nullptr;
    case TileKind::Fleet:
        return fleetMenu(facts);
    case TileKind::Empty:
        if (facts.isOtherKingdom)
            return facts.isLowLevelBase ? &popUIEmptyOtherKingDisplay : &popUIEmptyOtherKingImmigrantDisplay;
        return &popUIEmptyDisplay;
    }
    // Every kind listed in the enum returns above, so this serves only a value outside it.
    return nullptr;
}

} // namespace

ChosenMenu chooseMenu(const TileFacts& facts) {
    ChosenMenu chosen{.layout = layoutFor(facts)};
    if (!chosen.layout)
        return chosen;
    const auto buttons = chosen.layout->buttons();
    // A copy, because the layout is constant and shared while the list may still grow by one
    // button.
    chosen.buttons.assign(buttons.begin(), buttons.end());
    const bool takesAppointment = facts.kind == TileKind::Base && !facts.isOtherKingdom && !facts.isOwnBase;
    // The ring has five slots, so a layout that already fills them keeps its buttons and the
    // appointment is left out.
    if (facts.isKing && takesAppointment && chosen.buttons.size() < 5)
        chosen.buttons.push_back(TileButton::THRONE_APPOINTMENT);
    return chosen;
}

// The slots lie evenly about the middle one, 3, which stays free for an even count: two buttons
// take the ends, four leave only the middle open. Above five the answer still has five slots, so a
// caller must not index it by a larger count.
std::vector<int> buttonSlots(size_t count) {
    switch (count) {
    case 0:
        return {};
    case 1:
        return {3};
    case 2:
        return {1, 5};
    case 3:
        return {1, 3, 5};
    case 4:
        return {1, 2, 4, 5};
    default:
        return {1, 2, 3, 4, 5};
    }
}

std::optional<std::string_view> superMineRefusal(const SuperMineFacts& mine) {
    // The order decides which reason is told: a player without an alliance who taps a reloading
    // mine hears of the missing alliance, not of the reload. These three tests apply only while
    // nobody holds the mine.
    if (mine.holder == 0) {
        if (!mine.hasAlliance)
            return "superMineNoGangTxt";
        if (!mine.isAlliances)
            return "superMineisNotYouTxt";
        if (mine.isReloading)
            return "superMineisCDTxt";
    }
    // With four gatherers a fifth may still join; at five the next is refused.
    if (mine.holder == 2 && mine.gatherers >= kSuperMineGatherers)
        return "superMineNotEmptyPos";
    return std::nullopt;
}

} // namespace brim::rules
