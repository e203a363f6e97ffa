/*
 * Shows how far the wall's defence has fallen and leads a tap on a segment to the gate's menu.
 * `enter` draws the wall once and again at each REFRESH_WALL_LAYER. The defence picks a row of
 * `wallDamdage`, whose entries pick one picture for each segment, while the gate only knows whole
 * and broken.
 */
#include "app/modules/city/CityWall.h"

#include "app/config/ui/city.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/modules/city/City.h"
#include "app/routes/city.h"
#include "platform/widget/Widget.h"

namespace brim {
namespace {

constexpr size_t kSegments = uiConfig::wallDamdage[0].size();
/// From whole to ruined.
constexpr std::array kPictures{"building", "damaged1", "damaged2", "damaged3"};

Widget& segment(City& city, size_t index) {
    return city.map.root.get(fmt::format("wall_small{}", index + 1)).get<Widget>("touchPanel");
}

/// The row of `wallDamdage`; nothing for a wall that is whole, or that has no maximum yet.
std::optional<size_t> damageRow(const proto::CWallStatusInfo& wall) {
    if (wall.nMaxDefValue <= 0 || wall.nDefValue >= wall.nMaxDefValue)
        return {};
    // With 5 rows, a defence of 50 out of 100 gives 50 * 5 / 100 = row 2, and 0 gives row 0. The
    // result stays below the row count because the defence is below its maximum here. A negative
    // value must be raised to 0 first, since the product is unsigned.
    return std::max(wall.nDefValue, 0) * uiConfig::wallDamdage.size() / wall.nMaxDefValue;
}

} // namespace

CityWall::CityWall(City& city) : CityComponent(city) {
    city.map.root.get("Panel_actor_above").setZ(CityMap::panelActorAboveLayerOrder);
    const auto openGateMenu = [&city] { city.popMenu(*city.buildings.find(buildingSlot::kWall)); };
    for (size_t i = 0; i < kSegments; ++i)
        segment(city, i).setOnClick(
            bind([this, &city, openGateMenu] { city.scrollTo(buildingSlot::kWall, bind(openGateMenu)); }));
}

void CityWall::setMaterial(City& city, const Ref<Material>& material) {
    for (size_t i = 0; i < kSegments; ++i) {
        for (const auto picture : kPictures)
            segment(city, i).get(picture).setMaterial(material);
    }
}

void CityWall::enter() {
    refreshWall();
    visit.listen(event::REFRESH_WALL_LAYER, [this] { refreshWall(); });
}

void CityWall::refreshWall() {
    const auto row = damageRow(playerDataMgr().getWallInfo());
    for (size_t i = 0; i < kSegments; ++i) {
        // The table counts pictures from 1: an entry of 3 shows index 2, "damaged2".
        const size_t shown = row ? uiConfig::wallDamdage[*row][i] - 1 : 0;
        for (size_t picture = 0; picture < kPictures.size(); ++picture)
            segment(city, i).get(kPictures[picture]).setVisible(picture == shown);
    }
    if (const BuildingWidget* gate = city.buildings.find(buildingSlot::kWall)) {
        gate->node.get("building").setVisible(!row);
        gate->node.get("building_broken").setVisible(row.has_value());
    }
}

} // namespace brim
