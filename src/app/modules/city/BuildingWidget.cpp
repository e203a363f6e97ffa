/*
 * Draws one slot from its record onto nodes that the map already holds. refreshLook() is the
 * central pass; setPose(), setWorking() and coverLevel() store their wish first, so later passes
 * keep it. The last stage, build state and working flag are remembered, so pictures and movements
 * are swapped only on a change. A null armature marks the gate, for which most of this is skipped.
 */
#include "app/modules/city/BuildingWidget.h"

#include "app/ui/ShaderMgr.h"
#include "platform/render/FrameCache.h"

namespace brim {
namespace {

constexpr const char* kLevelFont = "battle/font/building_lv.fnt";
/// Within a slot's node. A scaffold stands at -1 and 2, around the building at 0.
constexpr int kPlotOrder = -2;
constexpr int kFittingsOrder = 1;
constexpr int kLevelSignOrder = 10;
constexpr Color kLockedTint{130, 135, 160};

} // namespace

// Children fetched with find() may be missing and stay null. The level's label lives in a layer
// shared by the slots, so its place is a sum: a sign at (10, 20) in a node at (300, 400) puts it
// at (310, 420).
BuildingWidget::BuildingWidget(const BuildingRecord& record, Node& node, Node& levelLayer)
    : record(record), slot(record.npos), node(node), clickPanel(node.get<Widget>("Panel_select")),
      templatePos(node.position()), _still(node.get<Image>("building")), _armature(node.find<Armature>("building_ani")),
      _plot(node.find<Image>("Image_slots")), _lock(node.find<Image>("Image_lock")),
      _levelSign(node.find("building_lv")) {
    for (Node* child : node.children())
        if (child != &_still && child != _armature)
            child->setZ(child == _plot ? kPlotOrder : kFittingsOrder);
    if (_levelSign) {
        _levelSign->setZ(kLevelSignOrder);
        _levelLabel = &levelLayer.add<Label>("", TextStyle{.font = FontKind::Bitmap, .bitmapFont = kLevelFont});
        _levelLabel->setName(fmt::format("Level_{}", slot));
        _levelLabel->setPosition(templatePos + _levelSign->position());
    }
}

void BuildingWidget::refreshLook() {
    if (_levelSign) {
        showLevelSign();
        _levelLabel->setString(std::to_string(record.level()));
    }
    // The gate has neither stages nor a plot, and the wall's damage chooses its picture.
    if (!_armature)
        return;
    // This comes first because it may replace the armature that the lines below work on.
    showStage(rules::buildingStage(record.level()));
    // The remembered state starts empty, which differs from any value, so the first look always
    // applies it.
    if (std::exchange(_shownState, record.nbuildState) != record.nbuildState)
        showBuildState();
    _armature->setVisible(isBuilt() && !isLocked() && _pose.showsArmature);
    // A plan is drawn with the still picture alone. A built slot always shows something: if it is
    // locked or its pose hides the armature, the picture steps in.
    _still.setVisible(record.nbuildState == buildIngUpState::canBuild ||
                      (isBuilt() && (isLocked() || _pose.showsStill || !_pose.showsArmature)));
    _still.setColor(isLocked() ? kLockedTint : kWhite);
    if (_lock)
        _lock->setVisible(isLocked());
    // Last, because it runs the machinery only if the armature has just been made visible.
    animate();
}

void BuildingWidget::coverLevel(bool isCovered) {
    _isLevelCovered = isCovered;
    if (_levelSign)
        showLevelSign();
}

void BuildingWidget::showLevelSign() {
    const bool isShown = record.level() > 0 && !_isLevelCovered;
    _levelSign->setVisible(isShown);
    _levelLabel->setVisible(isShown);
}

void BuildingWidget::showStage(int stage) {
    // The memory starts at 1, so a first stage of 1 leaves the map's own picture and armature in
    // place.
    if (std::exchange(_stage, stage) == stage)
        return;
    const std::string structure = fmt::format("city_{}_{}", node.userText(), stage);
    // Without art for this stage the former look stays, and the search is not repeated until the
    // stage changes.
    if (!frameCache().find(structure + ".png"))
        return;
    _still.setFrame(structure + ".png");
    _armature->removeFromParent();
    _armature = &node.add<Armature>(structure);
    _armature->setName("building_ani");
}

void BuildingWidget::showBuildState() {
    const bool isPlan = record.nbuildState == buildIngUpState::canBuild;
    _still.setMaterial(isPlan ? shaderMgr().getShaderGL(ShaderMgr::build_can) : nullptr);
    _still.setBlend(isPlan ? Blend::Additive : Blend::Normal);
    _plot->setVisible(!isBuilt());
    _plot->setFrame(isPlan ? "city_plot_buildable.png" : "city_plot_locked.png");
}

void BuildingWidget::setWorking(bool isWorking) {
    // The wish is stored even without an armature, and an unchanged one costs nothing, so it may
    // be set at every tick.
    if (std::exchange(_isWorking, isWorking) != isWorking && _armature)
        animate();
}

void BuildingWidget::setPose(Pose pose) {
    _pose = std::move(pose);
    if (!_armature)
        return;
    // Played before the refresh, so that animate() can hold the new movement on its first frame if
    // the building is not working.
    _armature->play(_pose.movement);
    refreshLook();
}

void BuildingWidget::animate() {
    // An armature just put in by showStage() has no movement yet and takes up the pose's.
    if (_armature->current().empty())
        _armature->play(_pose.movement);
    if (_isWorking && _armature->isVisible())
        _armature->resumePlaying();
    else
        _armature->pauseAtFrame(0);
}

// Slots not yet built are left out, or the plan would lose its glow. The gate has its picture of
// damage dressed instead of an armature.
void BuildingWidget::setMaterial(const Ref<Material>& material) {
    if (!isBuilt())
        return;
    _still.setMaterial(material);
    if (_armature)
        _armature->setDisplayMaterial(material);
    else
        node.get("building_broken").setMaterial(material);
}

} // namespace brim
