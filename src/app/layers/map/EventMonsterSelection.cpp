/*
 * Draws the card of an event monster on the world map, and a plain help card about the same
 * monster. open() finds the monster's table row, fills in the fixed parts and asks the server for
 * the bonus; onBonus() completes the card when the answer comes. A repeating timer redraws the
 * energy, and the countdown with it while _bonusEnds is set. An attack tap goes through two checks
 * and then hands the tile, the energy cost and the boost flag to the preparation screen, so no
 * energy is deducted here.
 */
#include "app/config/battleConfig.h"
#include "app/data/chat/ChatMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/layers/map/eventMonsterLoot.h"
#include "app/routes/chat.h"
#include "app/routes/equip.h"
#include "app/routes/fleet.h"
#include "app/routes/item.h"
#include "app/routes/map.h"
#include "app/rules/monsters.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/portraits.h"
#include "app/util/itemTexts.h"
#include "app/util/times.h"
#include "platform/action/actions.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/Bar.h"
#include "platform/widget/Image.h"
#include "platform/widget/ScrollView.h"
#include "protocol/activity.h"
#include "tables/items_Item.h"
#include "tables/map_monster_map_monster.h"

namespace brim {
namespace {

constexpr Seconds kEnergyRefresh = Seconds(10.0 / 60);
/// Item kind of the energy items.
constexpr int kEnergyItems = 9;

// Takes hundredths of a percent, so 10000 is the whole: 7350 becomes "73.50%".
std::string percentText(double perTenThousand) {
    return fmt::format("{:.2f}%", perTenThousand / 100);
}

} // namespace

/// An event monster of the world map: who it is and how hurt, the bonus on it, the player's energy, and its normal and
/// boosted attacks, which only an alliance's members with the energy may make.
class EventMonsterSelection final : public BasicLayer {
public:
    void open(const route::EventMonsterSelection& route) {
        initUI("ui/Layer/map_eventmonster_selection");
        _pos = route.pos;
        const auto* row = route.monster ? table::map_monster_map_monster::find(route.monster->nID) : nullptr;
        // A route without a monster, or an id that the table lacks, closes the card before any
        // handler or timer is set up.
        if (!row)
            return close();
        _monsterId = row->id();
        showHead(*route.monster, *row);
        showLoot(*row);

        const rules::EventMonsterCost cost = rules::eventMonsterCost(row->map_monsterlv());
        // The factor is in thousandths, and {:g} drops trailing zeros: 5000 reads "5" and 2500
        // reads "2.5".
        setText("Text_boost", getText("map_eventmonster_selection4", fmt::format("{:g}", cost.factor / 1000.0)));
        setText("Text_energy5", fmt::format("-{}", cost.boosted));
        setText("Text_energy", fmt::format("-{}", cost.normal));
        // Each button captures its own cost by value, so the energy checked in attack() is the
        // number written beside the button.
        onTap("Button_attack", [this, energy = cost.normal] { attack(energy, false); });
        onTap("Button_attack5", [this, energy = cost.boosted] { attack(energy, true); });
        onTap("Button_add", [] {
            route::BuyItemListLayer items{.fromType = "ENERGY"};
            for (const auto* item : ItemMgr::getConfigListByParaType(kEnergyItems))
                items.itemIds.push_back(item->id());
            UIMgr().pushView(std::move(items));
        });
        onTap("Button_share", [this] {
            chatMgr().sharePos(_pos, "eventMonster");
            close();
            UIMgr().pushView(route::ChatMainLayer{});
        });
        onTap("Button_info", [this] { UIMgr().pushView(route::EventMonsterHelpInfo{.monsterId = _monsterId}); });
        closeOnTap("Panel_bg");

        listen(event::TROOP_GO_OUT_REQ, [this] { close(); });
        listen<proto::SCMonsterEnhanceResp>([this](const auto& answer) { onBonus(answer); });
        networkManager().send2Socket(proto::CSMonsterEnhanceReq{.nPos = _pos});
        // The bonus panel and both tips stay hidden until onBonus() knows which of them apply.
        setShown("Panel_bonus", false);
        setShown("Text_tips", false);
        setShown("Text_tips_row", false);
        every(kEnergyRefresh, [this] { showEnergy(); });
        // Fills the bar at once instead of leaving it blank until the timer first fires.
        showEnergy();
    }

private:
    void showHead(const proto::RMap_Monster& monster, const table::map_monster_map_monster& row) {
        setText("Text_id", row.map_monstername());
        setText("Text_lv", getText("AttkLevelTips") + std::to_string(row.map_monsterlv()));
        Bar& hp = get<Bar>("Bar_hp");
        hp.setFraction(monster.nHpPct / 10000.0);
        hp.setCaption(percentText(monster.nHpPct));
        // The tile number packs both coordinates as x * 10000 + y: 1230456 reads "X:123 Y:456".
        setText("Text_pos", fmt::format("X:{} Y:{}", _pos / 10000, _pos % 10000));
        Image& head = get<Image>("Image_head");
        utils::loadMonsterBigIcon(head, row.id());
        // The second move undoes the first, so the portrait sways without drifting however long
        // the card is open.
        head.runAction(act::forever(act::sequence(act::moveBy(battleConfig::Idle_Time, battleConfig::Idle_Range),
                                                  act::moveBy(battleConfig::Idle_Time, -battleConfig::Idle_Range))));
    }

    void showLoot(const table::map_monster_map_monster& row) {
        addEventMonsterLoot(get<ScrollView>("ScrollView_loot"), row);
    }

    void showEnergy() {
        const auto& basic = playerinfoMgr().basic();
        // The cast keeps the fraction, as 30 of 120 gives 0.25 where integer division would give
        // 0. A maximum of zero shows an empty bar instead of dividing by it.
        get<Bar>("Bar_energy").setFraction(basic.nTiliMax > 0 ? static_cast<double>(basic.nTili) / basic.nTiliMax : 0);
        setText("Text_stamina", fmt::format("{}/{}", basic.nTili, basic.nTiliMax));
        if (_bonusEnds)
            showBonusTime();
    }

    // Membership is tested before energy, so a player who lacks both sees the membership message.
    // Energy equal to the cost is enough: 20 against 20 passes, 19 does not.
    void attack(int energy, bool isBoosted) {
        const auto& basic = playerinfoMgr().basic();
        if (basic.nGangID <= 0)
            return UIMgr().toast(getText("map_eventmonster_selection9"));
        if (basic.nTili < energy)
            return UIMgr().toast(getText("battleNoTiLi"));
        UIMgr().pushView(route::BattlePrepareLayer{.pos = _pos,
                                                   .chuzhengType = rules::DispatchKind::battle,
                                                   .restile = route::MarchTile{.resType = "Monster"},
                                                   .levelNeedTi = energy,
                                                   .killEventMonsterUseTili = isBoosted ? 1 : 0});
    }

    // The two tips exclude each other: no attacks so far shows the plain one, one or more shows
    // the one with the count. The bonus part is reached only for a bonus above zero; 1250 is
    // written "+12.50%".
    void onBonus(const proto::SCMonsterEnhanceResp& answer) {
        setShown("Text_tips", answer.nAttackedNums < 1);
        setShown("Text_tips_row", answer.nAttackedNums > 0);
        if (answer.nAttackedNums > 0)
            setText("Text_tips_row", getText("map_eventmonster_selection7", answer.nAttackedNums));
        if (answer.nEnhance <= 0)
            return;
        setText("dmg_num", "+" + percentText(answer.nEnhance));
        // This is a moment on the game's clock, not a duration; showBonusTime() subtracts
        // gameTime() from it.
        _bonusEnds = answer.nDelTime;
        setShown("Panel_bonus", true);
        everyFrame([this](Seconds) { showBonusTime(); });
        showBonusTime();
    }

    void showBonusTime() {
        if (!_bonusEnds)
            return;
        const double left = *_bonusEnds - gameTime();
        // Clearing the end time makes later calls return at the top, so the panel is hidden once
        // and not on each frame. A remainder of exactly zero is still shown.
        if (left < 0) {
            _bonusEnds.reset();
            setShown("Panel_bonus", false);
            return;
        }
        setText("time_num", utils::durationText(left));
    }

    int _pos = 0;
    int _monsterId = 0;
    // Empty while no bonus runs, which is what the refresh and the countdown test.
    std::optional<double> _bonusEnds;
};
REGISTER_VIEW(EventMonsterSelection);

/// What an event monster is.
class EventMonsterHelpInfo final : public BasicLayer {
public:
    void open(const route::EventMonsterHelpInfo& route) {
        initUI("ui/Layer/worldmap_eventmonster_instruction");
        // The route brings only an id, so the row is looked up again, and an unknown id closes the
        // card.
        const auto* row = table::map_monster_map_monster::find(route.monsterId);
        if (!row)
            return close();
        setText("Text_title", row->map_monstername());
        setText("Text_des", row->map_monster_dialogue());
        utils::loadMonsterBigIcon(get<Image>("Image_head"), row->id());
        closeOnTap("Panel_bg");
        closeOnTap("Panel_root");
    }
};
REGISTER_VIEW(EventMonsterHelpInfo);

} // namespace brim
