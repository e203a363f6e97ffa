#include "app/ui/stack/BaseScene.h"

#include "app/ui/GuideMasks.h"
#include "app/ui/stack/UIManager.h"

namespace brim {
namespace {

/// Scenes may outlive the run that made them, as far as the end of the program.
UIManager* screens() {
    return dynamic_cast<UIManager*>(ViewOpener::findCurrent());
}

} // namespace

BaseScene::BaseScene() {
    uiManager().setCurScene(*this);
    // The guide's overlays belong to the step that put them up, on the scene that it ran on.
    if (GuideMasks* masks = GuideMasks::findCurrent())
        masks->hideMaskSprite();
    onEvent(NodeEvent::Enter, bind([this] {
                if (UIManager* manager = screens())
                    manager->sceneEnters(*this);
            }));
    onEvent(NodeEvent::Exit, bind([this] {
                if (UIManager* manager = screens())
                    manager->sceneLeaves(*this);
            }));
    onEvent(NodeEvent::Cleanup, bind([this] {
                _hasEnded = true;
                if (UIManager* manager = screens())
                    manager->sceneEnds(*this);
                _awayViews.clear();
            }));
}

} // namespace brim
