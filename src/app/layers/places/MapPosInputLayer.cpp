#include "app/config/GlobalVar.h"
#include "app/config/text.h"
#include "app/routes/SharedFields.h"
#include "app/routes/map.h"
#include "app/rules/places.h"
#include "app/ui/BasicLayer.h"
#include "platform/widget/EditBox.h"

namespace brim {
namespace {

constexpr std::array kBoxes{"TextField_x", "TextField_y"};

} // namespace

/// Goes to typed coordinates in the kingdom on view, which cannot be changed here.
class MapPosInputLayer final : public BasicLayer {
public:
    void open(const route::MapPosInputLayer& route) {
        initUI("ui/Layer/map_pos_input");
        closeOnTap("Panel_bg");
        const int kingdom = shared().nowServerID.value_or(globalVar().ConnectServerID);
        setText("Text_kingdom", getText("places_coord_kingdom", std::to_string(kingdom)));

        box(kBoxes[0]).setString(route.x);
        box(kBoxes[1]).setString(route.y);
        for (const char* name : kBoxes)
            box(name).setOnReturn(bind(
                [this, name](const std::string& typed) { box(name).setString(rules::clampCoordinateText(typed)); }));
        onTap("Button_go", [this] { go(); });
    }

private:
    EditBox& box(std::string_view name) const { return get<EditBox>(name); }

    /// Checks the boxes again, since a box that was not left has not been clamped.
    void go() {
        const std::optional<int> x = rules::coordinateOf(box(kBoxes[0]).string());
        const std::optional<int> y = rules::coordinateOf(box(kBoxes[1]).string());
        if (!x || !y)
            return;
        const Tile tile{*x, *y};
        if (auto* map = UIMgr().find<route::ResMapLayer>())
            map->gotoTile(tile, false);
        else
            UIMgr().pushView(route::ResMapLayer{.mainPos = tile});
        close();
    }
};
REGISTER_VIEW(MapPosInputLayer);

} // namespace brim
