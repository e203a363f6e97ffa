/*
 * Keeps the hit-point bars and ship counts of a fight in step with their values, and fetches
 * armatures and bones for its effects. In a drain the new value becomes the target at once, while
 * the shown one sinks towards it by a step per frame and is set to the target exactly on arrival.
 * The two node classes step in `onTick`, switched on while a drain runs; the boss's bar is no
 * node, so its owner must call `tick`. A stack's bar starts transparent and shows through
 * `fadein`, or when a drain ends and makes it opaque.
 */
#include "app/modules/battle/battleUtil.h"

#include <cmath>

#include "app/config/battleConfig.h"
#include "app/ui/PoolManager.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "platform/animation/Bone.h"

namespace brim::battle::battleUtil {
namespace {

using namespace battleConfig;

constexpr Vec2 kLeftMiddle{0, 0.5};
constexpr int kHideTag = 14001;
constexpr int kFadeTag = 14002;

// Anchored at its left end and centred on the bar's place, so that a track wider than the fill rims it evenly.
Sprite& leftAnchored(Node& holder, std::string_view frame, std::string_view name, int z) {
    auto& sprite = holder.add<Sprite>(frame);
    sprite.setName(name);
    sprite.setAnchor(kLeftMiddle);
    sprite.setZ(z);
    // With the anchor at the left end, stepping back half the width centres the sprite: one 80
    // wide runs from -40 to 40.
    sprite.setX(-sprite.width() / 2);
    return sprite;
}

// Over the same place, squeezed to its fraction towards where lines start.
Bar& filling(Node& holder, std::string_view frame, std::string_view name, int z) {
    auto& bar = holder.add<Bar>();
    bar.setFillFrame(frame);
    bar.setSqueezesFill(true);
    bar.setName(name);
    bar.setZ(z);
    return bar;
}

} // namespace

std::pair<Vec2, Bone*> getArmAnimBoneXYAndArm(const Armature& armature, std::string_view bone) {
    Bone* found = armature.findBone(bone);
    if (!found)
        return {{-1, -1}, nullptr};
    return {found->displayBox().origin(), found};
}

Ref<Armature> getArmByEffArray(const std::optional<Effect>& effect) {
    if (!effect)
        return nullptr;
    auto armature = poolManager().effect(effect->armature, effect->movement);
    armature->play(effect->movement);
    return armature;
}

gb_loadingBar::gb_loadingBar(std::string_view background, std::string_view fill, std::string_view band, bool isEnemy) {
    setPosition(BarXoffset, isEnemy ? -BarYoffset : BarYoffset);
    setOpacity(0);
    setName("Panel_hpbar");
    _bigBar = &leftAnchored(*this, background, "Image_bg", 0);
    // Without a band frame `_centerBar` stays null, and `setPercent` then takes a fall in one step
    // even when asked to drain.
    if (!band.empty()) {
        _centerBar = &filling(*this, band, "Image_bar_center", 1);
        _centerBar->setVisible(false);
    }
    _smallBar = &filling(*this, fill, "Image_bar", 2);
}

// The pointers go through `twinOf`, since the other bar's own would lead to the other bar's
// children. `_speed` and `_drains` are not copied and start at 0, so a copy made in mid-drain does
// not count as draining.
gb_loadingBar::gb_loadingBar(const gb_loadingBar& other)
    : Node(other), _bigBar(&twinOf(other, *other._bigBar)),
      _centerBar(other._centerBar ? &twinOf(other, *other._centerBar) : nullptr),
      _smallBar(&twinOf(other, *other._smallBar)), _curPercent(other._curPercent),
      _targetPercent(other._targetPercent) {}

void gb_loadingBar::fadein() {
    setVisible(true);
    runAction(act::fadeIn(shipCountFadeInTime), kFadeTag);
}

void gb_loadingBar::setPercent(double percent, bool drain) {
    if (Node* holder = parent()) {
        holder->setVisible(true);
        // Ends the countdown left by the change before, which would otherwise hide the holder too
        // soon after this one.
        holder->stopAction(kHideTag);
        holder->runAction(act::sequence(act::delay(dt_blood_bar), act::hide()), kHideTag);
    }
    percent = std::clamp(percent, 0.0, 100.0);
    _targetPercent = percent;
    _smallBar->setPercent(percent);
    // Compared with the shown value, not with the last target: while the band is at 85 on its way
    // to 70, a change to 80 is still a fall and drains from 85.
    if (drain && percent < _curPercent && _centerBar) {
        // From 100 to 70 the step is 30 over the frame count. If a hit down to 40 follows while
        // the band is at 85, the step becomes 45 over the frame count and `_drains` 2, so the band
        // is there in half the frames.
        _speed = (_curPercent - percent) / frame_cnt_blood_change;
        ++_drains;
        _centerBar->setVisible(true);
        _centerBar->setPercent(_curPercent);
        setTicking(true);
        return;
    }
    if (_centerBar)
        _centerBar->setVisible(false);
    _curPercent = percent;
    _speed = 0;
    _drains = 0;
    setTicking(false);
}

// `setPercent` turns ticking on only after finding a band, so `_centerBar` is used here without a
// test.
void gb_loadingBar::onTick(Seconds) {
    _curPercent -= _speed * _drains;
    if (_curPercent <= _targetPercent) {
        _curPercent = _targetPercent;
        _speed = 0;
        _drains = 0;
        _centerBar->setVisible(false);
        setTicking(false);
        // A fade still running would go on changing the opacity, so it is stopped before the bar
        // is made opaque.
        stopAction(kFadeTag);
        setOpacity(kOpaque);
        return;
    }
    _centerBar->setPercent(_curPercent);
}

gb_count::gb_count(int count, bool isEnemy) {
    setPosition(isEnemy ? enemyCountFontPos : shipCountFontPos);
    _numCountSp = &add<Label>("", TextStyle{.font = FontKind::Bitmap, .bitmapFont = std::string(shipCountFont)});
    _numCountSp->setAnchor({0, 0.5});
    _curNum = _target = count;
    show();
}

gb_count::gb_count(const gb_count& other)
    : Node(other), _numCountSp(&twinOf(other, *other._numCountSp)), _curNum(other._curNum), _target(other._target) {}

void gb_count::fadein() {
    setVisible(true);
    setOpacity(0);
    runAction(act::fadeIn(shipCountFadeInTime), kFadeTag);
}

void gb_count::show() {
    // Rounds up, so a ship partly lost still counts: 12.3 shows 13. The small amount taken off
    // first keeps a rounding error such as 12.0000000001 from showing 13.
    _numCountSp->setString(std::to_string(static_cast<int>(std::ceil(_curNum - 1e-9))));
}

void gb_count::setNum(int number, bool drain) {
    _target = number;
    if (drain && number < _curNum) {
        // `_curNum` is a double, so a loss smaller than the frame count still gives a step above
        // 0.
        _speed = (_curNum - number) / frame_cnt_blood_change;
        setTicking(true);
        return;
    }
    _curNum = number;
    _speed = 0;
    setTicking(false);
    show();
}

void gb_count::onTick(Seconds) {
    _curNum -= _speed;
    if (_curNum <= _target) {
        _curNum = _target;
        _speed = 0;
        setTicking(false);
        stopAction(kFadeTag);
        setOpacity(kOpaque);
    }
    show();
}

gb_BossHpBar::gb_BossHpBar(Node& panel)
    : _panel(panel), _bigBar(panel.get("Image_bg")), _smallBar(panel.get<Bar>("Image_bar")),
      _centerBar(panel.get<Bar>("Image_bar_center")) {
    _panel.setCascadeOpacity(true);
    _panel.setOpacity(0);
    _panel.setVisible(true);
    widths(_centerBar, 0);
    widths(_smallBar, 0);
}

void gb_BossHpBar::toFill(Seconds time) {
    _targetPercent = 100;
    // Counts on 60 calls of `tick` a second: 2 s gives 120 steps of about 0.83 each. The lower
    // limit of 1 turns a time of 0 into a single step instead of a division by 0.
    _speed = -100 / std::max(time.count() * 60, 1.0);
    _centerBar.setVisible(false);
    widths(_centerBar, 100);
}

void gb_BossHpBar::setPercent(double percent, bool drain) {
    percent = std::clamp(percent, 0.0, 100.0);
    // A value equal to the target still goes through while something runs, and without a drain to
    // do it ends the run there.
    if (percent == _targetPercent && _speed == 0)
        return;
    _targetPercent = percent;
    widths(_smallBar, percent);
    // A bar drains only towards a lower value, and only as far as it has to go.
    if (drain && percent < _curPercent) {
        _speed = (_curPercent - percent) / frame_cnt_blood_change;
        _centerBar.setVisible(true);
        widths(_centerBar, _curPercent);
        return;
    }
    _speed = 0;
    _centerBar.setVisible(false);
    _curPercent = percent;
}

void gb_BossHpBar::tick() {
    if (_speed == 0)
        return;
    _curPercent -= _speed;
    // The last step lands on the target, whatever the rounding of the others.
    constexpr double kNear = 1e-6;
    if (_speed > 0 ? _curPercent <= _targetPercent + kNear : _curPercent >= _targetPercent - kNear) {
        _curPercent = _targetPercent;
        _speed = 0;
        _centerBar.setVisible(false);
        widths(_smallBar, _curPercent);
        return;
    }
    // A fill moves the fill itself. A drain moves the band, because `setPercent` has already put
    // the fill at its target.
    widths(_speed < 0 ? _smallBar : _centerBar, _curPercent);
}

} // namespace brim::battle::battleUtil
