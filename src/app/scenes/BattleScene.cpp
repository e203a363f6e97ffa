#include "app/config/battleConfig.h"
#include "app/config/text.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/pve/LevelMgr.h"
#include "app/modules/battle/BattleField.h"
#include "app/modules/battle/BattleMap.h"
#include "app/modules/battle/FightLog.h"
#include "app/modules/battle/FightResources.h"
#include "app/net/NetworkManager.h"
#include "app/routes/Application.h"
#include "app/routes/SharedFields.h"
#include "app/routes/pve.h"
#include "app/scenes/cardSheets.h"
#include "app/ui/PoolManager.h"
#include "app/ui/WidgetsOf.h"
#include "app/ui/portraits.h"
#include "app/ui/stack/BaseScene.h"
#include "app/ui/stack/UIManager.h"
#include "app/util/AnalyticsManager.h"
#include "framework/Audio.h"
#include "platform/action/actions.h"
#include "platform/animation/AnimationCache.h"
#include "platform/animation/Timeline.h"
#include "platform/base/Bridge.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "protocol/ProtocolConst.h"
#include "protocol/pve.h"
#include "tables/dungeon_dungeon.h"

namespace brim {

namespace {

using namespace battleConfig;

constexpr int kDeathShakeTag = 7001;
/// With no result this long after the last ask, or after a skip, the player is told and let out.
constexpr Seconds kResultPatience = 10s;
constexpr uint64_t kLooksSeed = 0x5bd1e995;
constexpr std::string_view kMusic[] = {"sound/battle_bgm1.mp3", "sound/battle_bgm2.mp3"};

/// The top bar, which the aliens' back row must clear.
constexpr double kTopBarHeight = 88;
/// From a ship's place to the top of its picture as it drifts.
constexpr double kShipReach = 50;

/// The foot of the boss's bar under the top bar, which the boss's spikes must clear.
constexpr double kBossBarFoot = 170;
/// From the boss's place to the tips of its spikes.
constexpr double kBossReach = 110;

/// How large the fight is drawn. A screen too short for both fleets below its top bar, or for a boss below its bar,
/// shows the whole fight a little smaller, about the boss's line and the middle of its height.
double fieldScale(Size screen, bool hasBoss) {
    double top = 0;
    for (size_t slot = 1; slot <= kSlots; ++slot)
        top = std::max(top, enemyShipPath(slot, screen).place.y);
    const double middle = screen.height / 2;
    double scale = (middle - kTopBarHeight) / (top + kShipReach - middle);
    if (hasBoss)
        scale = std::min(scale, (middle - kBossBarFoot) / (bossPath.place.y + kBossReach - middle));
    return std::clamp(scale, 0.5, 1.0);
}

/// The point of the screen that stays where it is as the fight scales: on the boss's line, halfway up.
Vec2 fieldPivot(Size screen) {
    return {screen.width / 2, screen.height / 2};
}

} // namespace

/// One campaign fight: the fleets fly in and fight as the model says, the server's result is awaited and reported,
/// and the result screen ends it.
class BattleScene final : public BaseScene, public battle::FieldHost {
public:
    void open(const route::BattleScene& route) {
        _route = route;
        _levelID = shared().curDunID;
        shared().dunWin = false;
        // Drift, curves and decorations draw from a generator of their own, never from the fight's.
        _looks = std::make_unique<Random>(route.seed ^ kLooksSeed);
        _sheetsBefore = cardSheets::onCard();
    }

    void onEnter() override {
        uiManager().setCurScene(*this);
        if (_isBuilt)
            return;
        _isBuilt = true;
        buildLayers();
        levelMgr().enterLevelSData(_levelID);
        AnalyticsManager::beginMission(std::to_string(_levelID));
        shared().isInBattle = true;
    }

    void onEnterTransitionFinish() override {
        if (_hasOpened)
            return;
        _hasOpened = true;
        _battleLayer->runAction(act::scaleTo(seneceStartScaleTime, seneceStartEndScaleSize * _fieldScale));
        _battleLayer->after(seneceStartMoveTime, bind([this](Seconds) {
                                _formationMgr->startMove();
                                _isRunning = true;
                            }));
        playBGM();
    }

    void onExit() override {
        if (!_isLeaving)
            return;
        AnalyticsManager::endMission(std::to_string(_levelID));
        poolManager().clear();
    }

    void onCleanup() override {
        // The fight's armatures and sheets leave the card once its nodes are gone.
        std::set<std::string> armatures{"battle_bg_obj", "common_effect", "self_missile1"};
        if (_formationMgr)
            for (const auto& actor : _formationMgr->actors()) {
                armatures.insert(actor.data._resName);
                // And what its skills show: muzzles, shots, beams and hits.
                for (const auto* skill : {actor.data._commondSkillData ? &*actor.data._commondSkillData : nullptr})
                    if (skill)
                        for (const auto* effect : {&skill->_skillEffect, &skill->_attackEffect, &skill->_targetHit})
                            if (*effect)
                                armatures.insert((*effect)->armature);
                for (const auto& skill : actor.skills)
                    for (const auto* effect : {&skill._skillEffect, &skill._attackEffect, &skill._targetHit})
                        if (*effect)
                            armatures.insert((*effect)->armature);
            }
        director().betweenFrames(unowned([armatures, sheetsBefore = _sheetsBefore] {
            for (const auto& name : armatures)
                animationCache().unload(name);
            for (const auto& particles : battle::kFieldParticles)
                animationCache().unloadParticles(particles.first);
            // A sheet that the fight brought to the card and that the screen below only holds, undrawn, leaves too.
            cardSheets::dropSince(sheetsBefore);
        }));
    }

private:
    void buildLayers() {
        const Size screen = screenSize();
        const auto* level = table::dungeon_dungeon::find(_levelID);

        auto& battleLayer = add<Node>();
        _fieldScale = fieldScale(screen, level && level->Bossid() > 0);
        const Vec2 pivot = fieldPivot(screen), pivotShare(pivot.x / screen.width, pivot.y / screen.height);
        battleLayer.setSize(screen);
        battleLayer.setAnchor(pivotShare);
        battleLayer.setPosition(pivot);
        battleLayer.setScale(seneceStartScaleSize * _fieldScale);
        battleLayer.setName("Node_battle");
        _battleLayer = battleLayer;
        auto& background = battleLayer.addChild(make<battle::BattleMap>(
            screen, level ? level->Scene_bg() : std::string_view("metal_border"), !bridge().isAndroid(), *_looks));
        background.setZ(1);
        // Space fills the screen at any scale of the fight.
        background.setAnchor(pivotShare);
        background.setPosition(pivot);
        background.setScale(1 / _fieldScale);
        _background = background;
        const auto layer = [&](int z, std::string_view name) -> Node& {
            auto& node = battleLayer.add<Node>();
            node.setZ(z);
            node.setName(name);
            return node;
        };
        _field = std::make_unique<battle::BattleField>(
            battle::FieldLayers{.effectBackGround = layer(2, "effectBackGround"),
                                .actorLayer = layer(3, "actorGround"),
                                .effectFrontGround = layer(4, "effectFrontGround"),
                                .numbers = layer(5, "battleNumEffect"),
                                .actorUI = layer(6, "actorUI")},
            *this, screen, *_looks);
        _formationMgr = std::make_unique<battle::formationMgr>(
            battle::FightSetup{.levelId = _levelID,
                               .stFM = _route.stFM,
                               .stBuff = _route.stBuff,
                               .unitLimit = playerinfoMgr().playerData.stBasic.nFMUnitLimit,
                               .seed = _route.seed},
            _field.get());
        _log = std::make_unique<battle::FightLog>(*_formationMgr);
        _field->drawActor2Screen(*_formationMgr);

        auto top = loadLayout("ui/Layer/battle_top_bar");
        top->setZ(10);
        _topBar = addChild(top);
        WidgetsOf bar(*_topBar);
        bar.setShown("Panel_boss_hpbar", false);
        const auto& basic = playerinfoMgr().playerData.stBasic;
        bar.setText("Text_self_id", basic.strName);
        bar.setText("Text_self_lv",
                    getText("common_level", playerinfoMgr().getLevelInfo(ProtocolConst::LEVEUP_TYPE_LEVEL).nLevel));
        utils::loadPlayerIcon(bar.image("Image_self_head"), basic.stIcon);
        if (level) {
            bar.setText("Text_enemy_id", level->Moster_name());
            // The boss is the level's enemy, named as the top bar names it.
            bar.setText("Text_boss_name", level->Moster_name());
            bar.setText("Text_enemy_lv", getText("common_level", level->Moster_lv()));
            const std::string_view icon = level->Monster_icon();
            bar.setImage("Image_enemy_head", std::string(icon.substr(0, icon.find('#'))) + ".png");
        }
        _topBar->after(0.2s, bind([this](Seconds) { Timeline::of(*_topBar).play("start"); }));
        bar.setShown("Button_skip", guideManager().guideIsEnd());
        bar.setOnTap("Button_skip", bind([this] { skipBattle(); }));

        if (_formationMgr->hasBoss()) {
            auto warning = loadLayout("ui/Layer/battle_boss_warning");
            warning->setZ(11);
            warning->setVisible(false);
            _warning = addChild(warning);
        }
        everyFrame([this](Seconds elapsed) { update(elapsed); });
    }

    void playBGM() {
        // Retries play anew in their looks, never in their outcome.
        *_looks = Random(static_cast<uint64_t>(gApp().getCurrentTime().count() * 1000) ^ _route.seed);
        audio().playMusic(kMusic[_looks->between(0, 1)]);
    }

    void update(Seconds elapsed) {
        if (!_isRunning)
            return;
        _formationMgr->advance(elapsed);
        if (_bossBar)
            _bossBar->tick();
        if (!_introEnded || _hasReported)
            return;
        if (shared().dunData && (_skipend || _waitFlag))
            report(_skipend ? shared().dunData->nSrvWin == 1 : shared().dunWin);
    }

    void report(bool win) {
        _hasReported = true;
        auto result = *shared().dunData;
        networkManager().send2Socket(proto::CSReportDunResultReq{.nDunID = _levelID, .bWin = win ? 1 : 0});
        if (win)
            levelMgr().openNewDun(_levelID);
        else
            result.stReword = {};
        shared().dunData.reset();
        _waitFlag = false;
        _isLeaving = true;
        UIMgr().pushView(route::BattleResultLayer{result});
    }

    /// Without an answer in time, the player hears so and leaves as the result screen would let him.
    void awaitResult() {
        _topBar->after(kResultPatience, bind([this](Seconds) {
                           if (_hasReported || shared().dunData)
                               return;
                           _hasReported = true;
                           MessageBoxInfo box{.content = getText("battle_no_result"), .ignoreBgClick = true};
                           UIMgr().showMessageBox(box, bind([this] {
                                                      _isLeaving = true;
                                                      shared().isBattleBack = true;
                                                      shared().stFM.reset();
                                                      gApp().popScene();
                                                  }));
                       }));
    }

    void skipBattle() {
        if (_skipend || _formationMgr->hasEnded())
            return;
        levelMgr().endBattleTData(_levelID);
        _skipend = true;
        _waitFlag = true;
        _formationMgr->skip();
        WidgetsOf(*_topBar).setShown("Button_skip", false);
        awaitResult();
    }

    // What the field asks.
    void introEnded() override { _introEnded = true; }

    void shipDead() override {
        _battleLayer->stopAction(kDeathShakeTag);
        _battleLayer->setPosition(fieldPivot(screenSize()));
        _battleLayer->runAction(act::shake(deadShakeTime, {deadShakeX, deadShakeY}), kDeathShakeTag);
    }

    void onBossSpawned() override {
        _endMoveWait = 1s;
        if (!_warning)
            return;
        _warning->setVisible(true);
        Timeline::of(*_warning).play("start");
        audio().playSound("sound/map_alarm.mp3");
        _warning->after(bossWarningTime, bind([this](Seconds) { _warning->setVisible(false); }));
    }

    void displayBossHPBar(Seconds fill) override {
        Node& panel = _topBar->get("Panel_boss_hpbar");
        _bossBar.emplace(panel);
        // It fills once it has faded in.
        panel.runAction(act::sequence(act::delay(actor_cfg::boss_Hp_bar_Wait_time),
                                      act::fadeIn(actor_cfg::boss_Hp_bar_Fade_time, ease::cubicOut),
                                      act::call(bind([this, fill] { _bossBar->toFill(fill); }))));
    }

    void bossHull(double percent, bool isShown) override {
        if (!_bossBar)
            return;
        if (!isShown) {
            _topBar->get("Panel_boss_hpbar").setVisible(false);
            return;
        }
        _bossBar->setPercent(percent, true);
    }

    void battleEnd() override {
        if (_skipend)
            return;
        WidgetsOf(*_topBar).setShown("Button_skip", false);
        _background->battleEnd();
        const Seconds escape = _formationMgr->leftHp() > 0 ? delayEscapeTime : 0s;
        _field->EndMove(*_formationMgr, _endMoveWait + escape);
    }

    void settled(bool win) override {
        if (_skipend)
            return;
        shared().dunWin = win;
        levelMgr().endBattleTData(_levelID);
        _waitFlag = true;
        if (!shared().dunData)
            levelMgr().sendFightResult(shared().curDunID);
        awaitResult();
    }

    route::BattleScene _route;
    int _levelID = 0;
    std::unique_ptr<Random> _looks;
    /// The sheets on the card when the fight was opened.
    std::set<std::string> _sheetsBefore;
    std::unique_ptr<battle::formationMgr> _formationMgr;
    std::unique_ptr<battle::FightLog> _log;
    std::unique_ptr<battle::BattleField> _field;
    std::optional<battle::battleUtil::gb_BossHpBar> _bossBar;
    Handle<Node> _battleLayer;
    /// Below 1 on a screen too short for the whole fight.
    double _fieldScale = 1;
    Handle<battle::BattleMap> _background;
    Handle<Node> _topBar;
    Handle<Node> _warning;
    Seconds _endMoveWait{};
    bool _isBuilt = false;
    bool _hasOpened = false;
    bool _isRunning = false;
    bool _introEnded = false;
    bool _skipend = false;
    bool _waitFlag = false;
    bool _hasReported = false;
    bool _isLeaving = false;
};
REGISTER_SCENE(BattleScene);

} // namespace brim
