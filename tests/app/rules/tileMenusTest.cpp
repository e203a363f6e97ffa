/*
 * Checks which menu a tile opens and where its buttons go. chooseMenu turns the facts about a tile
 * into a layout and a list of buttons, and buttonSlots places a given number of buttons. The first
 * test compares only layouts, the second the buttons that a king's rank adds, and the third the
 * slots.
 */
#include "app/rules/tileMenus.h"

#include <gtest/gtest.h>

#include "protocol/ProtocolConst.h"

namespace brim::rules {
namespace {

using namespace mapConfig;

TEST(TileMenus, EachKindAndRelationHasItsLayout) {
    struct Case {
        TileFacts facts;
        // Compared by address, so the very layout object from mapConfig must come back; nullptr
        // means that the tile opens no menu.
        const TileMenu* layout;
    };
    using enum TileKind;
    // Each row names only the facts that decide its menu and leaves the others at their defaults.
    // Rows of one kind differ by a single deciding fact where possible: a king seat opens nothing
    // until isSeatDrawn is set, and a throne in a state without a menu, such as 7, gives nullptr.
    const Case cases[] = {
        {{.kind = Point}, &popUIResDisplay},
        {{.kind = Point, .holder = 1, .isSuperMine = true}, &popUIResSUperMineAttackDisplay},
        {{.kind = Point, .holder = 2}, &popUIUnionOtherDisplay},
        {{.kind = Point, .holder = 3}, &popUIResBackDisplay},
        {{.kind = Point, .isOtherKingdom = true, .holder = 3}, &popUIResOtherKDisplay},
        {{.kind = Wormhole}, &popUIWarmHoleDisplay},
        {{.kind = KingSeat}, nullptr},
        {{.kind = KingSeat, .isSeatDrawn = true}, &popUIKingSeat},
        {{.kind = Castle, .isOwnAlliance = true}, &popUIMineCastle},
        {{.kind = Flag}, &popUIOtherCastle},
        {{.kind = Castle, .isOtherKingdom = true, .isLowLevelBase = true}, &popUIEmptyOtherKDisplay},
        {{.kind = Statue, .isOtherKingdom = true}, nullptr},
        {{.kind = Throne, .throneState = ProtocolConst::THRONEWAR_BUILDINGSTATE_CANNOT}, &popUIThroneCanNot},
        {{.kind = Turret, .throneState = ProtocolConst::THRONEWAR_BUILDINGSTATE_CANNOT}, &popUICannon},
        {{.kind = Throne,
          .isOwnAlliance = true,
          .throneState = ProtocolConst::THRONEWAR_BUILDINGSTATE_TAKE,
          .hasOwnTroop = true},
         &popUIThroneMeTaked},
        {{.kind = Throne, .throneState = 7}, nullptr},
        {{.kind = Throne, .isOtherKingdom = true}, nullptr},
        {{.kind = Base, .isOwnBase = true}, &popUIMyCityDisplay},
        {{.kind = Base, .isOwnAlliance = true}, &popUIMCMYUnionDisplay},
        {{.kind = Base, .hasAlliance = true}, &popUIMCDisplay},
        {{.kind = Base}, &popUIMCNoUnionDisplay},
        {{.kind = Monster}, nullptr},
        {{.kind = Fleet, .moveState = ProtocolConst::TROOP_STATE_MOVE, .isScout = true}, &popUITroopDectGoDisplay},
        {{.kind = Fleet, .moveState = ProtocolConst::TROOP_STATE_BACK}, &popUITroopBackDisplay},
        {{.kind = Fleet}, &popUITroopOtherDisplay},
        {{.kind = Empty}, &popUIEmptyDisplay},
        {{.kind = Empty, .isOtherKingdom = true}, &popUIEmptyOtherKingImmigrantDisplay},
    };
    // The index is printed because the two pointers would not tell which row failed.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(chooseMenu(cases[i].facts).layout, cases[i].layout) << "case " << i;
}

TEST(TileMenus, AKingAppointsFromAnotherBaseOnly) {
    const auto king = chooseMenu({.kind = TileKind::Base, .hasAlliance = true, .isKing = true});
    // The king's extra button goes last, after the four that any other player gets on this base.
    EXPECT_EQ(king.buttons, (std::vector<TileButton>{INFO, SCOUT, DECLARE_WAR, ATTACK, THRONE_APPOINTMENT}));
    EXPECT_EQ(chooseMenu({.kind = TileKind::Base, .hasAlliance = true}).buttons.size(), 4u);
    // On the own base the list still ends with CAMOUFLAGE, so being king appends nothing there.
    EXPECT_EQ(chooseMenu({.kind = TileKind::Base, .isOwnBase = true, .isKing = true}).buttons.back(), CAMOUFLAGE);
}

TEST(TileMenus, ButtonsTakeTheirSlotsByCount) {
    EXPECT_EQ(buttonSlots(1), (std::vector{3}));
    // The slots stay symmetric around the middle one, 3, which is used only for odd counts.
    EXPECT_EQ(buttonSlots(2), (std::vector{1, 5}));
    EXPECT_EQ(buttonSlots(3), (std::vector{1, 3, 5}));
    EXPECT_EQ(buttonSlots(4), (std::vector{1, 2, 4, 5}));
    EXPECT_EQ(buttonSlots(5), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_TRUE(buttonSlots(0).empty());
}

} // namespace
} // namespace brim::rules
