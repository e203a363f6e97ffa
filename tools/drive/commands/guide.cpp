// Puts a game that runs into a sequence of the new-player guide, as its scripted login would, counts what the screens
// tell the guide, and plays the guide's overlays as a player would.

#include "app/routes/guide.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/ui/stack/UIManager.h"
#include "devserver/DevServer.h"
#include "devserver/core/Player.h"
#include "platform/scene/Director.h"
#include "tools/drive/Command.h"
#include "tools/drive/gestures.h"
#include "tools/drive/matching.h"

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

namespace brim::drive {
namespace {

constexpr int kFramesAtRest = 3;

/// The front overlay's hole, once it has stood still for a few frames; null while the dialogue is up.
const Node* settledHole(Journey& journey) {
    const Node* hole = nullptr;
    std::optional<Rect> last;
    int still = 0;
    journey.await(Journey::kPatience, [&] {
        if (UIMgr().findView("GuideGirlLayer"))
            return std::string();
        const Node* view = UIMgr().findView("GuideView");
        hole = view ? view->find<Node>("Image_mask") : nullptr;
        if (!view)
            return std::string("the guide shows neither a hole nor a dialogue");
        if (!hole || !hole->isShown())
            return std::string("the guide's overlay has no hole: it only blocks");
        const Rect box = hole->worldBox();
        still = last == box ? still + 1 : 0;
        last = box;
        return unless(still >= kFramesAtRest, "the guide's hole still moves");
    });
    return UIMgr().findView("GuideGirlLayer") ? nullptr : hole;
}

/// The dialogue's page, once it has come in and taps are taken.
Vec2 settledPage(Journey& journey) {
    const Node* page = nullptr;
    journey.await(Journey::kPatience, [&] {
        const Node* view = UIMgr().findView("GuideGirlLayer");
        page = nullptr;
        if (view)
            for (const auto panel : {"Panel_girl", "Panel_user"})
                if (const Node* speaker = view->find<Node>(panel); speaker && speaker->isShown())
                    page = speaker->find<Node>("text_bg");
        return unless(page && page->actionCount() == 0 && page->opacity() == kOpaque,
                      "the guide's dialogue is not at rest");
    });
    // It takes taps a moment after the page has settled.
    journey.advance(0.3s);
    return page->worldBox().center();
}

void tapAt(Journey& journey, Vec2 place) {
    press(journey, place);
    release(journey, place);
    journey.letGameAnswer();
}

} // namespace

COMMAND("tap-hole", "") {
    journey.start();
    if (const Node* hole = settledHole(journey))
        return tapAt(journey, hole->worldBox().center());
    tapAt(journey, settledPage(journey));
}

/// On the veil far from the hole, which hands the tap on to what lies under it.
COMMAND("tap-beside-hole", "") {
    journey.start();
    const Node* hole = settledHole(journey);
    if (!hole)
        failWith("the guide shows a dialogue, and no hole");
    const Size screen = screenSize();
    const bool isHigh = hole->worldBox().center().y > screen.height / 2;
    tapAt(journey, {screen.width / 2, screen.height * (isHigh ? 0.12 : 0.88)});
}

/// Before the start: the game is left as a restart in that sequence of the guide would leave it, on the base that a new
/// player's guide runs on unless a preset is given.
COMMAND("guide-restart", "SEQUENCE [skipped|guided|veteran|max]") {
    journey.expectNotStarted();
    const int sequence = args.integer();
    journey.server().world().setPreset(args.isEmpty() ? "skipped" : args.word());
    journey.server().world().actOnCurrent([sequence](server::Player& player) { player.basic().nGuideID2 = sequence; });
}

/// While the guide plays offline, the server hears the login and nothing else.
COMMAND("expect-offline", "") {
    journey.letGameAnswer();
    constexpr std::string_view kLogin[] = {"getpatch", "getserip", "CSAccountLoginReq"};
    for (const std::string& name : journey.requests.names())
        if (std::ranges::count(kLogin, name) == 0)
            failWith("the server heard {} during the guide", name);
}

} // namespace brim::drive
