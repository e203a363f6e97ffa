#include "app/ui/stack/UIManager.h"

#include "app/config/text.h"
#include "app/net/NetworkManager.h"
#include "app/routes/core.h"
#include "platform/action/actions.h"
#include "platform/base/Bridge.h"
#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/layout/Layouts.h"
#include "protocol/connection.h"

namespace brim {
namespace {

constexpr std::string_view kCity = "MainCityLayer";
constexpr std::string_view kWorldMap = "ResMapLayer";
constexpr std::string_view kLostLine = "SetNetWork";
constexpr std::array<std::string_view, 6> kGuideViews{
    "BattlePrepareLayer", "ChapterSelectLayer", "LevelInfoLayer", "LevelSelectLayer", kCity, kWorldMap};
constexpr Seconds kDetachDelay = 0.05s;
/// A second tap that follows this soon after the first lifts, and lands this near it, is one double tap.
constexpr Seconds kRepeatGap = 0.3s;
constexpr double kRepeatReach = 60;
constexpr int kBackKeyPriority = 1;

bool isGetGuideView(std::string_view name) {
    return std::ranges::count(kGuideViews, name) > 0;
}

/// Every route has its screen: one without is a missing resource, skipped in the game and fatal to a test.
bool hasScreen(const AnyRoute& route) {
    const bool isRegistered = Registry<View>::find(route.name()) != nullptr;
    if (!isRegistered)
        reportMissing("screen", route.name());
    return isRegistered;
}

void uncover(View& view) {
    view.setVisible(true);
    view.resume();
    view.show();
}

} // namespace

UIManager::UIManager() {
    listen<proto::SCDynamicSwitch>([this](const proto::SCDynamicSwitch& message) {
        _dynamicSwitch.insert(message.nTypeHash.begin(), message.nTypeHash.end());
    });
    listen(event::FRAME_UPDATE, [this] { playNextNotice(); });
    if (!bridge().isIos())
        input().addKeyListener(kBackKeyPriority, bind([this](Key key) { return key == Key::Back && onBackKey(); }));
}

UIManager::~UIManager() = default;

UIManager& uiManager() {
    return dynamic_cast<UIManager&>(UIMgr());
}

UIManager::Stack& UIManager::stack() const {
    if (!_curScene)
        return _noStack;
    std::erase_if(_curScene->_views, [](const auto& record) {
        if (!record.view)
            logWarn("{} left its scene without being closed", record.viewName);
        return !record.view;
    });
    return _curScene->_views;
}

std::optional<size_t> UIManager::depthOf(const Node& view) const {
    const Stack& views = stack();
    const auto found = std::ranges::find_if(views, [&](const auto& record) { return record.view.get() == &view; });
    return found == views.end() ? std::nullopt : std::optional<size_t>(found - views.begin());
}

Node* UIManager::findView(std::string_view name) const {
    const Stack& views = stack();
    const auto found = std::ranges::find(views, name, &BaseScene::ViewRecord::viewName);
    return found == views.end() ? nullptr : found->view.get();
}

std::vector<std::string_view> UIManager::viewNames() const {
    std::vector<std::string_view> names;
    std::ranges::transform(stack(), std::back_inserter(names), &BaseScene::ViewRecord::viewName);
    return names;
}

Handle<Node> UIManager::push(const AnyRoute& route) {
    if (!_curScene || !hasScreen(route))
        return {};
    if (route.find<route::NoticeLayer>()) {
        if (isNoticeQueued(route))
            return {};
        _noticeArr.push_back(route);
        playNextNotice();
        return {};
    }
    if (route.find<route::NoticeLayerShip>()) {
        attach(route, zOrder::kToast);
        return {};
    }
    const Stack& views = stack();
    for (size_t index = 0; index < views.size(); ++index)
        if (views[index].viewName == route.name() && !views[index].view->needMultiplex)
            return returnTo(index);
    if (route.name() == kWorldMap || (route.name() == kCity && !views.empty())) {
        // A screen already on its way behind the curtain comes once, as it was asked for last.
        if (_curtain && _behindCurtain && _behindCurtain->name() == route.name())
            *_behindCurtain = route;
        else
            swapBehindCurtain(route);
        return {};
    }
    return createView(route);
}

Handle<Node> UIManager::returnTo(size_t index) {
    const Handle<View> view = stack()[index].view;
    detachAbove(index + 1);
    uncover(*view);
    uncoverFromTop();
    return view;
}

void UIManager::swapBehindCurtain(const AnyRoute& route) {
    auto coming = std::make_shared<AnyRoute>(route);
    const auto swap = [this, coming] {
        if (_behindCurtain == coming)
            _behindCurtain.reset();
        // A line lost while the curtain fell keeps its panel in front, or the player would be left offline with
        // nothing to say so.
        const bool isLineLost = std::ranges::count(viewNames(), kLostLine) > 0 && !networkManager().isConnected();
        clearView();
        createView(*coming);
        if (isLineLost)
            push(AnyRoute(route::SetNetWork{}));
    };
    _curtain = attach(AnyRoute(route::LoadingLayer{.isGotoLayer = true, .callback = bind(swap)}), zOrder::kCurtain);
    _behindCurtain = std::move(coming);
}

Handle<Node> UIManager::createView(const AnyRoute& route) {
    const auto cached = _cacheView.find(route.name());
    const Ref<View> view = cached != _cacheView.end() ? cached->second : Registry<View>::find(route.name())->make();
    view->removeFromParent();
    view->setVisible(true);

    // The record comes first, so that the screen can close itself, or open another above it, while it opens.
    BaseScene& scene = *_curScene;
    stack().push_back({*view, route.name()});
    const auto depth = static_cast<int>(stack().size());
    if (isGetGuideView(route.name()))
        _guideListener = *view;
    if (!open(*view, route))
        popView(*view);

    const auto index = depthOf(*view);
    if (!index)
        return {};
    *view->_isClosed = false;
    if (view->_isFull)
        coverBelow(*index);
    else
        view->standsOverPartial(*index > 0 && !stack()[*index - 1].view->_isFull);
    uncoverFromTop();
    scene.addChild(view, view->layerOrder + depth);
    return *view;
}

bool UIManager::open(View& view, const AnyRoute& route) {
    const Callback<bool()> guarded = unowned([&] {
        view.setName(route.name());
        Registry<View>::find(route.name())->open(view, route);
        view.listenToTouches(isGuideOver());
        layouts().arrangeQueued();
        return true;
    });
    opened.emit(route.name());
    return guarded();
}

View* UIManager::attach(const AnyRoute& route, int z) {
    if (!_curScene || !hasScreen(route))
        return nullptr;
    const Ref<View> view = Registry<View>::find(route.name())->make();
    return open(*view, route) ? &_curScene->addChild(view, z) : nullptr;
}

void UIManager::coverBelow(size_t index) {
    for (const auto& record : Stack(stack().begin(), stack().begin() + index)) {
        if (record.view && record.view->isVisible() && !record.view->staysInFront) {
            record.view->setVisible(false);
            record.view->pause();
            record.view->hide();
        }
    }
}

/// Shows the top screen, and below a partial one all down to the nearest full one.
void UIManager::uncoverFromTop() {
    const Stack views = stack();
    // Broadcasts keep clear of the bars of the full screen in front.
    const auto fromTop = views | std::views::reverse;
    const auto full =
        std::ranges::find_if(fromTop, [](const auto& record) { return record.view && record.view->_isFull; });
    _ticker.setDrop(full != fromTop.end() ? full->view->broadcastDrop : std::nullopt);
    for (const auto& record : views | std::views::reverse) {
        if (isGetGuideView(record.viewName))
            _guideListener = record.view;
        if (isGetGuideView(record.viewName) || views.back().view->_isFull)
            break;
    }
    for (const auto& record : views | std::views::reverse) {
        // A screen's `show` may open or close others, and that call has then put the stack in order.
        if (stack().empty() || stack().back().view != views.back().view)
            return;
        if (!record.view->isVisible())
            uncover(*record.view);
        if (record.view->_isFull)
            return;
    }
}

void UIManager::popView() {
    if (!stack().empty())
        popView(*stack().back().view);
}

void UIManager::popView(Node& node) {
    if (const auto index = depthOf(node)) {
        const auto [view, name] = stack()[*index];
        stack().erase(stack().begin() + *index);
        if (view->_isCache)
            _cacheView.emplace(name, refOf(*view));
        *view->_isClosed = true;
        view->cancelCallbacks();
        view->resume();
        view->stopAllActions();
        view->runAction(act::sequence(act::delay(kDetachDelay), act::removeSelf()));
    }
    uncoverFromTop();
}

void UIManager::detachAbove(size_t count) {
    while (stack().size() > count) {
        const Ref<View> view = refOf(*stack().back().view);
        stack().pop_back();
        *view->_isClosed = true;
        view->removeFromParent();
        view->cancelCallbacks();
        view->resume();
    }
}

void UIManager::clearView() {
    detachAbove(0);
    for (const auto& [name, view] : std::exchange(_cacheView, {}))
        view->removeFromParent();
}

void UIManager::clearTopView() {
    detachAbove(1);
}

/// Each repeat that lifts holds the guard for one more, so that a triple tap is kept whole.
void UIManager::guardRepeatsAt(Vec2 place) {
    if (!_curScene)
        return;
    if (_tapGuard)
        _tapGuard->removeFromParent();
    Node& guard = _curScene->addChild(make<Node>(), zOrder::kTapGuard);
    _tapGuard = guard;
    const auto expire = [guard = _tapGuard] {
        guard->stopAllActions();
        guard->runAction(act::sequence(act::delay(kRepeatGap), act::removeSelf()));
    };
    expire();
    guard.addTouchListener(
        {.began = guard.bind([place](const Touch& touch) { return touch.start.distanceTo(place) <= kRepeatReach; }),
         .ended = guard.bind([expire](const Touch&) { expire(); }),
         .hearsWhileHidden = true});
}

bool UIManager::canTakeScreensFrom(const BaseScene& scene) const {
    return _curScene && _curScene.get() != &scene && !_curScene->_hasEnded;
}

/// Whether it is being replaced or only covered is not known yet, so its screens are set aside either way.
void UIManager::sceneLeaves(BaseScene& scene) {
    if (!canTakeScreensFrom(scene))
        return;
    for (const auto& record : scene._views)
        if (record.view)
            scene._awayViews.push_back(refOf(*record.view));
    for (const auto& view : scene._awayViews)
        view->detach();
}

/// A covered scene that comes back finds its screens where they were.
void UIManager::sceneEnters(BaseScene& scene) {
    setCurScene(scene);
    for (const auto& view : std::exchange(scene._awayViews, {}))
        if (const auto index = depthOf(*view))
            scene.addChild(view, view->layerOrder + static_cast<int>(*index) + 1);
}

/// The scene that replaces it takes its screens over, above its own. One that it has open already stays alone.
void UIManager::sceneEnds(BaseScene& scene) {
    const std::vector<Ref<View>> away = std::exchange(scene._awayViews, {});
    const Stack records = std::exchange(scene._views, {});
    if (away.empty() || !canTakeScreensFrom(scene))
        return;
    BaseScene& next = *_curScene;
    for (const auto& record : records) {
        if (!record.view)
            continue;
        const Ref<View> view = refOf(*record.view);
        if (!view->needMultiplex && findView(record.viewName)) {
            next.addChild(view);
            view->cancelCallbacks();
            view->removeFromParent();
            continue;
        }
        stack().push_back(record);
        const size_t depth = stack().size();
        if (view->_isFull)
            coverBelow(depth - 1);
        next.addChild(view, view->layerOrder + static_cast<int>(depth));
    }
    uncoverFromTop();
}

/// A toast whose scene was left holds up no other.
void UIManager::playNextNotice() {
    if (_noticeArr.empty() || (_notice && _notice->parent() && _notice->parent() == curScene()))
        return;
    if (_notice)
        _notice->removeFromParent();
    const AnyRoute next = _noticeArr.front();
    _noticeArr.pop_front();
    _notice = attach(next, zOrder::kToast);
}

/// The same words again, while they wait their turn already, say nothing new: a button tapped over and over queues no
/// toasts that would go on for seconds over the screens that follow.
bool UIManager::isNoticeQueued(const AnyRoute& route) const {
    const auto& notice = *route.find<route::NoticeLayer>();
    return std::ranges::any_of(_noticeArr, [&](const AnyRoute& queued) {
        const auto* other = queued.find<route::NoticeLayer>();
        return other && other->str == notice.str && other->type1 == notice.type1 &&
               other->spriteName == notice.spriteName;
    });
}

bool UIManager::isBlocked() const {
    return std::ranges::any_of(_blockers,
                               [this](const auto& blocker) { return blocker && blocker->parent() == curScene(); });
}

void UIManager::createLoadingLayer(Callback<bool()> continueCb) {
    if (!isBlocked())
        _blockers.emplace_back(attach(AnyRoute(route::TranBlockLayer{std::move(continueCb)}), zOrder::kBlocker));
}

/// Also from a scene that another was pushed over in the meantime.
void UIManager::popLoadingLayer() {
    for (const auto& blocker : std::exchange(_blockers, {}))
        if (blocker)
            blocker->removeFromParent();
}

/// What the player sees in front. That need not be the last screen opened: a box stays in front of those opened after
/// it.
View* UIManager::frontView() const {
    if (stack().empty())
        return nullptr;
    View* front = stack().back().view.get();
    for (Node* child : _curScene->children())
        if (child->isVisible() && depthOf(*child))
            front = static_cast<View*>(child);
    return front;
}

/// The back key acts on the screen in front: its own handling, or else it closes.
bool UIManager::onBackKey() {
    if (!isGuideOver() || !_curScene)
        return false;
    View* front = frontView();
    if (front && front->backButtonCallback())
        return true;
    if (stack().size() > 1)
        popView(*front);
    else
        showMessageBox(
            getText("setting_exitgame"), [] { bridge().call(HostCall::PromptQuit); }, [] {});
    return true;
}

} // namespace brim
