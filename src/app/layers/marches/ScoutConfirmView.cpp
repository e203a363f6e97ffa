/*
 * Names the target of a scouting march, asks the server how long the march takes and runs the
 * caller's order once the player confirms. The time arrives later through a listener, so the
 * dialog can be confirmed before it is shown.
 */
#include "app/routes/map.h"
#include "app/routes/mapJump.h"
#include "app/ui/BasicLayer.h"
#include "app/util/tiles.h"
#include "app/util/times.h"
#include "protocol/march.h"

namespace brim {

/// Asks before a scouting march leaves, with the time that the server says it takes.
class ScoutConfirmView final : public BasicLayer {
public:
    void open(const route::ScoutConfirmView& route) {
        initUI("ui/Layer/worldmap_scout");
        // Tile 0 passes; a negative one closes the dialog before anything is asked of the server.
        if (route.pos < 0)
            return close();
        const int tileId = route.pos;
        closeOnTap("Panel_bg");
        closeOnTap("Button_cancel");
        setText("Text_name", route.name);
        setText("Button_pos", utils::getPosStr(tileId));
        onTap("Button_pos", [this, tileId] {
            close();
            utils::gotoResMapPos(utils::getPos(tileId));
        });
        onTap("Button_confirm", [this, order = route.callback] {
            // The order may be empty; confirming then just closes.
            if (order)
                order();
            close();
        });
        // Registered before the request goes out, so the answer finds its listener.
        listen<proto::SCDetectTimeResp>([this](const auto& answer) {
            setText("Text_time", utils::durationText(static_cast<double>(answer.nTime)));
        });
        networkManager().send2Socket(proto::CSDetectTimeReq{.nPos = tileId});
    }
};
REGISTER_VIEW(ScoutConfirmView);

} // namespace brim
