/*
 * Darkens the screen for the guide and plays or ends the guide's steps on behalf of the screens.
 * Each overlay is made at its first use and then kept, so hiding it only takes it out of the
 * scene. LayerMask paints the windows and showMaskSprite puts an overlay up; the two are separate
 * calls. The free functions join this to the guide manager, which decides what is due and how long
 * to wait.
 */
#include "app/ui/GuideMasks.h"

#include "app/config/ui/common.h"
#include "app/ui/overlays.h"
#include "app/ui/stack/UIManager.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

constexpr double kMaskOpacity = uiConfig::renderTexture_guide_mask_alpha * kOpaque;

} // namespace

RenderTexture& GuideMasks::windowMask() {
    if (!_windowMask) {
        _windowMask = make<RenderTexture>(screenSize());
        _windowMask->setPosition(screenSize().center());
        _windowMask->setOpacity(kMaskOpacity);
        _windowMask->clear(kBlack);
    }
    return *_windowMask;
}

Node& GuideMasks::touchBlocker() {
    if (!_touchBlocker) {
        _touchBlocker = utils::fillNotTouchArea();
        _touchBlocker->setOpacity(kMaskOpacity);
    }
    return *_touchBlocker;
}

void GuideMasks::LayerMask(const Node& guidePanel) {
    // Painting adds to what the texture holds, so the last panel's windows must be blacked out
    // first.
    windowMask().clear(kBlack);
    for (const auto name : {"Image_mask", "Image_mask1"}) {
        if (const Node* place = guidePanel.findChild(name)) {
            const auto window = make<Sprite>("map/png/bulup_zz01.png");
            window->setPosition(place->position());
            window->setSize(place->size());
            // Puts the picture's own pixels, transparency included, in place of the black. With
            // ordinary blending, its transparent parts would leave the black as it was.
            window->setBlend(Blend::Replace);
            windowMask().paint(*window);
        }
    }
}

void GuideMasks::showMaskSprite(bool blockerOnly) {
    // Both overlays come off first, so the one added next has no parent and never shares the scene
    // with the other.
    hideMaskSprite();
    if (Scene* scene = director().runningScene())
        scene->addChild(refOf(blockerOnly ? touchBlocker() : windowMask()), zOrder::kGuideMask);
}

void GuideMasks::hideMaskSprite() {
    // An overlay that was never asked for is still null and is skipped, not made just to be
    // removed.
    for (Node* mask : {static_cast<Node*>(_windowMask.get()), _touchBlocker.get()})
        if (mask)
            mask->removeFromParent();
}

bool playDueGuideStep(const GuideList& triggers, GuideHost host) {
    const auto due = guideManager().judgeGuideManager(triggers, std::move(host));
    if (due)
        due->popCb();
    else
        guideMasks().hideMaskSprite();
    return due.has_value();
}

void endGuideAfterWait(Node& host, const GuideList& ends, Callback<void(GuideEndResult)> then) {
    // The callback holds its own copy of `ends`, because the caller's list may be gone by the time
    // the wait is over.
    host.after(guideManager().getGuideWait(ends),
               host.bind([ends, then = std::move(then)](Seconds) { then(guideManager().endGuideManager(ends)); }));
}

void endGuideThenStep(Node& host, const GuideList& ends, Callback<void()> nextStep) {
    endGuideAfterWait(host, ends, host.bind([nextStep = std::move(nextStep)](GuideEndResult result) {
        if (result.ended)
            nextStep();
    }));
}

} // namespace brim
