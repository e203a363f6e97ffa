/*
 * Runs the steps of the new-player guide on the city screen. A timer on each entry and the guide's
 * start and end events lead to gudieStep, which asks the guide manager for the due step and passes
 * it to runScript. That moves the camera or resumes the story, then calls the step's popCb. An
 * ended step may also feed scripted messages to guideNetData after a delay. Two locks work side by
 * side: city.NotTouch around a step's movement, and setPlayerFree, which counts open overlays in
 * guideCounter.
 */
#include "app/modules/city/CityGuide.h"

#include "app/data/guide/GuideNetData.h"
#include "app/modules/city/City.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/guide.h"
#include "app/ui/GuideMasks.h"
#include "platform/action/Ease.h"
#include "platform/animation/Timeline.h"
#include "platform/layout/Layouts.h"

namespace brim {
namespace {

constexpr Seconds kFirstStepDelay = 0.5s;
/// Stands for the ship that was launched last.
constexpr int kNewShipTag = 300013;
constexpr std::string_view kOverlayClip = "tutorial_enter1";
constexpr std::string_view kMapClip = "tutorial_enter2";
constexpr std::string_view kStarGateWarning = "Node_gate_warning";

/// What the server would say once a step of the offline guide has ended.
struct ScriptedAnswer {
    /// The step is this entry, counted from 1, of this end list.
    const GuideList& ends;
    size_t entry;
    std::vector<GuideMessage> messages;
    Seconds delay = 2s;
    /// Due at every later step of the sequence, and not only at the next.
    bool lasts = false;

    // The entry counts from 1, so entry 10 reads ends[9] and needs a list of at least ten. Without
    // lasts, the answer is due only while the step right after it (seq + 1) is under way.
    bool isDue() const {
        if (entry > ends.size())
            return false;
        const GuideEntry& step = ends[entry - 1];
        return lasts ? guideManager().isPastStep(step.id, step.seq)
                     : guideManager().isUndergoindGuide(step.id, step.seq + 1);
    }
};

// Goes by the manager's present state, not by the list that has just ended. The first due row
// wins, so the order of rows matters. The table is static because onGuideEnd keeps the returned
// pointer until its delay is over.
const ScriptedAnswer* dueAnswer() {
    using enum GuideMessage;
    using namespace guideConfig;
    static const ScriptedAnswer kAnswers[] = {
        {clickBuildMenuEnd,
         1,
         {SCCDDataBuildCrstalEnd, SCOnBuildingLeveupCrstalEnd, SCPlayerInfoChangeCrstalEnd},
         2s,
         true},
        {clickBuildMenuEnd, 2, {SCOnBuildingLeveupFactoryEnd, PlayerInfoChangeFactoryEnd}, 2s, true},
        {clickBuildMenuEnd,
         3,
         {SCCDDataSloarEnd, SCOnBuildingLeveupSloarEnd, SCPlayerInfoChangeSloarEnd, SCPlayerInfoChangeSloarLevelUp}},
        {clickGetShipEnd, 1, {SCProduceShipGet, SCProduceShipGetInfoChange}},
        {clickGetShipEnd, 2, {SCBdRejoinRespDef, SCProduceDefInfoChange3}},
        {clickBuildMenuEnd, 5, {SCOnBuildingLeveupSupplyEnd, SCPlayerInfoChangeSupplyEnd}},
        {clickBuildMenuEnd, 6, {SCCDData2SloarEnd, SCOnBuildingLeveup2SloarEnd, SCPlayerInfoChange2SloarEnd}},
        {clickBuildMenuEnd, 7, {SCPlayerInfoChangeRadarLeveup, SCPlayerInfoChangeRadar, SCPlayerInfoChangeRadar}},
        {clickBuildMenuEnd, 8, {SCOnBuildingLeveupDef, SCCPlayerInfoChangDefEnd}},
        {clickBuildMenuEnd, 9, {SCProduceDefInfoChange2}},
        // The command centre's upgrade ends by itself, unless the free finish comes first.
        {clickBuildMenuEnd, 10, {SCOnBuildingLeveupBase, BuildBaseInfoChangeEnd}, 300s},
        {clickFree, 1, {SCOnBuildingLeveupBase, BuildBaseInfoChangeEnd}, 0s},
    };
    const auto* due = std::ranges::find_if(kAnswers, &ScriptedAnswer::isDue);
    return due != std::end(kAnswers) ? due : nullptr;
}

// Without a wait the action runs before this returns, so a caller must have its state ready by
// then.
void runAfter(Node& clock, Seconds wait, Callback<void()> action) {
    if (wait > 0s)
        clock.after(wait, unowned([action] { action(); }));
    else
        action();
}

} // namespace

// After the guide the story's node leaves the map and both handles stay null. Otherwise its clip
// is held at the start until resumeStory lets it run. The overlay is loaded only if the story is
// visible, so _storyOverlay can be null while _story is not.
CityGuide::CityGuide(City& city) : CityComponent(city) {
    Node& story = city.map.root.get("Node_tutorial");
    if (guideManager().guideIsEnd()) {
        story.removeFromParent();
        return;
    }
    _story = story;
    story.setZ(CityMap::panelActorAboveLayerOrder);
    Timeline::of(story).play(kMapClip).pause();
    story.setVisible(!guideManager().guideIsStart());
    if (story.isVisible()) {
        _storyOverlay = story.addChild(loadLayout("ui/Scene/main_anim1"));
        Timeline::of(*_storyOverlay).play(kOverlayClip).pause();
    }
}

void CityGuide::enter() {
    // Overlays left open in an earlier visit must not count, or onEnd would not get down to zero
    // and the player would stay locked.
    guideCounter = 0;
    guideMasks().hideMaskSprite();
    _firstStep = city.screen.after(kFirstStepDelay, visit.bind([this] { gudieStep(); }));
    visit.listen(event::GUIDE_END,
                 [this](const GuideList& ends) { whenDue(ends, bind([this, ends] { onGuideEnd(ends); })); });
    visit.listen(event::GUIDE_START, [this](const GuideList& triggers) {
        whenDue(triggers, bind([this, triggers] { gudieStep(triggers); }));
    });
}

void CityGuide::exit() {
    city.screen.cancelTimer(_firstStep);
    city.map.root.get("ProjectNode_stargate").removeChild(kStarGateWarning);
}

// The listener is checked when the event arrives, not again when the wait is over.
void CityGuide::whenDue(const GuideList& list, Callback<void()> action) {
    if (UIMgr().isGuideListener(city.screen))
        runAfter(city.screen, guideManager().getGuideWait(list), std::move(action));
}

void CityGuide::onGuideEnd(const GuideList& ends) {
    if (guideManager().endGuideManager(ends).ended)
        gudieStep();
    // Asked after endGuideManager and gudieStep, since isDue tests the step that follows the ended
    // one. It is asked even if nothing ended just now.
    if (const ScriptedAnswer* answer = dueAnswer()) {
        runAfter(city.screen, answer->delay, bind([answer] {
                     // Fed one at a time, in the order of the row.
                     for (const GuideMessage message : answer->messages)
                         guideNetData().feed({message});
                 }));
    }
}

bool CityGuide::gudieStep(const GuideList& triggers) {
    const auto due = guideManager().judgeGuideManager(triggers, host());
    // With no step due, both locks are lifted here, so a step that left NotTouch set does not hold
    // the player for good.
    if (!due) {
        setPlayerFree(true);
        city.NotTouch = false;
        guideMasks().hideMaskSprite();
        return false;
    }
    runScript(*due);
    // Looked up by name first, so several steps that need the warning share one; exit removes it.
    if (Node& gate = city.map.root.get("ProjectNode_stargate");
        due->step->needStarGateWaning && !gate.findChild(kStarGateWarning))
        gate.addChild(loadLayout("ui/Node/city_building_stargate")).setName(kStarGateWarning);
    return due->step->pos.has_value();
}

// The callbacks through which the guide manager acts on this city. Each onStart needs its onEnd:
// with two overlays open, the first end leaves the count at 1 and the player locked, and the
// second frees them.
GuideHost CityGuide::host() {
    return {
        .onStart = bind([this] {
            city.finger.releaseFinger();
            setPlayerFree(false);
            ++guideCounter;
        }),
        .onEnd = bind([this] {
            if (--guideCounter <= 0)
                setPlayerFree(true);
        }),
        .openMenu = bind([this](std::span<const uiConfig::MenuButton> tips, int slot) {
            if (BuildingWidget* building = city.buildings.find(slot))
                city.popMenu(*building, tips);
        }),
        .release = bind([this] { city.NotTouch = false; }),
    };
}

void CityGuide::setPlayerFree(bool isFree) {
    city.finger.noNeedFinger = !isFree;
    city.camera.setCanTouch(isFree);
}

// A slot without a building falls back to the star gate, which is also how kStarGate finds its
// place.
Vec2 CityGuide::placeOf(int slot) const {
    const BuildingWidget* building = city.buildings.find(slot);
    return building ? building->templatePos : city.map.root.get("ProjectNode_stargate").position();
}

// Takes the first branch that fits, so a step with both pos and scaleTime only scrolls. Each
// branch leads to popCb, at once or when its movement or wait is over.
void CityGuide::runScript(DueGuideStep due) {
    const GuideStep& step = *due.step;
    const Callback<void()> arrive = bind([this, due] {
        due.popCb();
        city.NotTouch = false;
    });
    const auto zoomOnto = [&](Vec2 point) {
        guideMasks().hideMaskSprite();
        city.camera.scaleAnim(step.scaleSize.value_or(1), step.scaleTime, point, arrive);
    };
    // Unlike arrive, this leaves NotTouch set when popCb has run; the host's release or a look
    // that finds no step clears it. It captures by value because the last branch may run it after
    // this method has returned.
    const auto openLocked = [this, due] {
        city.NotTouch = true;
        due.popCb();
    };

    if (step.pos) {
        // Set before the scroll, because scroll2Pos runs arrive even where no move is needed. Set
        // afterwards, it would undo arrive's release.
        city.NotTouch = true;
        const bool isGate = *step.pos == GuideStep::kStarGate;
        const bool moves =
            isGate ? city.camera.scroll2Pos(placeOf(*step.pos), arrive) : city.scrollTo(*step.pos, arrive);
        if (isGate || moves)
            guideMasks().hideMaskSprite();
    } else if (step.scaleTime > 0s && step.srcollNode.empty() && !step.cameraBindByTag) {
        city.NotTouch = true;
        zoomOnto(placeOf(step.scalePos.value_or(GuideStep::kStarGate)));
    } else if (!step.initNode.empty()) {
        openLocked();
    } else if (!step.MCAnimName.empty()) {
        openLocked();
        resumeStory(step);
    } else if (step.cameraBindByTag) {
        followActor(std::move(due));
    } else if (!step.srcollNode.empty()) {
        city.NotTouch = true;
        zoomOnto(_story->get(step.srcollNode).position());
    } else {
        runAfter(city.screen, step.waitCBTime.value_or(0s), bind(openLocked));
    }
}

// The clip's name picks the stage: kOverlayClip means the overlay, any other the story on the map.
// A stage that is null is skipped.
void CityGuide::resumeStory(const GuideStep& step) {
    if (Node* stage = (step.MCAnimName == kOverlayClip ? _storyOverlay : _story).get())
        runAfter(*stage, step.animWait, stage->bind([stage] { Timeline::of(*stage).resume(); }));
}

void CityGuide::followActor(DueGuideStep due) {
    const GuideStep& step = *due.step;
    city.NotTouch = true;
    guideMasks().hideMaskSprite();
    const Handle<Node> actor =
        *step.cameraBindByTag == kNewShipTag ? shared().moveship : Handle(_story->findChild(*step.cameraBindByTag));
    // An actor that is not there has nothing to follow, so the step goes on without a camera move.
    if (!actor)
        return due.popCb();

    // The lambda refers to the step itself, not to the local due, so the step must outlive the
    // following. The framing is taken once, as the fixed start of the whole move.
    _story->everyFrame(bind([this, &step, actor, from = city.camera.framing(), time = Seconds()](Seconds dt) mutable {
        if (!actor)
            return;
        // Fast at first, then slowing. Halfway through scaleTime the eased value is about 0.87, so
        // a zoom from 1 to 2 already stands at 1.87. A scaleTime of zero gives 1 at once.
        const double eased = ease::circleOut(step.scaleTime > 0s ? std::min(time / step.scaleTime, 1.0) : 1);
        const double zoom = std::lerp(from.zoom, step.scaleSize.value_or(from.zoom), eased);
        // The actor's position is read anew each frame. With bindActor the fraction is 1, so the
        // camera stays on the actor from the first frame and only the zoom eases.
        city.camera.scaleAnimByTime(zoom, from.origin, actor->position(), step.bindActor ? 1 : eased);
        time += dt;
    }));
    // The timer below calls popCb but does not stop the following: the camera stays with the actor
    // until endCamera runs.
    due.endCamera = bind([this] { _story->stopEveryFrame(); });
    runAfter(*_story, step.scaleTime, bind([this, due] {
        city.NotTouch = false;
        due.popCb();
    }));
}

} // namespace brim
