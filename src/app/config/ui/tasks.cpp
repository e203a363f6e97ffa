/*
 * Turns a task's kind and parameter into a picture name through constant tables. The kind picks
 * the table, and the parameter, where it matters, picks the row as a building type, a ship job or
 * a resource type. Main and daily tasks number their kinds differently, so each of the two lookups
 * has its own enum, while both draw on the same dock, resource and output pictures.
 */
#include "app/config/ui/tasks.h"

namespace brim::uiConfig {
namespace {

// The list starts at building type 1, so the order of the names is the mapping: `dock` counts on
// types 8 to 11 being the four ship depots, and `kCommandCenter` on the sixth place.
constexpr auto kBuildings =
    listFrom(1, {"rewards_citymap_crystalmine.png", "rewards_citymap_solarplant.png", "rewards_citymap_gasmine.png",
                 "rewards_citymap_antimatter.png", "rewards_citymap_repair.png", "rewards_citymap_commandcenter.png",
                 "rewards_citymap_depot.png", "rewards_citymap_interceptor_depot.png",
                 "rewards_citymap_tropedo_depot.png", "rewards_citymap_curiser_depot.png",
                 "rewards_citymap_destory_depot.png", "rewards_citymap_supplycenter.png", "rewards_citymap_radar.png"});
// By resource type.
constexpr auto kResourcePoints = listFrom(0, {"rewards_starmap_antimatter.png", "rewards_starmap_crystal.png",
                                              "rewards_starmap_elec.png", "rewards_starmap_gas.png"});
constexpr auto kOutputs = listFrom(0, {"dailytask_icon_Taskitem_p04.png", "dailytask_icon_Taskitem_p02.png",
                                       "dailytask_icon_Taskitem_p01.png", "dailytask_icon_Taskitem_p03.png"});

constexpr std::string_view kResearch = "dailytask_icon_Taskitem_p14.png";
constexpr std::string_view kDefences = "dailytask_icon_Taskitem_p16.png";
constexpr std::string_view kCampaign = "dailytask_icon_Taskitem_p18.png";
constexpr int kCommandCenter = 6;

/// The building types that have no picture of their own borrow that of their business.
constexpr auto kOtherBuildings = mapOf({{14, kDefences},
                                        {15, "dailytask_icon_Taskitem_p13.png"},
                                        {16, "dailytask_icon_Taskitem_p09.png"},
                                        {18, "dailytask_icon_Taskitem_p10.png"},
                                        {19, kDefences},
                                        {20, kResearch},
                                        {22, kDefences},
                                        {23, "dailytask_icon_Taskitem_p15.png"},
                                        {24, "dailytask_icon_Taskitem_p17.png"},
                                        {30, "dailytask_icon_Taskitem_p17.png"}});

/// The daily kinds whose picture depends on no parameter.
constexpr auto kDaily = mapOf({
    {1, "dailytask_icon_Taskitem_p10.png"},
    {2, "dailytask_icon_Taskitem_p07.png"},
    {3, "dailytask_icon_Taskitem_p15.png"},
    {5, "rewards_citymap_commandcenter.png"},
    {6, "rewards_citymap_repair.png"},
    {7, "dailytask_icon_Taskitem_p11.png"},
    {9, kResearch},
    {10, "dailytask_icon_Taskitem_p05.png"},
    {11, "dailytask_icon_Taskitem_p17.png"},
    {12, "dailytask_icon_Taskitem_p17.png"},
    {13, "dailytask_icon_Taskitem_p13.png"},
    {14, "dailytask_icon_Taskitem_p09.png"},
    {15, "dailytask_icon_Taskitem_p12.png"},
    {16, "dailytask_icon_Taskitem_p08.png"},
    {18, "dailytask_icon_Taskitem_p06.png"},
    {19, kDefences},
    {20, "rewards_statue.png"},
});

// Type 8 is found in the first list and type 20 in the second. A type in neither, such as 17,
// falls back to the command center's picture.
std::string_view building(int type) {
    if (kBuildings.contains(type))
        return kBuildings[type];
    return kOtherBuildings.contains(type) ? kOtherBuildings[type] : kBuildings[kCommandCenter];
}

// Job 1 gives building type 8 and job 4 gives type 11. Other jobs, among them the defences' 5 to 8
// and a daily row's -1, take the shared defence picture.
std::string_view dock(int job) {
    constexpr int kTypeBeforeDocks = 7;
    return job >= 1 && job <= 4 ? kBuildings[kTypeBeforeDocks + job] : kDefences;
}

} // namespace

std::string_view taskIcon(int kind, int parameter) {
    enum {
        Upgrade = 1,
        Build = 2,
        Train = 3,
        Produce = 5,
        Gather = 14,
        BuildSecond = 15,
        Research = 16,
        Campaign = 20
    };
    // Parameters up to this are building types, larger ones ship ids: 1203 has job 3 and so shows
    // building type 10, while 12 shows building type 12.
    constexpr int kLargestBuildingType = 100;
    switch (kind) {
    case Upgrade:
    case Build:
    case BuildSecond:
        return building(parameter);
    case Train: // Names a dock, or a ship whose id ends in its job.
        return parameter <= kLargestBuildingType ? building(parameter) : dock(parameter % 10);
    case Produce:
        // The parameter must be a resource type from 0 to 3, as for Gather; there is no fallback
        // as there is for buildings.
        return kOutputs[parameter];
    case Gather:
        return kResourcePoints[parameter];
    case Research:
        return kResearch;
    case Campaign:
        return kCampaign;
    default:
        return {};
    }
}

std::string_view taskPicture(int kind, int parameter) {
    static constexpr auto kOwnPictures =
        mapOf({{4, "glyph_attack.png"}, {6, "hud_power.png"}, {7, "glyph_shield.png"}, {8, "glyph_attack.png"}});
    // Looked up first, so an entry here wins over a case in `taskIcon`, which has none for these
    // four kinds.
    if (kOwnPictures.contains(kind))
        return kOwnPictures[kind];
    return taskIcon(kind, parameter);
}

std::string_view dailyTaskIcon(int kind, int parameter) {
    enum { Train = 4, Gather = 8, Boost = 17 };
    switch (kind) {
    case Train:
        return dock(parameter);
    case Gather:
        return kResourcePoints[parameter];
    case Boost:
        return kOutputs[parameter];
    default:
        // The table leaves out kinds 4, 8 and 17, since their picture depends on the parameter and
        // the cases above take them.
        return kDaily[kind];
    }
}

} // namespace brim::uiConfig
