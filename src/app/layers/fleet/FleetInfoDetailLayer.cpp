/*
 * Shows one ship type's picture, attributes and description, and leads to the dismissal screen
 * with the count it was given. It closes itself once the server confirms a dismissal, as that
 * count is then out of date.
 */
#include "app/routes/fleet.h"
#include "app/rules/production.h"
#include "app/ui/BasicLayer.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "protocol/city.h"

namespace brim {
namespace {

// The time for one direction, so a full rise and fall takes two seconds.
constexpr Seconds kFloatTime = 1s;
constexpr double kFloatHeight = 10;

} // namespace

/// One type's picture and figures, with the way to dismiss some.
class FleetInfoDetailLayer final : public BasicLayer {
public:
    void open(const route::FleetInfoDetailLayer& route) {
        initUI("ui/Layer/build_fleettrain_dismiss");
        closeOnTap("Panel_bg");
        const auto* ship = rules::ShipRow::find(route.shipId);
        if (!ship)
            return close();

        setImage("Image_ship", fmt::format("{}_large.png", ship->img_resource()));
        // The two moves are relative and cancel out, so the picture does not drift however long
        // the loop runs.
        node("Image_ship")
            .runAction(act::forever(act::sequence(act::moveBy(kFloatTime, {0, kFloatHeight}),
                                                  act::moveBy(kFloatTime, {0, -kFloatHeight}))));
        setText("Text_title", ship->ship_name());
        setText("Text_count", utils::thousands(route.count));
        setText("Text_description", ship->Desc());
        // Attributes fill panels numbered from 1, so the layout needs a panel for each of them.
        for (int row = 1; const rules::Attribute& attribute : rules::shipAttributes(*ship)) {
            const WidgetsOf line(node(fmt::format("Panel_attribute{}", row++)));
            line.setText("Text_value", utils::abbreviate(attribute.value));
            line.bar("Bar_value").setFraction(attribute.fraction());
        }

        // Captured by value, because the tap comes after open() has returned.
        onTap("Button_dismiss", [route] {
            UIMgr().pushView(route::ShipDismissView{route.shipId, route.count, route.isDamaged});
        });
        listen<proto::SCAbandonShipResp>([this](const auto& answer) {
            // A refused dismissal changes nothing, so the screen stays open.
            if (answer.nOK != 1)
                return;
            audio().playSound("sound/city_dismissship.wav");
            close();
        });
    }
};
REGISTER_VIEW(FleetInfoDetailLayer);

} // namespace brim
