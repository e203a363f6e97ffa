/*
 * Runs the wish screen from tap to reward. A tap on a panel goes through wish, which checks the
 * lock, the wishes left and the price, and then send counts the request and passes it on. Each
 * answer comes back to grant, which lowers that count and starts the gain label, the lights, the
 * multiplier and the flying icons. Landed icons set a timer in _bumps, which a frame callback
 * turns into the counter's swelling. The figures on the panels come from the player's wishing data
 * and are redrawn on the refresh event.
 */
#include "app/config/buildingIds.h"
#include "app/config/ui/resources.h"
#include "app/config/ui/shops.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/SharedFields.h"
#include "app/routes/buildings.h"
#include "app/routes/common.h"
#include "app/routes/player.h"
#include "app/routes/store.h"
#include "app/rules/wishing.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/PoolManager.h"
#include "app/ui/components/InfoSheet.h"
#include "app/ui/components/TopBar.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/base/Random.h"
#include "platform/layout/Layouts.h"
#include "platform/particle/ParticleSystem.h"
#include "protocol/store.h"

namespace brim {

using namespace uiConfig;
using namespace ProtocolConst;

/// The air supply's wishing well: a panel for each resource, free wishes first and then paid ones, and the drop that
/// a granted wish brings, with its multiplier and the icons that fly to the counter.
class WishingLayer final : public BasicLayer {
public:
    void open(const route::WishingLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/city_build_airsupply");
        onTap("Button_info", [this] { get<InfoSheet>("Panel_info").open(); });
        for (const auto& panel : kPanels) {
            Widget& widget = get<Widget>(panel.name);
            widget.setOnTouch(bind([&widget](TouchPhase phase, const Touch&) {
                widget.setScale(phase == TouchPhase::Began ? wishingPanelChoiceScale : 1.0);
            }));
            const int type = panel.type;
            widget.setOnClick(bind([this, type] { wish(type); }));
        }

        // The icons fly over the screen; the gain and the multiplier stand over them, where they were laid out.
        _flights = addChild(make<Node>(), 20);
        Node& figures = addChild(make<Node>(), 21);
        // Moves a label to another parent without moving it on the screen. Its world position has
        // to be read before detach, while there is still a parent to convert from; it is then
        // turned into the new parent's own coordinates.
        const auto lift = [&figures](Node& label) -> Node& {
            const Vec2 at = label.parent()->toWorld(label.position());
            Node& lifted = figures.addChild(label.detach());
            lifted.setPosition(figures.toLocal(at));
            return lifted;
        };
        Node& gain = lift(node("num_get"));
        // The laid-out scale and place are kept because the animation changes both, and each new
        // run starts from the place and settles at the scale.
        _gainScale = gain.scaleX();
        _gainPlace = gain.position();
        gain.setVisible(false);
        Node& multiple = lift(node("num_cri"));
        _multipleScale = multiple.scaleX();
        _multiplePlace = multiple.position();
        _multipleParent = figures;
        // Measured while the label still hangs in the scene, since the next line detaches it and
        // leaves it only as a template to clone.
        _iconStart = multiple.toWorld({multiple.width() / 2, 0});
        _multipleTemplate = multiple.detach();
        for (const char* particles : {"Particle_eff1", "Particle_eff2_cri"})
            setShown(particles, false);
        for (const auto& panel : kPanels) {
            Node& light = node(fmt::format("Image_eff_{}", panel.word));
            light.setVisible(false);
            light.setScale(kLightAtRest);
        }
        _idleIcons.reserve(kMostIcons);

        everyFrame([this](Seconds elapsed) { bumpCounters(elapsed); });
        listen(event::REFRESH_WISHING, [this] { draw(); });
        listen<proto::SCWishingWellResp>([this](const proto::SCWishingWellResp& answer) { grant(answer); });
        draw();
    }

    // The icons are children of _flights whether they are in the air or waiting hidden, so walking
    // its children returns both kinds. This happens before the base class's own exit. An exit
    // without _flights has nothing to return.
    void onExit() override {
        for (Node* icon : _flights ? _flights->children() : std::vector<Node*>{})
            poolManager().intoPool(*icon);
        BasicLayer::onExit();
    }

private:
    struct Panel {
        const char* name;
        const char* word;
        int type;
    };
    static constexpr Vec2 kLightAtRest{0.5, 0.05};
    static constexpr size_t kMostIcons = 30;
    static constexpr std::array kPanels = {Panel{"Panel_crystal", "crystal", GAME_RESOURCE_TYPE_CRYSTAL},
                                           Panel{"Panel_elec", "elec", GAME_RESOURCE_TYPE_ELEC},
                                           Panel{"Panel_gas", "gas", GAME_RESOURCE_TYPE_GAS},
                                           Panel{"Panel_antimatter", "antimatter", GAME_RESOURCE_TYPE_ANTIMASTER}};

    const proto::WishingWellUseInfo& wishes() const { return playerDataMgr().getWishiingData().wishingWellUseInfo; }
    bool isUnlocked(int type) const { return playerDataMgr().getResUnlockList().contains(type); }
    bool isFree() const { return wishes().nFreeWishNums > 0; }
    bool isPossible() const { return isFree() || wishes().nShopingWishNums > 0; }

    // The offers are indexed by resource type. A type beyond the list costs 0, and a negative one
    // becomes a huge index in the cast and ends the same way.
    int price(int type) const {
        const auto& offers = playerDataMgr().getWishiingData().vWishingWellItemBaseInfo;
        return static_cast<size_t>(type) < offers.size() ? offers[static_cast<size_t>(type)].nShoppingNedRmb : 0;
    }

    // Rebuilds each panel from the current data, so it can be called at any time. An unlocked
    // panel shows either the free button or the gold one, and a locked panel shows neither, with
    // its picture greyed.
    void draw() {
        const auto& offers = playerDataMgr().getWishiingData().vWishingWellItemBaseInfo;
        setShown("Text_free", isFree());
        setShown("Text_limit", !isFree());
        setText("Text_free", getText("FreeAirSuppliesTips") + std::to_string(wishes().nFreeWishNums));
        setText("Text_limit", getText("LeftSuppliesTips") + std::to_string(wishes().nShopingWishNums));
        for (const auto& panel : kPanels) {
            WidgetsOf widgets(node(panel.name));
            const bool isOpen = isUnlocked(panel.type);
            const auto* offer =
                static_cast<size_t>(panel.type) < offers.size() ? &offers[static_cast<size_t>(panel.type)] : nullptr;
            widgets.setText("Text_num", utils::thousands(offer ? offer->nBaseRewardValue : 0));
            widgets.setShown("Button_free", isOpen && isFree());
            widgets.setShown("Button_gold", isOpen && !isFree());
            widgets.setText("num_gold", utils::thousands(price(panel.type)));
            widgets.setShown("Image_unlockbg", !isOpen);
            widgets.node("Image_res").setGrey(!isOpen);
        }
    }

    int airSupplyLevel() const { return playerDataMgr().getBuildingLevelByType(buildingType::kAirSupply); }

    // The checks run from the cheapest refusal to the request itself: a locked resource ignores
    // the tap, no wishes left gives a toast, free wishes are used before paid ones, and a paid one
    // may still stop at the price or the confirmation.
    void wish(int type) {
        if (!isUnlocked(type))
            return;
        if (!isPossible())
            return UIMgr().toast(getText("text_you_cant_get_more"));
        // With two free wishes shown, two quick taps bring the count on the way to 2, and a third
        // tap is ignored until an answer lowers the count.
        if (isFree()) {
            // The server charges a wish that comes after the free ones; one shown as free waits for the answers.
            if (_wishesOnTheirWay < wishes().nFreeWishNums)
                send(type);
            return;
        }
        const int cost = price(type);
        if (!utils::costDiamond(cost))
            return;
        // Only the first paid wish, as the rule judges it from the wishes used and the building's
        // level, asks for confirmation. The request is then sent from the dialog's callback, not
        // from here.
        if (rules::isFirstPaidWish(wishes(), airSupplyLevel()))
            UIMgr().pushView(
                route::BuyConfirmSwishingView{bind([this, type] { send(type); }), static_cast<double>(cost)});
        else
            send(type);
    }

    // Both free and paid wishes go out through here, so that each request is counted once and
    // grant can take one off for each answer.
    void send(int type) {
        ++_wishesOnTheirWay;
        itemMgr().wishingBuy(type);
    }

    void grant(const proto::SCWishingWellResp& answer) {
        // Lowered before the result is looked at, so a refused wish also frees its place. The
        // floor of 0 keeps an answer that was never counted here from making the count negative,
        // which would let too many free taps through.
        _wishesOnTheirWay = std::max(_wishesOnTheirWay - 1, 0);
        if (answer.nOk != 1)
            return;
        showGain(answer.nValue);
        // Earlier multipliers are dismissed before showMultiple adds the new one, which would
        // otherwise be dismissed with them. A handle may be empty, since the labels remove
        // themselves at the end of their run.
        for (const auto& label : _multiples)
            if (label)
                dismiss(*label);
        audio().playSound("sound/common_buyitem.wav");
        if (answer.nMultiple > 1) {
            for (const char* name : {"Particle_eff1", "Particle_eff2_cri"})
                restart(name);
            flash(answer.nRewardType);
            showMultiple(answer.nMultiple);
            audio().playSound("sound/city_airsupply_cri.mp3");
            Node& wall = node("Image_wall");
            wall.runAction(act::sequence(act::scaleTo(wishingImgBgScaleTime, wishingImgBgScale),
                                         act::scaleTo(wishingImgBgScaleTime, 1)));
        } else {
            restart("Particle_eff1");
        }
        flyIcons(answer.nRewardType, wishingAwardItemCount(answer.nMultiple));
    }

    void restart(std::string_view name) {
        setShown(name, true);
        get<ParticleSystem>(name).restart();
    }

    // One label serves all gains, so an answer that comes during an earlier run has to undo it:
    // the old actions are stopped, and the place is restored because the fade-out moves the label
    // away from it.
    void showGain(int value) {
        setText("num_get", fmt::format("+{}", value));
        Node& gain = node("num_get");
        gain.stopAllActions();
        gain.setPosition(_gainPlace);
        gain.setScale(0.01);
        gain.setOpacity(0);
        gain.setVisible(true);
        gain.runAction(act::sequence(
            act::spawn(act::scaleTo(wishingLabelScaleToTime1, _gainScale + wishingLabelScaleAddPercent),
                       act::fadeIn(wishingLabelScaleToTime1)),
            act::scaleTo(wishingLabelScaleToTime2, _gainScale), act::delay(wishingDelayTime),
            act::spawn(act::moveBy(wishingFadeOutTime, {0, wishingMoveByOffsetY}), act::fadeOut(wishingFadeOutTime)),
            act::hide()));
    }

    /// The light of the granted resource swells, then flattens and fades.
    void flash(int type) {
        const auto* panel = std::ranges::find(kPanels, type, &Panel::type);
        if (panel == kPanels.end())
            return;
        Node& light = node(fmt::format("Image_eff_{}", panel->word));
        // The earlier run has to stop first, or its closing hide would switch off the new flash.
        light.stopAllActions();
        light.setScale(kLightAtRest);
        light.setOpacity(wishingImgEffectStartOpacity);
        light.setVisible(true);
        light.runAction(act::sequence(
            act::spawn(act::scaleTo(wishingImgEffectScaleTime,
                                    {wishingImgEffectMiddleScaleX, wishingImgEffectMiddleScaleY}, ease::in(0.5)),
                       act::fadeTo(wishingImgEffectScaleTime, kOpaque, ease::in(0.5))),
            act::spawn(act::scaleTo(wishingImgEffectScaleTime,
                                    {wishingImgEffectFinalScaleX, wishingImgEffectFinalScaleY}, ease::out(0.5)),
                       act::fadeTo(wishingImgEffectScaleTime, wishingImgEffectEndOpacity, ease::out(0.5))),
            act::hide()));
    }

    // Each result gets its own clone, so an older label can finish its zoom while a new one
    // starts. The label is tracked in _multiples for as long as it lives and in _zoomingIn until
    // its zoom ends.
    void showMultiple(int multiple) {
        if (!_multipleTemplate || !_multipleParent)
            return;
        auto& label = _multipleParent->addChild(_multipleTemplate->clone());
        dynamic_cast<Text&>(label).setString(fmt::format("X{}", multiple));
        label.setPosition(_multiplePlace);
        label.setVisible(false);
        label.setScale(wishingCriStartScale);
        label.setOpacity(0);
        _multiples.emplace_back(label);
        // Entered before the opening delay, so a label that is still hidden also counts as
        // zooming, and dismissing it waits for zoomedIn.
        _zoomingIn.emplace_back(label);
        label.runAction(
            act::sequence(act::delay(wishingAnimationDelayTime), act::show(),
                          act::spawn(act::scaleTo(wishingCriScaleToTime1, _multipleScale + wishingCriAddPercent),
                                     act::fadeIn(wishingCriScaleToTime1)),
                          act::scaleTo(wishingCriScaleToTime2, _multipleScale),
                          act::call(bind([this, &label] { zoomedIn(label); })), act::delay(wishingCriDelayTime),
                          act::spawn(act::moveBy(wishingCriFadeOutTime, {0, wishingMoveByOffsetY}),
                                     act::fadeOut(wishingCriFadeOutTime)),
                          act::removeSelf()));
    }

    /// A label of an earlier result goes at once, or as soon as its zoom is over.
    void dismiss(Node& label) {
        const bool isZooming =
            std::ranges::any_of(_zoomingIn, [&](const Handle<Node>& each) { return each.get() == &label; });
        if (isZooming)
            _dismissAfterZoom.emplace_back(label);
        else
            label.removeFromParent();
    }

    // Called from the label's own sequence when it reaches its resting scale. If dismiss ran in
    // the meantime the label goes now; otherwise it stays through its delay and fades out by
    // itself.
    void zoomedIn(Node& label) {
        std::erase_if(_zoomingIn, [&](const Handle<Node>& each) { return !each || each.get() == &label; });
        // Asked before the list is cleaned, because the erase below removes the very entry that
        // answers the question.
        const bool isDismissed =
            std::ranges::any_of(_dismissAfterZoom, [&](const Handle<Node>& each) { return each.get() == &label; });
        std::erase_if(_dismissAfterZoom, [&](const Handle<Node>& each) { return !each || each.get() == &label; });
        if (isDismissed)
            label.removeFromParent();
    }

    /// Each icon jumps out, waits its turn and curves to the resource's counter, which swells as it lands.
    void flyIcons(int rewardType, int count) {
        // A reward type whose mapped kind has no flying animation brings no icons, and no counter
        // swells for it.
        const int kind = itemMapRes[rewardType];
        if (!_flights || !res_play_anim_name.contains(kind))
            return;
        const Text& counter = get<TopBar>("Panel_property_bar").figure(rewardType);
        const Vec2 target = counter.toWorld(counter.size().center());
        // Handles of labels that have removed themselves are dropped here, once for each drop, so
        // the list does not grow with every multiplied wish.
        std::erase_if(_multiples, [](const Handle<Node>& each) { return !each; });
        for (int index = 0; index < count; ++index) {
            Armature& flying = takeIcon();
            flying.setVisible(true);
            flying.play(res_play_anim_name[kind]);
            flying.setPosition(_flights->toLocal(_iconStart));
            const double height = rng().between(50, 300);
            const double side = rng().between(wishingAwardItemJumpRangeX.low, wishingAwardItemJumpRangeX.high) *
                                (rng().chance(0.5) ? -1 : 1);
            const double drop = rng().between(wishingAwardItemJumpRangeY.low, wishingAwardItemJumpRangeY.high);
            const Vec2 end = _flights->toLocal(target);
            // The jump's time follows its height, so a jump of 175 takes half a second and one of
            // 70 a fifth. The wait grows by res_delay_time with each index, which strings the
            // icons out in a line on their way to the counter.
            flying.runAction(act::sequence(
                act::jumpBy(Seconds(height / 350), {side, -drop}, height, 1),
                act::delay(wishingAwardItemMinDelayTime + res_delay_time * static_cast<double>(index)),
                act::bezierTo(berizer_time, {end + Vec2(-20, -30), end + Vec2(-15, -15), end}, ease::circleInOut),
                act::call(bind([this, icon = Handle<Armature>(flying), rewardType] {
                    // Each landing sets the full time again, both halves of the swing, so a stream
                    // of icons keeps restarting the swell. The clamp keeps the index within the
                    // four entries, since at throws beyond them.
                    _bumps.at(static_cast<size_t>(std::clamp(rewardType, 0, 3))) = 2 * res_icon_scaleTime.count();
                    icon->setVisible(false);
                    _idleIcons.push_back(icon);
                }))));
        }
    }

    /// An icon that has landed waits, hidden, for the next drop; the screen gives them all back to the shared pool when
    /// it closes.
    Armature& takeIcon() {
        // Takes the icon that landed last. Handles whose icon no longer exists are thrown away,
        // and a new one is fetched from the pool only when no idle one is left.
        while (!_idleIcons.empty()) {
            Handle<Armature> idle = _idleIcons.back();
            _idleIcons.pop_back();
            if (idle)
                return *idle;
        }
        return _flights->addChild(poolManager().armature(res_anim_name));
    }

    /// A counter that an icon reaches swells and shrinks back, drawn frame by frame so that thirty icons make no
    /// actions of their own.
    void bumpCounters(Seconds elapsed) {
        auto& bar = get<TopBar>("Panel_property_bar");
        for (int type = 0; type < 4; ++type) {
            double& left = _bumps.at(static_cast<size_t>(type));
            if (left <= 0)
                continue;
            // Held at 0 so that the last frame of a bump draws a swell of 0, which puts the
            // counter back at a scale of exactly 1 before the check above starts skipping it.
            left = std::max(left - elapsed.count(), 0.0);
            const double half = res_icon_scaleTime.count();
            // The time left runs from twice the half down to 0. With a half of 0.2 it starts at
            // 0.4 with no swell, reaches 0.5 at 0.3 and the full 1 at 0.2, and is back to 0.5 at
            // 0.1.
            const double swell = left > half ? (2 * half - left) / half : left / half;
            bar.figure(type).setScale(1 + (res_icon_scaleBig - 1) * swell);
        }
    }

    Handle<Node> _flights;
    // Icons that have landed and are hidden; they stay children of _flights while they wait here.
    std::vector<Handle<Armature>> _idleIcons;
    /// Seconds of each counter's bump still to run, by resource type.
    std::array<double, 4> _bumps{};
    // Holds a reference of its own, because the template was detached and no parent keeps it.
    Ref<Node> _multipleTemplate;
    Handle<Node> _multipleParent;
    // In order: the multiplier labels shown so far, those whose zoom has not ended, and those to
    // remove as soon as it does.
    std::vector<Handle<Node>> _multiples, _zoomingIn, _dismissAfterZoom;
    // The two places are in the coordinates of the node the labels were lifted to, while
    // _iconStart is a world position that flyIcons converts.
    Vec2 _gainPlace, _multiplePlace, _iconStart;
    double _gainScale = 1, _multipleScale = 1;
    /// Wishes sent and not yet answered.
    int _wishesOnTheirWay = 0;
};
REGISTER_VIEW(WishingLayer);

} // namespace brim
