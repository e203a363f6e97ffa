/*
 * Plays the new-player guide on the world map. A guide event, or entering the map, leads through
 * an optional wait to `gudieStep`, which feeds scripted answers, asks the guide manager which step
 * is due and passes it to `runStep`. That step scrolls the camera to a base or resource point,
 * puts a scripted march on the map, or simply opens. Touch is locked twice, by `_blocker` over the
 * display as well and by the map's own `notTouch`, with `notScroll` kept apart from both, so each
 * path has to leave all three as the next step needs them.
 */
#include "app/modules/map/MapGuide.h"

#include "app/config/guide/guideConfig.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/modules/map/MapHud.h"
#include "app/modules/map/MapMenu.h"
#include "app/modules/map/WorldMap.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/guide.h"
#include "app/ui/GuideMasks.h"
#include "platform/base/containers.h"
#include "platform/scene/ColorLayer.h"
#include "protocol/ProtocolConst.h"
#include "protocol/map.h"
#include "protocol/march.h"

namespace brim::worldMap {
namespace {

constexpr Seconds kFirstStepDelay = 0.8s;
/// How long a march put on the map for the guide takes to be drawn before its menu opens.
constexpr Seconds kMonsterLineDelay = 0.1s;
constexpr Seconds kOwnLineDelay = 0.8s;
/// Above the display and the map, under the guide's own overlays.
constexpr int kBlockerOrder = 800;
// The steps of the gathering sequence at which the offline guide answers for the server.
constexpr int kForecastStep = 8;
constexpr int kMarchStep = 10;
/// The node over the guide's target, and the size of a tile's object.
constexpr std::string_view kTargetMark = "Node_guideTarget";
constexpr Size kTileObject{180, 110};

} // namespace

MapGuide::MapGuide(WorldMap& map, MapHud& hud, MapMenu& menu)
    : MapComponent(map), _hud(hud), _menu(menu),
      _blocker(map.screen.addChild(make<ColorLayer>(kTransparent), kBlockerOrder)) {
    _blocker.setName("Panel_guide_lock");
    _blocker.swallowAllTouches();
    _blocker.setVisible(false);
}

void MapGuide::enter() {
    // Starts left without their end by an earlier visit would otherwise keep the map locked, since
    // `onEnd` unlocks only at zero or below.
    _guideCounter = 0;
    visit.listen(event::GUIDE_END, [this](const GuideList& ends) {
        if (UIMgr().isGuideListener(map.screen))
            afterWait(guideManager().getGuideWait(ends), [this, ends] { onGuideEnd(ends); });
    });
    visit.listen(event::GUIDE_START, [this](const GuideList& triggers) {
        afterWait(guideManager().getGuideWait(triggers), [this, triggers] { gudieStep(triggers); });
    });
    if (!guideManager().GuideOver()) {
        feedOpening();
        afterWait(kFirstStepDelay, [this] { gudieStep(); });
    }
}

void MapGuide::feedOpening() const {
    using enum GuideMessage;
    const auto nameResourcePoint = [](const std::string& name) {
        // `at(0)` throws on an empty `vRes`, so the scripted answer must hold at least one entry.
        guideNetData().edit<proto::SCLoadRMapResp>(SCLoadRMapResp1,
                                                   [&](auto& view) { view.stInfo.vRes.at(0).sName = name; });
    };
    if (guideManager().isUndergoindGuide(guideViewConst::MapGuide)) {
        guideNetData().feed({SCLoadRMapResp1});
        nameResourcePoint("");
    } else if (guideManager().isUndergoindGuide(guideViewConst::MapGuide1)) {
        // The fleet sent in the gathering sequence holds the point.
        nameResourcePoint(playerinfoMgr().basic().strName);
        guideNetData().feed({SCLoadRMapResp1});
    } else if (guideManager().isUndergoindGuide(guideViewConst::MapGuide2)) {
        nameResourcePoint("");
        guideNetData().feed({SCLoadRMapResp1});
    }
}

void MapGuide::exit() {
    setNotTouch(false);
    if (_targetMark)
        _targetMark->removeFromParent();
    // The blocker belongs to the screen and outlives the visit, so a wait for the target still
    // running on it is stopped here.
    _blocker.stopEveryFrame();
}

void MapGuide::afterWait(Seconds wait, std::function<void()> action) {
    // A zero wait runs the action inside this call, before the caller goes on; a longer one is
    // bound to `visit`, so leaving the map drops it.
    if (wait > 0s)
        map.screen.after(wait, visit.bind([action = std::move(action)] { action(); }));
    else
        action();
}

void MapGuide::onGuideEnd(const GuideList& ends) {
    // After an ended sequence another may be due, so the default list is judged; otherwise the
    // display's flag falls and no longer holds back the arrow home.
    if (guideManager().endGuideManager(ends).ended)
        gudieStep();
    else
        _hud.inGuide = false;
}

GuideHost MapGuide::host() {
    return {
        .onStart = bind([this] {
            map.notTouch = true;
            _hud.inGuide = true;
            // Starts can overlap: after two of them the first end brings the count to 1 and the
            // locks stay, and the second brings it to 0 and lifts them.
            ++_guideCounter;
        }),
        .onEnd = bind([this] {
            if (--_guideCounter <= 0) {
                map.notTouch = false;
                map.notScroll = false;
            }
        }),
        .release = bind([this] {
            setNotTouch(false);
            map.notTouch = false;
        }),
    };
}

void MapGuide::gudieStep() {
    gudieStep(guideConfig::MapTipsArray);
}

void MapGuide::gudieStep(const GuideList& list) {
    feedScripts();
    const auto due = guideManager().judgeGuideManager(list, host());
    if (!due) {
        guideMasks().hideMaskSprite();
        _hud.inGuide = false;
        return;
    }
    // A step begins with this flag down; `openLocked` or the end of the camera's flight raises it
    // again.
    map.notScroll = false;
    runStep(*due);
}

void MapGuide::feedScripts() const {
    using enum GuideMessage;
    if (guideManager().isUndergoindGuide(guideViewConst::MapGuide, kForecastStep))
        guideNetData().feed({SCForecastMoveNeedTimeResp1});
    else if (guideManager().isUndergoindGuide(guideViewConst::MapGuide, kMarchStep))
        sendGatherer();
}

void MapGuide::sendGatherer() {
    using enum GuideMessage;
    GuideNetData& script = guideNetData();
    script.feed({SCLoadRMapRespCaiKuang2, SCPushAddTroop2, SCPlayerInfoChangeCaikuang2});
    // No server tells of the fleet's arrival while the guide plays: the script does, when the flight is over, so that
    // the fleet's row goes on to the gathering and its time.
    const proto::Troop& gatherer = script.get(SCPushAddTroop2).get<proto::SCPushAddTroop>().stTroop;
    // With an `nAllTime` of 30 and an `nCurTime` of 10, the arrival is fed after 20 seconds.
    script.feedAfter(Seconds(gatherer.nAllTime - gatherer.nCurTime), {SCPlayerInfoChangeCaikuang3});
}

void MapGuide::runStep(const DueGuideStep& due) {
    const GuideStep& step = *due.step;
    // Takes `due` by reference, which holds only because it is called before `runStep` returns;
    // the delayed actions below capture their line id by value.
    const auto openLocked = [this, &due] {
        setNotTouch(true);
        map.notTouch = true;
        due.popCb();
        map.notScroll = true;
    };
    if (step.targetType != GuideStep::Target::none) {
        const bool isBase = step.targetType == GuideStep::Target::mc;
        const int* resource = findValue(shared().guideMapObject, ProtocolConst::RMAP_ITEM_TYPE_Resource);
        const int tileId = isBase ? playerinfoMgr().basic().nBasePos : resource ? *resource : 0;
        setNotTouch(true);
        map.notTouch = true;
        return scrollToTarget(due, utils::getPos(tileId));
    }
    const auto* trigger = shared().guideTrigerData.get();
    // A march step without trigger data falls to the last branch and opens like a plain step.
    if (step.jumpTo == GuideStep::Jump::mosterMoveLineMap && trigger) {
        map.objects.addTempLine(trigger->line_Mons, true);
        // Marked on the received record as soon as the march is added, ahead of the delay in which
        // it is drawn.
        if (auto line = map.objects.lines.received.find(trigger->line_Mons.nID);
            line != map.objects.lines.received.end())
            line->second.attackMe = true;
        openLocked();
        afterWait(kMonsterLineDelay, [this, lineId = trigger->line_Mons.nID] { openMarchMenu(lineId, true); });
    } else if (step.jumpTo == GuideStep::Jump::attackMonster && trigger) {
        map.objects.addTempMonster(trigger->stMos);
        map.objects.addTempLine(trigger->line_Troop, false);
        openLocked();
        afterWait(kOwnLineDelay, [this, lineId = trigger->line_Troop.nID] { openMarchMenu(lineId, false); });
    } else {
        openLocked();
    }
}

void MapGuide::scrollToTarget(const DueGuideStep& due, Tile target) {
    const GuideStep& step = *due.step;
    if (!step.scrollImmediately) {
        // The step opens only on arrival. `due` is copied, as the flight can outlast this call,
        // and `_blocker` stays up for `release`, `arrive` or `exit` to lower.
        const Callback<void()> arrived = visit.bind([this, due] {
            due.popCb();
            map.notTouch = false;
            map.notScroll = true;
        });
        map.camera.scroll2Pos(target, [arrived] { arrived(); });
        return;
    }
    // Here the step opens before the camera moves, and `arrive` ends it once the target is drawn.
    due.popCb();
    const Callback<void()> arrived = visit.bind([this, kind = step.targetType, tileId = target.id()] {
        if (isTargetDrawn(kind, tileId)) {
            markTarget(kind, tileId);
            return arrive();
        }
        // The target comes with a later answer: every touch waits for it.
        _blocker.everyFrame(visit.bind([this, kind, tileId](Seconds) {
            if (!isTargetDrawn(kind, tileId))
                return;
            // Stopped first, so that the step is ended once and not again in the next frame.
            _blocker.stopEveryFrame();
            markTarget(kind, tileId);
            arrive();
        }));
    });
    map.camera.scroll2Pos(target, [arrived] { arrived(); });
}

bool MapGuide::isTargetDrawn(GuideStep::Target target, int tileId) const {
    return target == GuideStep::Target::mc ? map.objects.bases.find(tileId) != nullptr
                                           : map.objects.resources.find(tileId) != nullptr;
}

void MapGuide::markTarget(GuideStep::Target target, int tileId) {
    const auto* base = target == GuideStep::Target::mc ? map.objects.bases.find(tileId) : nullptr;
    const auto* resource = target == GuideStep::Target::resMap ? map.objects.resources.find(tileId) : nullptr;
    if (!base && !resource)
        return;
    if (!_targetMark) {
        _targetMark = map.objects.layers.root.addChild(make<Node>());
        _targetMark->setName(kTargetMark);
        _targetMark->setSize(kTileObject);
        // Centred on the target, the 180 by 110 box reaches 90 to each side and 55 up and down.
        _targetMark->setAnchor({0.5, 0.5});
    }
    _targetMark->setPosition(base ? base->posLocal : resource->posLocal);
}

void MapGuide::arrive() {
    // Lowered before `endGuide`, so that locks which a following step might set during that call
    // are not undone.
    setNotTouch(false);
    map.notTouch = false;
    guideManager().endGuide();
    map.notScroll = true;
}

void MapGuide::openMarchMenu(int lineId, bool isMonsters) {
    // The march may be gone or not yet drawn when the delay ends; then no menu opens and the locks
    // stay as they were.
    if (!map.objects.lines.find(lineId))
        return;
    _menu.openFleetMenu(lineId);
    if (isMonsters) {
        setNotTouch(true);
        map.notTouch = true;
        map.notScroll = true;
    }
}

void MapGuide::setNotTouch(bool isLocked) {
    _blocker.setVisible(isLocked);
}

} // namespace brim::worldMap
