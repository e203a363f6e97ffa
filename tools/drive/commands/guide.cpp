// Puts a game that runs into a sequence of the new-player guide, as its scripted login would, and counts what the
// screens tell the guide.

#include "app/routes/guide.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "tools/drive/Command.h"

namespace brim::drive {
namespace {

/// The player's actions that the guide has heard of since the last `guide`.
int guideEnds = 0;

} // namespace

COMMAND("guide", "SEQUENCE") {
    const int sequence = args.integer();
    journey.start();
    if (!playerinfoMgr().hasRecord())
        failWith("the guide needs a player record: log in or connect first");
    // From here the game is offline: it sends nothing and takes nothing from the server.
    playerinfoMgr().basic().nGuideID2 = sequence;
    guideEnds = 0;
    eventMgr().removeEventListener(event::GUIDE_END, journey);
    eventMgr().addEventListener(event::GUIDE_END, journey.bind([](const GuideList&) { ++guideEnds; }));
}

STATE("guide") {
    return Json::object({{"sequence", playerinfoMgr().basic().nGuideID2}, {"ends", guideEnds}});
}

} // namespace brim::drive
