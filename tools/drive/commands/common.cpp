// Works the shared components in a journey's own layout, as a screen would.

#include "app/routes/common.h"
#include "app/config/LocalSaveData.h"
#include "app/data/countdown/CdMgr.h"
#include "app/routes/ViewOpener.h"
#include "app/ui/components/BuffLines.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/Portrait.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/skipTutorial.h"
#include "devserver/DevServer.h"
#include "protocol/ProtocolConst.h"
#include "protocol/json.h"
#include "tools/drive/Command.h"

namespace brim::drive {

COMMAND("fill", "PATH (item ID | goods ID COUNT | ship ID COUNT | portrait JSON | badge TAB COUNT | post ID)") {
    const std::string path = args.word(), kind = args.word();
    // A portrait is told apart first, as it alone takes an object where the other kinds take a
    // number. In its icon, $WEB becomes the web address of the journey's server, so a journey can
    // name a picture without knowing where the server runs.
    if (kind == "portrait") {
        auto icon = proto::fromJson<proto::SIcon>(args.object());
        icon.strIcon = replaceAll(icon.strIcon, "$WEB", journey.server().webAddress());
        return journey.node<Portrait>(path).show(icon);
    }
    // An id, or for a badge the tab. A COUNT is read only in the branches that take one: `goods 7
    // 3` shows 7 with a count of 3.
    const int id = args.integer();
    if (kind == "item")
        journey.node<ItemTile>(path).showItem(id);
    else if (kind == "goods")
        journey.node<ItemTile>(path).showGoods(id, args.integer());
    else if (kind == "ship")
        journey.node<ItemTile>(path).showShip(id, args.integer());
    else if (kind == "badge")
        journey.node<Tabs>(path).badge(id).setCount(args.integer());
    else if (kind == "post")
        journey.node<BuffLines>(path).show(utils::officerBuffLines(id));
    else
        failWith("nothing is filled with a {}", kind);
}

COMMAND("offer-skip", "SCREEN GUIDE-STEP") {
    utils::addTSkip(journey.node(args.word()));
    gLocalSaveData().nGuideID = args.integer();
}

COMMAND("offer-finish", "SLOT") {
    const int slot = args.integer();
    // Lets an upgrade that was just asked for reach the countdown list before it is searched.
    journey.letGameAnswer();
    // The slot only finds the countdown; the layer is opened with the countdown's id.
    for (const auto& [id, countdown] : cdMgr().cdList)
        if (countdown->kind() == ProtocolConst::CDFUN_TYPE_BLDLVUP && countdown->position() == slot)
            return static_cast<void>(UIMgr().pushView(route::BuyConfirmCDCreditLayer{id}));
    failWith("slot {} is not being upgraded", slot);
}

} // namespace brim::drive
