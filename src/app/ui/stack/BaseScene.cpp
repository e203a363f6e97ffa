#include "app/ui/stack/BaseScene.h"

#include "app/ui/stack/UIManager.h"

namespace brim {

BaseScene::BaseScene() {
    uiManager().setCurScene(*this);
    onEvent(NodeEvent::Enter, bind([this] { uiManager().setCurScene(*this); }));
}

} // namespace brim
