/*
 * Tells the player that the march slots are used up and offers one confirm action plus a way to
 * the VIP screen. A caller may pass its own texts and action in the route; an empty route is
 * replaced by the one byAcademy builds from the player's academy and slot count. Whichever route
 * wins then fills the same widgets.
 */
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/commander.h"
#include "app/routes/map.h"
#include "app/routes/research.h"
#include "app/ui/BasicLayer.h"

namespace brim {

/// Every march slot is in use: the way to more slots, filled by whoever opens it.
class MarchnumLayer final : public BasicLayer {
public:
    void open(const route::MarchnumLayer& given) {
        initUI("ui/Layer/worldmap_confirm_exceed_marchnum");
        // One field set by the caller is enough to keep the defaults out; the two sources are
        // never mixed.
        const route::MarchnumLayer route =
            given.first || given.callback || given.buttonText || given.second ? given : byAcademy();
        closeOnTap("Panel_bg");
        // Without a first text the widget is hidden, while the second text and the button keep
        // what the layout gives them.
        setShown("Text_first", route.first.has_value());
        if (route.first)
            setText("Text_first", *route.first);
        if (route.second)
            setText("Text_second", *route.second);
        if (route.buttonText)
            setText("Button_confirm", *route.buttonText);
        // The action is copied into the handler because route is a local of open.
        onTap("Button_confirm", [this, then = route.callback] {
            close();
            if (then)
                then();
        });
        onTap("Button_vip", [] { UIMgr().pushView(route::CommanderVipMainLayer{}); });
    }

private:
    static constexpr int kAcademy = 20;
    static constexpr int kMarchResearch = 3;

    /// Research for more slots where there is an academy; otherwise only the way to one.
    route::MarchnumLayer byAcademy() const {
        const int slots = playerinfoMgr().basic().nTroopOutNum;
        const int academy = buildingMgr().getBuildingMaxLevelPos(kAcademy);
        // No callback is set in this case, so the confirm button just closes the layer.
        if (academy <= 0)
            return {.first = getText("noEnoughTroopAndNoXueyuan_1", slots),
                    .buttonText = getText("noEnoughTroopAndNoXueyuanButton"),
                    .second = getText("noEnoughTroopAndNoXueyuan_2")};
        return {.first = getText("noEnoughTroop_1", slots),
                .callback = unowned([academy] {
                    UIMgr().pushView(route::ResearchUnitLayer{.level = academy, .group = kMarchResearch});
                }),
                .buttonText = getText("noEnoughTroopButton"),
                .second = getText("noEnoughTroop_2")};
    }
};
REGISTER_VIEW(MarchnumLayer);

} // namespace brim
