// Puts a game that runs into a sequence of the new-player guide, as its scripted login would, and counts what the
// screens tell the guide.

#include "app/routes/guide.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "tools/drive/Command.h"

namespace brim::drive {
namespace {

/// The player's actions that the guide has heard of since the last `guide`, and the end list of the last one.
int guideEnds = 0;
GuideList lastEnds;

} // namespace

COMMAND("guide", "SEQUENCE") {
    const int sequence = args.integer();
    journey.start();
    if (!playerinfoMgr().hasRecord())
        failWith("the guide needs a player record: log in or connect first");
    // From here the game is offline: it sends nothing and takes nothing from the server.
    playerinfoMgr().basic().nGuideID2 = sequence;
    guideEnds = 0;
    lastEnds.clear();
    eventMgr().removeEventListener(event::GUIDE_END, journey);
    eventMgr().addEventListener(event::GUIDE_END, journey.bind([](const GuideList& ends) {
        ++guideEnds;
        lastEnds = ends;
    }));
}

STATE("guide") {
    Json last = Json::array();
    for (const GuideEntry& entry : lastEnds)
        last.push(Json::array({entry.id, entry.seq}));
    return Json::object({{"sequence", playerinfoMgr().basic().nGuideID2}, {"ends", guideEnds}, {"last", last}});
}

} // namespace brim::drive
