#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// The menu that a tap on the world map opens.
namespace brim::mapConfig {

enum class TileButton {
    INFO,
    RESPECT,
    USER_INFO,
    FLEET_INFO,
    MOVE_CITY,
    CITY_BUFF,
    FLEET_RETURN,
    SCOUT,
    DECLARE_WAR,
    GATHER,
    REINFORCE,
    ALIEN,
    UNION_BUILDING_PLACE,
    CHECK_DEFENSE,
    INVITE_TELEPORT,
    TERRITORY_TELEPORT,
    RES_HELP,
    ATTACK,
    EXPLORE,
    INTO_CITY,
    FLEET_SPEED_UP,
    PLACE_OUTPOST,
    LIKE_RANK,
    THRONE_HISTORY,
    THRONE_OFFICER,
    THRONE_APPOINTMENT,
    CAMOUFLAGE,
    IMMIGRANT,
};

struct ButtonModel {
    TileButton button;
    std::string_view icon;
    std::string_view textKey;

    /// The action that a press starts.
    constexpr TileButton menuType() const { return button == TileButton::EXPLORE ? TileButton::ATTACK : button; }

    constexpr std::string_view bgImg() const {
        const bool isHostile = menuType() == TileButton::ATTACK || button == TileButton::DECLARE_WAR;
        return isHostile ? "wm_ank_02.png" : "wm_ank_01.png";
    }
};

const ButtonModel& buttonModelMap(TileButton button);

/// The panels to show, and the buttons in their order on the ring.
class TileMenu {
public:
    struct Panels {
        bool Panel_pos = false;
        bool Panel_pos_res = false;
        bool Panel_playerid = false;
    };

    constexpr TileMenu(Panels panels, std::initializer_list<TileButton> buttons)
        : _panels(panels), _count(buttons.size()) {
        std::ranges::copy(buttons, _buttons.begin());
    }

    constexpr Panels panels() const { return _panels; }
    constexpr std::span<const TileButton> buttons() const { return {_buttons.data(), _count}; }

private:
    Panels _panels;
    std::array<TileButton, 5> _buttons{};
    size_t _count;
};

using enum TileButton;

inline constexpr TileMenu::Panels kPosition{.Panel_pos = true};
inline constexpr TileMenu::Panels kResource{.Panel_pos_res = true};
inline constexpr TileMenu::Panels kNamed{.Panel_pos = true, .Panel_playerid = true};
inline constexpr TileMenu::Panels kNamedResource{.Panel_pos_res = true, .Panel_playerid = true};

// Empty tiles. The invitation to move beside a member has no action, and no button offers it.
inline constexpr TileMenu popUIEmptyDisplay{kNamed, {MOVE_CITY, TERRITORY_TELEPORT, PLACE_OUTPOST}};

// Resource points, super mines, monsters and wormholes.
inline constexpr TileMenu popUIResDisplay{kResource, {INFO, GATHER}};
inline constexpr TileMenu popUIResBackDisplay{kNamedResource, {INFO, FLEET_INFO, FLEET_RETURN}};
inline constexpr TileMenu popUIResOtherDisplay{kNamedResource, {INFO, USER_INFO, SCOUT, ATTACK}};
inline constexpr TileMenu popUIUnionOtherDisplay{kNamedResource, {INFO, USER_INFO}};
inline constexpr TileMenu popUIUnionOtherOnRes{kNamedResource, {INFO, USER_INFO}};
inline constexpr TileMenu popUIResSUperMineDisplay{kNamedResource, {INFO, GATHER}};
inline constexpr TileMenu popUIResSUperMineAttackDisplay{kNamedResource, {INFO, SCOUT, ATTACK}};
inline constexpr TileMenu popUISuperMineResBackDisplay{kNamedResource, {INFO, FLEET_RETURN}};
inline constexpr TileMenu popUIMonsterDisplay{kPosition, {INFO, FLEET_RETURN}};
inline constexpr TileMenu popUIWarmHoleDisplay{kPosition, {INFO, EXPLORE}};

// Bases: the own, an ally's, and a stranger's with and without an alliance to rally.
inline constexpr TileMenu popUIMyCityDisplay{kNamed, {INFO, INTO_CITY, CITY_BUFF, CAMOUFLAGE}};
inline constexpr TileMenu popUIMCMYUnionDisplay{kNamed, {INFO, REINFORCE, RES_HELP}};
inline constexpr TileMenu popUIMCDisplay{kNamed, {INFO, SCOUT, DECLARE_WAR, ATTACK}};
inline constexpr TileMenu popUIMCNoUnionDisplay{kPosition, {INFO, SCOUT, ATTACK}};

// Statues, castles and flags.
inline constexpr TileMenu popUIMoBai{kNamed, {INFO, RESPECT, LIKE_RANK}};
inline constexpr TileMenu popUIMineCastle{kNamed, {INFO, REINFORCE, CHECK_DEFENSE}};
inline constexpr TileMenu popUIOtherCastle{kNamed, {SCOUT, ATTACK, DECLARE_WAR}};

// The throne and its turrets.
inline constexpr TileMenu popUIKingSeat{kPosition, {INFO}};
inline constexpr TileMenu popUICannon{kNamed, {INFO}};
inline constexpr TileMenu popUIThroneCanNot{kNamed, {INFO, THRONE_OFFICER, THRONE_HISTORY}};
inline constexpr TileMenu popUIThroneNull{kNamed, {INFO, SCOUT, DECLARE_WAR, ATTACK}};
inline constexpr TileMenu popUIThroneMeTaked{kNamed, {INFO, CHECK_DEFENSE, FLEET_RETURN}};
inline constexpr TileMenu popUIThroneMyUnionTaked{kNamed, {INFO, CHECK_DEFENSE, REINFORCE}};
inline constexpr TileMenu popUIThroneOtherUnionTaked{kNamed, {INFO, SCOUT, DECLARE_WAR, ATTACK}};

// Fleets and scouts.
inline constexpr TileMenu popUITroopGoDisplay{kNamed, {FLEET_INFO, FLEET_SPEED_UP, FLEET_RETURN}};
inline constexpr TileMenu popUITroopDectGoDisplay{kNamed, {FLEET_SPEED_UP, FLEET_RETURN}};
inline constexpr TileMenu popUITroopBackDisplay{kNamed, {FLEET_INFO, FLEET_SPEED_UP}};
inline constexpr TileMenu popUITroopDectBackDisplay{kNamed, {FLEET_SPEED_UP}};
// Another's fleet names its commander and its way; none of the actions serves it, and a march names no player to
// look up.
inline constexpr TileMenu popUITroopOtherDisplay{kNamed, {}};
inline constexpr TileMenu popUITroopOtherDectDisplay{kNamed, {}};

// In another kingdom.
inline constexpr TileMenu popUIEmptyOtherKingDisplay{kPosition, {MOVE_CITY}};
inline constexpr TileMenu popUIEmptyOtherKingImmigrantDisplay{kPosition, {IMMIGRANT}};
inline constexpr TileMenu popUIEmptyOtherKDisplay{kNamed, {}};
inline constexpr TileMenu popUIResOtherKDisplay{kResource, {INFO}};
inline constexpr TileMenu popUIMonsterOtherKDisplay{kPosition, {INFO}};
inline constexpr TileMenu popUITroopOtherKDisplay{kNamed, {}};
inline constexpr TileMenu popUIMCOtherKDDisplay{kPosition, {INFO}};

} // namespace brim::mapConfig
