/*
 * Lends one pooled finger to two uses: pointing at a building for a set time, and hinting at the
 * task strip after a wait. update adds up the wait and starts the hint, while pointAt takes the
 * finger over and holds the hint back through noNeedFinger until the finger has faded. Both uses
 * end in releaseFinger, which also starts the wait again.
 */
#include "app/modules/city/PointingFinger.h"

#include "app/config/ui/city.h"
#include "app/modules/city/City.h"
#include "app/routes/ViewOpener.h"
#include "platform/action/actions.h"

namespace brim {
namespace {

using namespace uiConfig;

constexpr std::string_view kMovement = "city_tutorial_finger";
constexpr int kOverHeadButtons = 20;
constexpr double kDimStrip = 122;
constexpr std::string_view kFingerName = "Node_finger";

} // namespace

void PointingFinger::pointAt(const BuildingWidget& building) {
    // The finger may be out for the hint, and the strip's pulse has to end with it.
    releaseFinger();
    noNeedFinger = true;
    _finger = city.pools.getAnim(kMovement, city.map.resStatusLayer,
                                 building.templatePos + handPosDiff[building.record.buildinganim()]);
    _finger->setZ(kOverHeadButtons);
    _finger->setName(kFingerName);
    const auto end = [this] {
        releaseFinger();
        noNeedFinger = false;
    };
    _finger->runAction(act::sequence(act::delay(fingerPos_dispear_time),
                                     act::fadeOut(fingerPos_fadeOut_time, ease::sineOut), act::call(bind(end))));
}

void PointingFinger::releaseFinger() {
    if (_finger)
        _finger->setName("");
    _finger.reset();
    _untouchedFor = {};
    // The exchange empties the handle, so a second call leaves the strip alone. A stopped pulse
    // can leave any opacity from kDimStrip up, hence the reset.
    if (const Handle<Node> strip = std::exchange(_pulsingStrip, {})) {
        strip->stopAllActions();
        strip->setOpacity(kOpaque);
    }
}

/// A screen over the city hides the finger, which points at what can't be touched then, and holds its hint back.
void PointingFinger::update(Seconds dt) {
    const bool isCovered = !UIMgr().isTop(city.screen);
    if (_finger)
        _finger->setVisible(!isCovered);
    if (isCovered)
        _untouchedFor = {};
    else if (!noNeedFinger && !_finger && (_untouchedFor += dt) > fingerPos_wait_time)
        hintAtTask();
}

void PointingFinger::hintAtTask() {
    const Node* task = city.hud.find("Panel_task");
    // Zeroes the wait, so the next try comes after another fingerPos_wait_time and not on the next
    // frame.
    if (!task || !task->isShown())
        return releaseFinger();
    _finger = city.pools.getAnim(kMovement, city.map.UIResAddLayer, {fingerPos.x, task->worldBox().center().y});
    _finger->setName(kFingerName);
    _pulsingStrip = task->get("Image_bg");
    _pulsingStrip->runAction(
        act::forever(act::sequence(act::fadeTo(Task_ImgBG_FadeTime, kDimStrip), act::fadeIn(Task_ImgBG_FadeTime))));
}

void PointingFinger::runLayerAction() {
    noNeedFinger = false;
}

void PointingFinger::stopLayerAction() {
    releaseFinger();
    noNeedFinger = true;
}

} // namespace brim
