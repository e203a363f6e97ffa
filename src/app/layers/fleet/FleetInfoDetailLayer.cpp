#include "app/config/ui/ships.h"
#include "app/routes/fleet.h"
#include "app/rules/ships.h"
#include "app/ui/BasicLayer.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "protocol/city.h"

namespace brim {
namespace {

constexpr Seconds kFloatTime = 1s;
constexpr double kFloatHeight = 10;
constexpr double kThousandths = 1000;

/// A figure of the table, and whether it counts thousandths.
struct Attribute {
    int (rules::ShipRow::*column)() const;
    bool isThousandths;
};

/// In the order of the rows and of `shipDataMax`: attack, shield, hull, range, speed, load, upkeep, power.
constexpr std::array<Attribute, 8> kAttributes{{{&rules::ShipRow::Atk, true},
                                                {&rules::ShipRow::Shield, true},
                                                {&rules::ShipRow::Hp, true},
                                                {&rules::ShipRow::Range, false},
                                                {&rules::ShipRow::MoveSpeed, false},
                                                {&rules::ShipRow::ResWeight, false},
                                                {&rules::ShipRow::upkeep, true},
                                                {&rules::ShipRow::Pow, true}}};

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
        node("Image_ship")
            .runAction(act::forever(act::sequence(act::moveBy(kFloatTime, {0, kFloatHeight}),
                                                  act::moveBy(kFloatTime, {0, -kFloatHeight}))));
        setText("Text_title", ship->ship_name());
        setText("Text_count", utils::thousands(route.count));
        for (int row = 1; const Attribute& attribute : kAttributes) {
            const double value = (ship->*attribute.column)();
            const double shown = attribute.isThousandths ? std::ceil(value / kThousandths) : value;
            const WidgetsOf line(node(fmt::format("Panel_attribute{}", row)));
            line.setText("Text_value", utils::abbreviate(shown));
            line.bar("Bar_value").setFraction(std::min(1.0, shown / uiConfig::shipDataMax[row]));
            ++row;
        }

        onTap("Button_dismiss", [route] {
            UIMgr().pushView(route::ShipDismissView{route.shipId, route.count, route.isDamaged});
        });
        listen<proto::SCAbandonShipResp>([this](const auto& answer) {
            if (answer.nOK != 1)
                return;
            audio().playSound("sound/city_dismissship.wav");
            close();
        });
    }
};
REGISTER_VIEW(FleetInfoDetailLayer);

} // namespace brim
