#pragma once

#include <deque>
#include <memory>
#include <set>

#include "app/ui/stack/BaseScene.h"
#include "app/ui/stack/Ticker.h"
#include "app/ui/stack/View.h"

namespace brim {

/// The z of what lies on a scene. A stacked screen is at its layer order plus its depth.
namespace zOrder {
inline constexpr int kToast = 400;
inline constexpr int kPopUp = 1000;
inline constexpr int kGuideMask = 1004;
inline constexpr int kTapGuard = 99999;
inline constexpr int kBlocker = 100000;
inline constexpr int kCurtain = 999999;
inline constexpr int kMessageBox = 999999;
} // namespace zOrder

/// The one manager of screens: the stack of the current scene, the cache, toasts, the blocker and the back key.
/// Everything but scenes and tools knows it only as `UIMgr()`.
class UIManager final : public ViewOpener, public Listening<> {
public:
    UIManager();
    ~UIManager() override;

    using ViewOpener::popView;
    Handle<Node> push(const AnyRoute& route) override;
    void popView() override;
    void popView(Node& view) override;
    void clearView() override;
    void clearTopView() override;
    Node* findView(std::string_view name) const override;
    std::vector<std::string_view> viewNames() const override;
    bool isGuideListener(const Node& view) const override { return _guideListener.get() == &view; }
    bool isTop(const Node& view) const override { return !stack().empty() && stack().back().view.get() == &view; }

    void createLoadingLayer(Callback<bool()> continueCb = {}) override;
    void popLoadingLayer() override;
    bool isBlocked() const;

    void pushScrollMessage(const std::vector<proto::ScrollMessageInfo>& vMsgs) override { _ticker.push(vMsgs); }
    void removeMessageNode() override { _ticker.removeNode(); }
    bool isSwitchClosed(uint32_t hash) const override { return _dynamicSwitch.contains(hash); }

    /// Opens a screen outside the stack, straight on the current scene. Null if the route has none.
    View* attach(const AnyRoute& route, int z);

    BaseScene* curScene() const { return _curScene.get(); }
    void setCurScene(BaseScene& scene) { _curScene = scene; }

    // What a scene tells of its life, so that its screens go where the player still sees them.
    void sceneEnters(BaseScene& scene);
    void sceneLeaves(BaseScene& scene);
    void sceneEnds(BaseScene& scene);

    /// While the guide runs, the back key does nothing and screens leave touches to the guide's overlay.
    Callback<bool()> isGuideOver = [] { return true; };
    /// Tells the name of each screen and scene that opens.
    Signal<std::string_view> opened;

private:
    friend class View;
    using Stack = std::vector<BaseScene::ViewRecord>;

    Owner* findViewOwner(std::string_view name) const override { return findView(name); }

    /// The current scene's, without the records of screens that have left on their own.
    Stack& stack() const;
    std::optional<size_t> depthOf(const Node& view) const;

    Handle<Node> returnTo(size_t index);
    void swapBehindCurtain(const AnyRoute& route);
    Handle<Node> createView(const AnyRoute& route);
    bool open(View& view, const AnyRoute& route);
    void coverBelow(size_t index);
    void uncoverFromTop();
    void detachAbove(size_t count);
    /// Keeps the quick repeats of a tap that closed a screen from what lay under it.
    void guardRepeatsAt(Vec2 place);
    /// Whether screens may still be put onto the current scene, from another one.
    bool canTakeScreensFrom(const BaseScene& scene) const;

    void playNextNotice();
    bool isNoticeQueued(const AnyRoute& notice) const;
    View* frontView() const;
    bool onBackKey();

    Handle<BaseScene> _curScene;
    Handle<Node> _guideListener;
    Handle<Node> _tapGuard;
    std::map<std::string_view, Ref<View>> _cacheView;
    /// The toasts that wait for the one on the screen.
    std::deque<AnyRoute> _noticeArr;
    Handle<View> _notice;
    /// The curtain that falls before a screen takes the whole stack, and the screen that it brings until it has: a
    /// push of the same screen meanwhile changes what it brings.
    Handle<View> _curtain;
    std::shared_ptr<AnyRoute> _behindCurtain;
    std::vector<Handle<View>> _blockers;
    std::set<uint32_t> _dynamicSwitch;
    Ticker _ticker;
    mutable Stack _noStack;
};

UIManager& uiManager();

} // namespace brim
