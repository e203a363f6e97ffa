#pragma once

#include <array>
#include <string_view>

namespace brim::excelConfig {

/// The tables that are loaded ahead behind the login's progress bar, one in each frame.
inline constexpr auto app_preload = std::to_array<std::string_view>({
    "dungeon_dungeon",
    "monster_monster",
    "ship_ship",
    "actor_battle_skill",
    "map_resource_data",
    "items_Item",
    "map_monster_map_monster",
    "building_data_building_data",
    "building_data_building_index",
    "building_data_building_order",
    "task_task",
    "commander_lv_Sheet1",
    "chapter_Sheet1",
    "para_client_client",
    "nation_flags",
    "dailymission_dailymission",
    "technology_data",
    "base_appearance_base_appearance",
    "dailymission_points",
    "reward_reward",
    "rescuemission_rescuemission",
    "alliance_store_Store",
    "alliance_rank_rights_rights",
    "alliance_badges_badges",
    "technology_index",
    "vip_vip_display",
    "vip_vip_score",
});

} // namespace brim::excelConfig
