/*
 * Checks the city map layout against the building-order table, so that a plot missing from the art
 * shows up by name, then moves the command centre to a fixed spot and saves a screenshot.
 */
#include "app/config/tables/TableStore.h"
#include "platform/base/Files.h"
#include "platform/layout/Layouts.h"
#include "tables/building_data_building_order.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

/// The map's layout is generated from the art's plan, which knows nothing of the tables.
class CityMapLayoutTest : public test::SceneTest {
private:
    TableStore _tables;
    Layouts _layouts;
};

TEST_F(CityMapLayoutTest, HasAPlotForEverySlot) {
    Node& map = scene().addChild(loadLayout("ui/Scene/citymap"));
    for (const auto& slot : table::building_data_building_order::rows()) {
        Node& plot = map.get("Panel_actor").get(slot.Node_mark());
        EXPECT_TRUE(plot.find("building") && plot.find("Panel_select")) << slot.Node_mark();
    }

    const Vec2 commandCentre = map.get("ProjectNode_commandcenter").toWorld({});
    // Adding the target minus the centre's present world position moves the map by just the
    // difference: a centre at (900, 700) would shift it by (-580, -80).
    map.setPosition(map.position() + Vec2(320, 620) - commandCentre);
    advance(1s);
    director().screenshot(files::defaultResourceFolder().parent_path() / "shots" / "sample" / "citymap.png");
}

} // namespace
} // namespace brim
