#include "app/ui/skipTutorial.h"

#include "app/config/LocalSaveData.h"
#include "app/config/guide/guideConfig.h"
#include "app/data/task/TaskMgr.h"
#include "app/routes/Application.h"
#include "app/ui/WidgetsOf.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"

namespace brim::utils {
namespace {

constexpr int kAboveGuide = 100;

/// Loads the layout the first time only.
Node& showOverlay(Node& layer, std::string_view name, std::string_view layout) {
    Node* overlay = layer.findChild(name);
    if (!overlay) {
        overlay = &layer.addChild(loadLayout(layout), kAboveGuide);
        overlay->setName(name);
        overlay->setAnchor(kCenter);
        overlay->setPosition(screenSize().center());
    }
    overlay->setVisible(true);
    return *overlay;
}

void skipGuide() {
    auto& settings = gLocalSaveData();
    // A second tap before the restart must not overwrite the step at which the player left.
    if (settings.nGuideID <= guideConfig::kSequenceCount)
        settings.endGuide = std::exchange(settings.nGuideID, guideConfig::kSequenceCount + 1);
    settings.save();
    taskMgr().clearRask();
    gApp().restartAppOnNextFrame();
}

void askToSkip(Node& layer) {
    Node& question = showOverlay(layer, "confirmWidget", "ui/Layer/skip_tutorial_confirm");
    WidgetsOf(question).setOnTap("Button_rate", [] { skipGuide(); });
    for (const auto name : {"Button_close", "Button_complain"})
        WidgetsOf(question).setOnTap(name, question.bind([&question] { question.setVisible(false); }));
}

} // namespace

void addTSkip(Node& layer) {
    const WidgetsOf skip = showOverlay(layer, "skipWidget", "ui/Layer/skip_tutorial");
    skip.setOnTap("Button_skiptutorial", layer.bind([&layer] { askToSkip(layer); }));
}

} // namespace brim::utils
