/*
 * Shows the wall's defence and its fire, and sends the requests to repair it or put the fire out.
 * The whole state is drawn by refresh, from the player's wall record and the game time: on
 * opening, on the wall's event and five times a second. The buttons draw nothing themselves, so a
 * change shows once the record holds it.
 */
#include "app/config/ui/buildings.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/city.h"
#include "app/rules/wall.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/InfoSheet.h"
#include "app/ui/overlays.h"
#include "app/util/numbers.h"
#include "app/util/times.h"
#include "platform/layout/Layouts.h"
#include "protocol/city.h"

namespace brim {

/// The wall's defence, with its repair and fire-fighting buttons.
class WallLayer final : public BasicLayer {
public:
    void open(const route::WallLayer&) {
        initFullUI("ui/Layer/city_build_wall");
        setText("Text_step", "+" + utils::thousands(rules::wallRepairStep()));
        setText("Text_price", utils::thousands(rules::fireFightingPrice()));
        utils::doFadeAction(node("Image_damage"), uiConfig::wallDefenseFadeTime2, uiConfig::wallDefenseDamageOpacity);
        for (const auto name : {"Bar_damaged", "Image_burning"})
            utils::doFadeAction(node(name), uiConfig::wallDefenseFadeTime, uiConfig::wallDefenseOpacity);

        onTap("Button_info", [this] { get<InfoSheet>("Panel_info").open(); });
        onTap("Button_repair", [] { networkManager().send2Socket(proto::CSRepairWallDefenceReq{.nOk = 1}); });
        onTap("Button_outfire", [] {
            // The request goes out only if costDiamond agrees to the price.
            if (utils::costDiamond(rules::fireFightingPrice()))
                networkManager().send2Socket(proto::CSWallOutFireReq{.nOk = 1});
        });
        listen(event::REFRESH_WALL_LAYER, [this] { refresh(); });
        // The status depends on the clock as well as on the record, so a cooldown has to be
        // redrawn even when no event comes.
        every(0.2s, [this] { refresh(); });
        refresh();
    }

private:
    void refresh() {
        const auto& record = playerDataMgr().getWallInfo();
        const auto wall = rules::wallStatus(record, gameTime());

        constexpr int kRuined = 3;
        // The picture's number grows with the damage: a whole wall gives 0, a fraction of 0.9
        // gives ceil(0.3) = 1, 0.5 gives 2 and 0.2 gives 3. Any damage at all thus leaves picture
        // 0.
        setImage("Image_gate", fmt::format("city_gate_{}.png", std::ceil((1 - wall.fraction) * kRuined)));
        setText("Text_defence", utils::thousands(record.nDefValue) + "/" + utils::thousands(record.nMaxDefValue));
        setShown("Bar_full", !wall.isDamaged);
        setShown("Panel_damaged", wall.isDamaged);
        bar("Bar_damaged").setFraction(wall.fraction);
        // The warning stands for damage without fire; a burning wall has its flames instead.
        setShown("Image_warning", wall.isDamaged && !wall.isBurning);

        // Out of use, a button's words turn as grey as its frame, where the fire's dark ink would sink into it.
        button("Button_repair").setEnabled(wall.canRepair);
        for (const auto name : {"Text_repair", "Text_step", "Text_cooldown"})
            text(name).setTextColor(themeColor(wall.canRepair ? "text" : "disabledText"));
        setShown("Panel_tip", wall.cooldown == 0);
        setShown("Panel_cooldown", wall.cooldown > 0);
        // Rounded up, so that 0.3 seconds left reads as one second, not as zero while the button
        // is still out of use.
        setText("Text_cooldown", utils::durationText(std::ceil(wall.cooldown)));

        // The fire's button and its colours follow isBurning alone, apart from the repair's
        // cooldown.
        button("Button_outfire").setEnabled(wall.isBurning);
        for (const auto name : {"Text_caption", "Text_price"})
            text(name).setTextColor(themeColor(wall.isBurning ? "premiumText" : "disabledText"));
        for (const auto name : {"Panel_burning", "Node_flames", "Image_damage"})
            setShown(name, wall.isBurning);
        setShown("Panel_safe", !wall.isBurning);
    }
};
REGISTER_VIEW(WallLayer);

} // namespace brim
