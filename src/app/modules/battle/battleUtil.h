#pragma once

#include <optional>
#include <utility>

#include "app/rules/battle/stacks.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"
#include "platform/widget/Bar.h"

namespace brim {
class Armature;
class Bone;
} // namespace brim

// What the drawing of a fight shares: the bars and counts, and the bones of armatures. Each bar shows a loss at once in
// its fill, and lets a band or the figure catch up over `battleConfig::frame_cnt_blood_change` frames.
namespace brim::battle::battleUtil {

/// Where the picture on the named bone of an armature starts, and the first bone of that name; (-1, -1) and none when
/// the armature has no such bone.
std::pair<Vec2, Bone*> getArmAnimBoneXYAndArm(const Armature& armature, std::string_view bone);
inline Vec2 getArmAnimBoneXY(const Armature& armature, std::string_view bone) {
    return getArmAnimBoneXYAndArm(armature, bone).first;
}

/// A pooled armature of the effect's file, playing its movement; none for no effect. Each movement has a pool of its
/// own: a bone keeps only the particles of the movement that it played last, so an armature handed from one movement
/// to another would make them anew.
Ref<Armature> getArmByEffArray(const std::optional<Effect>& effect);

/// A stack's hit points: over the player's stacks, under the aliens'. Its holder hides a while after each change. Its
/// fill and band fill from where lines start, as every bar does, though the field itself keeps its sides.
class gb_loadingBar : public Node {
public:
    gb_loadingBar(std::string_view background, std::string_view fill, std::string_view band, bool isEnemy);
    gb_loadingBar(const gb_loadingBar& other);

    Ref<Node> clone() const override { return make<gb_loadingBar>(*this); }

    /// Whole percents; `drain` lets the band follow a fall.
    void setPercent(double percent, bool drain);
    void fadein();
    double curPercent() const { return _curPercent; }
    double targetPercent() const { return _targetPercent; }
    bool isDraining() const { return _speed > 0; }

protected:
    void onTick(Seconds) override;

private:
    Sprite* _bigBar = nullptr;
    Bar* _centerBar = nullptr;
    Bar* _smallBar = nullptr;
    double _curPercent = 0;
    double _targetPercent = 100;
    double _speed = 0;
    /// A drain begun while another runs runs beside it, each at the newest speed.
    int _drains = 0;
};

/// A stack's living ships.
class gb_count : public Node {
public:
    gb_count(int count, bool isEnemy);
    gb_count(const gb_count& other);

    Ref<Node> clone() const override { return make<gb_count>(*this); }

    void setNum(int number, bool drain);
    void fadein();
    double shownNumber() const { return _curNum; }

protected:
    void onTick(Seconds) override;

private:
    void show();

    Label* _numCountSp = nullptr;
    double _curNum = 0;
    double _target = 0;
    double _speed = 0;
};

/// The boss's bar in the top bar: the panel's fill, band and background.
class gb_BossHpBar {
public:
    explicit gb_BossHpBar(Node& panel);

    /// From empty to full in that time.
    void toFill(Seconds time);
    /// Drains only when the value falls.
    void setPercent(double percent, bool drain);
    /// One frame of the fill or of the drain.
    void tick();
    double curPercent() const { return _curPercent; }
    bool isRunning() const { return _speed != 0; }

private:
    static void widths(Bar& bar, double percent) { bar.setPercent(percent); }

    Node& _panel;
    Node& _bigBar;
    Bar& _smallBar;
    Bar& _centerBar;
    double _curPercent = 0;
    double _targetPercent = 100;
    /// Negative while filling.
    double _speed = 0;
};

} // namespace brim::battle::battleUtil
