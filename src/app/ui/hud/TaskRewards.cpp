#include "app/routes/ViewOpener.h"
#include "app/routes/task.h"
#include "app/ui/hud/HudComponent.h"
#include "protocol/ProtocolConst.h"
#include "protocol/item.h"

namespace brim {

/// Opens a task's rewards when the item used for it answers, over the base and the world map alike. It draws nothing.
class TaskRewards final : public HudComponent<TaskRewards> {
    void enter() override {
        _visit.listen<proto::SCUseItemResp>([](const proto::SCUseItemResp& answer) {
            if (answer.nType == ProtocolConst::REWARD_TYPE_TASK)
                UIMgr().pushView(route::TaskResult{answer.vItems});
        });
    }
};
REGISTER_COMPONENT(TaskRewards);

} // namespace brim
