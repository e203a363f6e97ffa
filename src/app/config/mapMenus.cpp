/*
 * Gives each map button its icon, its text key and, through its model, its action and background.
 * The models lie in one constant table whose row number is the button's own value, so a lookup is
 * a plain array access with no search. Two compile-time checks tie the table to the enum.
 */
#include "app/config/mapMenus.h"

namespace brim::mapConfig {
namespace {

constexpr ButtonModel kModels[] = {
    {INFO, "wm_antb_04.png", "starmap_actor_select_1"},
    {RESPECT, "wm_antb_18.png", "starmap_actor_select_27"},
    {USER_INFO, "wm_antb_07.png", "starmap_actor_select_3"},
    {FLEET_INFO, "wm_antb_07.png", "starmap_actor_select_4"},
    {MOVE_CITY, "wm_antb_11.png", "starmap_actor_select_5"},
    {CITY_BUFF, "wm_antb_08.png", "starmap_actor_select_6"},
    {FLEET_RETURN, "wm_map_xtb05.png", "starmap_actor_select_7"},
    {SCOUT, "wm_antb_02.png", "starmap_actor_select_11"},
    {DECLARE_WAR, "wm_antb_03.png", "starmap_actor_select_13"},
    {GATHER, "wm_antb_05.png", "starmap_actor_select_16"},
    {REINFORCE, "alliance_tb32.png", "starmap_actor_select_8"},
    {ALIEN, "bulup_antb25.png", "starmap_actor_select_9"},
    {UNION_BUILDING_PLACE, "wm_antb_09.png", "starmap_actor_select_12"},
    {CHECK_DEFENSE, "wm_antb_20.png", "starmap_actor_select_25"},
    {INVITE_TELEPORT, "wm_antb_12.png", "starmap_actor_select_14"},
    {TERRITORY_TELEPORT, "wm_antb_21.png", "starmap_actor_select_31"},
    {RES_HELP, "alliance_tb31.png", "starmap_actor_select_18"},
    {ATTACK, "wm_antb_01.png", "starmap_actor_select_19"},
    {EXPLORE, "bulup_antb24.png", "starmap_actor_select_20"},
    {INTO_CITY, "wm_antb_06.png", "starmap_actor_select_22"},
    {FLEET_SPEED_UP, "wm_map_xtb03.png", "starmap_actor_select_23"},
    {PLACE_OUTPOST, "wm_antb_10.png", "starmap_actor_select_24"},
    {LIKE_RANK, "wm_antb_19.png", "starmap_actor_select_30"},
    {THRONE_HISTORY, "zhgtk_xtb02.png", "starmap_actor_select_29"},
    {THRONE_OFFICER, "zhgtk_xtb01.png", "starmap_actor_select_26"},
    {THRONE_APPOINTMENT, "zhgtk_xtb01.png", "starmap_actor_select_28"},
    {CAMOUFLAGE, "wm_antb_24.png", "starmap_actor_select_32"},
    {IMMIGRANT, "wm_antb_25.png", "starmap_actor_select_33"},
};
// IMMIGRANT must stay the last enumerator, since its value plus one is taken as the number of
// rows: 27 + 1 = 28.
static_assert(std::size(kModels) == static_cast<size_t>(IMMIGRANT) + 1);
// Two swapped rows pass the size check but fail this one; without it they would show each other's
// icon and text.
static_assert(std::ranges::is_sorted(kModels, {}, &ButtonModel::button));

} // namespace

const ButtonModel& buttonModelMap(TileButton button) {
    // There is no range check, so the value must be an enumerator: SCOUT is 7 and picks the eighth
    // row.
    return kModels[static_cast<size_t>(button)];
}

} // namespace brim::mapConfig
