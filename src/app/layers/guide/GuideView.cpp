// The guide's highlight: a dim veil with a soft hole over what the player is to touch, a finger that taps on it and a
// pulsing hint. A tap anywhere on the veil is handed on to what lies under the hole.

#include "app/data/battle/BattleDataMgr.h"
#include "app/data/city/BuildingMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/city.h"
#include "app/routes/guide.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/GuideMasks.h"
#include "app/ui/skipTutorial.h"
#include "app/ui/stack/UIManager.h"
#include "framework/Audio.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Timeline.h"
#include "platform/input/Input.h"
#include "platform/layout/Placement.h"
#include "platform/scene/Director.h"

namespace brim {
namespace {

/// Blocks every touch while the camera moves or the guide waits; it alone has no way to skip the guide.
constexpr std::string_view kBlocker = "tutorial_forbiddenop_mask";
constexpr std::string_view kHint = "ui/Node/node_tutorial_hint";
constexpr std::string_view kFinger = "city_res_collect";
/// The hole's user text may name what it covers: "cover=SCREEN/NODE", or "cover=slot" for the step's building.
constexpr std::string_view kCover = "cover=";
constexpr std::string_view kBuildingSlot = "slot";
constexpr std::string_view kStarGate = "ProjectNode_stargate";
/// Around what the hole covers, in points.
constexpr double kHoleMargin = 10;
/// Between the hole's frame and the screen's edges, in points, and the share of its size by which the frame's glow
/// swells it beyond the hole.
constexpr double kScreenEdge = 6;
constexpr double kFrameSwell = 0.025;
constexpr int kRadarType = 13;

bool isInside(const Node* hole, Vec2 point) {
    return hole && hole->isShown() && hole->containsWorldPoint(point);
}

/// The part of the hole that the screen shows whole, frame and all: a hole over something at an edge of the screen, or
/// wider than it, keeps within it.
Rect keptOnScreen(const Rect& box) {
    const Size screen = screenSize();
    const double acrossEdge = kScreenEdge + kFrameSwell * std::min(box.width, screen.width);
    const double upEdge = kScreenEdge + kFrameSwell * std::min(box.height, screen.height);
    const Rect room{acrossEdge, upEdge, screen.width - 2 * acrossEdge, screen.height - 2 * upEdge};
    const Rect kept = box.intersection(room);
    return kept.isEmpty() ? box : kept;
}

} // namespace

class GuideView final : public BasicLayer {
public:
    void open(const route::GuideView& route) {
        _args = route;
        const GuideStep& step = *route.guideData;
        setMaskOpacity(0);
        layerOrder = 1005;
        staysInFront = true;
        swallowTouch = false;

        Node& root = initUI(fmt::format("ui/Layer/{}", step.guideViewRes));
        root.setSize(size());
        if (step.guideViewRes != kBlocker)
            utils::addTSkip(*this);
        _panel = root.get("Panel_tutorial");
        _hole = _panel->findChild("Image_mask");
        _secondHole = _panel->findChild("Image_mask1");
        blockTouches();
        if (step.waitBuiled == GuideStep::Radar::Radar_END)
            battleDataMgr().GuideAttack(false);
        if (!_hole) {
            guideMasks().hideMaskSprite();
            return;
        }

        if (!step.nofinger) {
            Armature& finger = _hole->addChild(make<Armature>(kFinger), 10);
            finger.setName("Armature_finger");
            finger.setPosition(_hole->size().center());
            if (step.fingerFlipX)
                finger.setScale({-1, 1});
            if (step.fingerFlipY)
                finger.setRotation(90);
            _finger = finger;
        }
        if (auto* upgrade = root.find<Widget>("Button_upgrade"))
            upgrade->setOnClick(upgrade->bind([upgrade] { upgrade->setTouchEnabled(false); }));
        if (root.find<Widget>("Button_raise"))
            onTap("Button_raise", [] {
                guideManager().endGuide();
                eventMgr().sendMessage(event::RAISE_NATION_FLAG);
            });
        if (!step.nodeName.empty())
            Timeline::load(_hole->get(step.nodeName), kHint).play("scale_ani", Repeat::Loop);

        _hasVeil = _panel->userText().find("noMask") == std::string::npos;
        followTarget();
        everyFrame(bind([this](Seconds) { followTarget(); }));
    }

    void onEnter() override {
        BasicLayer::onEnter();
        const GuideStep& step = *_args.guideData;
        _sendGuideEnd = 0;
        if (!step.soundSFXID.empty())
            audio().playSound(step.soundSFXID);
        if (step.wait) {
            _sendGuideEnd = 2;
            after(*step.wait, [this] {
                _sendGuideEnd = 0;
                if (_args.endCamera)
                    _args.endCamera();
                close();
                guideManager().endGuide();
            });
        }
        if (step.waitBuiled == GuideStep::Radar::Radar)
            listen(event::BUILDING_LEVEL_CHANGE, [this] { onBuildingLevel(); });
        if (_args.releaseFunc)
            after(GuideOverlayArgs::kReleaseDelay, [this] { _args.releaseFunc(); });
        if (!_hole)
            return;
        if (!step.anim.empty())
            Timeline::of(layout()).play(step.anim, step.notLoop ? Repeat::Once : Repeat::Loop);
        if (_finger)
            _finger->play("city_tutorial_finger");
    }

    void onExit() override {
        if (std::exchange(_sendGuideEnd, 0) == 2 && _args.endCamera)
            _args.endCamera();
        if (_args.endcb)
            _args.endcb();
        for (const auto name : {"skipWidget", "confirmWidget"})
            if (Node* skip = findChild(name))
                skip->setVisible(false);
        BasicLayer::onExit();
    }

private:
    /// The veil takes every touch beside the holes, and hands each tap that lifts there on to the first hole.
    void blockTouches() {
        addTouchListener({
            .began = bind([this](const Touch& touch) {
                return !_isForwarding && !isInside(_hole.get(), touch.position) &&
                       !isInside(_secondHole.get(), touch.position);
            }),
            .ended = bind([this](const Touch&) { forwardTap(); }),
            .wheel = bind([](const Wheel&) { return true; }),
        });
    }

    void forwardTap() {
        if (!_hole || !_hole->isShown())
            return;
        // The veil lets the tap through until it has reached what lies under the hole.
        _isForwarding = true;
        input().injectTap(_hole->worldBox().center());
        after(0s, [this] { _isForwarding = false; });
    }

    Handle<Node> coveredNode() const {
        const std::string& user = _hole->userText();
        const auto at = user.find(kCover);
        if (at == std::string::npos)
            return {};
        const std::string_view path = std::string_view(user).substr(at + kCover.size());
        if (path.starts_with(kBuildingSlot))
            return buildingNode();
        // A screen, and then each name below the one before.
        auto slash = path.find('/');
        Node* node = UIMgr().findView(path.substr(0, slash));
        while (node && slash != std::string_view::npos) {
            const auto from = slash + 1;
            slash = path.find('/', from);
            node = node->find<Node>(path.substr(from, slash == std::string_view::npos ? slash : slash - from));
        }
        return node && path.find('/') != std::string_view::npos ? Handle<Node>(node) : Handle<Node>();
    }

    /// The plot of the step's building, or the star gate.
    Handle<Node> buildingNode() const {
        const auto slot = _args.guideData->pos;
        Node* city = UIMgr().findView("MainCityLayer");
        if (!slot || !city)
            return {};
        const BuildingRecord* building =
            *slot == GuideStep::kStarGate ? nullptr : buildingMgr().getBuildingDataByPos(*slot);
        if (!building && *slot != GuideStep::kStarGate)
            return {};
        Node* plot = city->find<Node>(building ? std::string_view(building->Node_mark()) : kStarGate);
        return plot ? Handle<Node>(plot->find<Node>("Panel_select")) : Handle<Node>();
    }

    /// Fits the hole over what it covers, and draws the veil again only when that has moved.
    void followTarget() {
        // What the hole covers may open just after the overlay, as the building screen does.
        if (!_target)
            _target = coveredNode();
        Rect box = _hole->worldBox();
        if (_target && _target->isShown() && _target->scaleX() != 0 && _target->scaleY() != 0) {
            // Without the target's own scale, so that a button that pulses to draw the eye does not move the hole.
            const Rect pulsing = _target->worldBox();
            const Size size{pulsing.width / std::abs(_target->scaleX()), pulsing.height / std::abs(_target->scaleY())};
            const Rect covered{pulsing.center() - size.center(), size};
            box = keptOnScreen({covered.x - kHoleMargin, covered.y - kHoleMargin, covered.width + 2 * kHoleMargin,
                                covered.height + 2 * kHoleMargin});
        }
        if (_drawnHole == box)
            return;
        _drawnHole = box;
        _hole->setSize(box.size());
        _hole->setWorldPosition(box.center());
        // The frame fills the hole as it now is.
        doLayout(*_hole);
        if (_finger)
            _finger->setPosition(_hole->size().center());
        if (!_hasVeil)
            return guideMasks().hideMaskSprite();
        guideMasks().LayerMask(*_panel);
        guideMasks().showMaskSprite();
    }

    void onBuildingLevel() {
        if (buildingMgr().getBuildingMaxLevelPos(kRadarType) <= 0)
            return;
        battleDataMgr().GuideAttack(true);
        guideManager().endGuide();
    }

    GuideOverlayArgs _args;
    Handle<Node> _panel;
    Handle<Node> _hole;
    Handle<Node> _secondHole;
    Handle<Armature> _finger;
    Handle<Node> _target;
    std::optional<Rect> _drawnHole;
    bool _hasVeil = true;
    bool _isForwarding = false;
    int _sendGuideEnd = 0;
};
REGISTER_VIEW(GuideView);

} // namespace brim
