/*
 * Fills a level's card from its row in the dungeon table and leads on to the fleet dispatch. open
 * writes the texts and the picture, then hooks up the attack button and the guide. attack passes a
 * callback to the dispatch screen, and that callback opens the fight with the chosen ships. From
 * the attack on, _followsGuide keeps this screen out of the guide's further steps.
 */
#include "app/config/guide/guideConfig.h"
#include "app/data/guide/GuideManager.h"
#include "app/data/guide/GuideNetData.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/pve/LevelMgr.h"
#include "app/routes/fleet.h"
#include "app/routes/guide.h"
#include "app/routes/pve.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/GuideMasks.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/numbers.h"
#include "tables/dungeon_dungeon.h"

namespace brim {
namespace {

using table::dungeon_dungeon;

// Must match both the Monster columns gathered in showPicture and the panels Panel_alien1 to
// Panel_alien6 of the layout.
constexpr int kEnemySlots = 6;
/// A monster's id is its class times this, plus its tier.
constexpr int kMonsterClassStep = 1000;
constexpr Seconds kGuideDelay = 0.05s;

using utils::thousands;

} // namespace

/// A level's card over its chapter's path: the boss or the enemy fleet, the cost, the enemy's power, the yields and
/// the drops. Attack goes on to the fleet dispatch, whose ships start the fight.
class LevelInfoLayer final : public BasicLayer {
public:
    void open(const route::LevelInfoLayer& route) {
        initUI("ui/Layer/level_info");
        _level = route.level;
        const dungeon_dungeon* level = dungeon_dungeon::find(_level);
        // An unknown level closes the card before any button or listener is set up; attack can
        // therefore fetch the row without a test.
        if (!level)
            return close();
        setText("Text_title", level->LevelName());
        setText("Text_des", level->Des());
        setText("Text_cost", fmt::format("-{}", level->Energy_cost()));
        setText("Text_power", thousands(level->level_cp()));
        setText("Text_crystal", thousands(level->_drop_crystal()));
        setText("Text_elec", thousands(level->_drop_elec()));
        setText("Text_gas", thousands(level->_drop_gas()));
        setText("Text_antimatter", thousands(level->_drop_antimatter()));
        showPicture(*level);
        const std::array drops{level->DupDrop1(), level->DupDrop2(), level->DupDrop3(), level->DupDrop4()};
        showDrops(*this, drops);

        // Starshow alone decides about the sweep button, while showPicture also wants an icon. A
        // boss level without one shows its fleet and still has the button.
        const bool isBoss = level->Starshow() == 1;
        setShown("Button_sweep", isBoss);
        onTap("Button_attack", [this] { attack(); });
        listen(event::GUIDE_END, [this](const GuideList& ends) { onGuideEnd(ends); });
        after(kGuideDelay, [this] { gudieStep(); });
    }

private:
    void showPicture(const dungeon_dungeon& level) {
        // Both an empty icon and "-1" stand for no picture.
        const bool isBoss = level.Starshow() == 1 && !level.lv_icon().empty() && level.lv_icon() != "-1";
        setShown("Image_boss", isBoss);
        setShown("Panel_fleet", !isBoss);
        if (isBoss)
            return setImage("Image_boss", std::string(level.lv_icon()) + ".png");
        const std::array types{level.Monster_type1(), level.Monster_type2(), level.Monster_type3(),
                               level.Monster_type4(), level.Monster_type5(), level.Monster_type6()};
        const std::array counts{level.Monster_num1(), level.Monster_num2(), level.Monster_num3(),
                                level.Monster_num4(), level.Monster_num5(), level.Monster_num6()};
        for (size_t slot = 0; slot < kEnemySlots; ++slot) {
            const WidgetsOf alien(node(fmt::format("Panel_alien{}", slot + 1)));
            // A slot needs both a type and a count; otherwise its panel is hidden, and the
            // remaining panels keep their places.
            const bool isUsed = types[slot] > 0 && counts[slot] > 0;
            alien.root().setVisible(isUsed);
            if (!isUsed)
                continue;
            // The integer division drops the tier: 3002 / 1000 is 3, which gives
            // battle_alien_3.png.
            alien.setImage("Image_alien", fmt::format("battle_alien_{}.png", types[slot] / kMonsterClassStep));
            alien.setText("Text_count", thousands(counts[slot]));
        }
    }

    void attack() {
        // Cleared before the guide step is ended below, so that a GUIDE_END from here on starts no
        // new step on this card.
        _followsGuide = false;
        const dungeon_dungeon& level = dungeon_dungeon::get(_level);
        if (playerinfoMgr().basic().nTili < level.Energy_cost())
            UIMgr().toast(getText("battleNoTiLi"));
        guideManager().endGuideManager(guideConfig::levelInfoEnd);
        // The callback holds its own copy of the level's id and uses no member of this card.
        UIMgr().pushView(route::BattlePrepareLayer{
            .callBack = bind([levelId = _level](std::optional<int>, const route::TroopSelection& ships, bool) {
                levelMgr().openDun(levelId, ships);
                // The first fight is played offline: the guide answers for the server.
                if (guideManager().isUndergoindGuide(guideViewConst::mainCityStartArray)) {
                    using enum GuideMessage;
                    // Fed after openDun, in the order of the list: the answer to the opening, the
                    // change of state, then the result.
                    guideNetData().feed({OpenDungeonResp, OpenDungeonInfoChange, SCDunResultResp2});
                }
            }),
            .chuzhengType = rules::DispatchKind::other,
            .levelNeedTi = level.Energy_cost()});
    }

    void gudieStep() { playDueGuideStep(guideConfig::levelInfoArray); }

    void onGuideEnd(const GuideList& ends) {
        if (!_followsGuide)
            return;
        endGuideThenStep(*this, ends, bind([this] { gudieStep(); }));
    }

    // Set once in open; the row itself is looked up again when the attack needs it.
    int _level = 0;
    /// Until the attack.
    bool _followsGuide = true;
};
REGISTER_VIEW(LevelInfoLayer);

} // namespace brim
