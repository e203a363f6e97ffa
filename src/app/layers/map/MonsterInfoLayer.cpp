#include "app/data/player/PlayerinfoMgr.h"
#include "app/routes/fleet.h"
#include "app/routes/map.h"
#include "app/routes/mapJump.h"
#include "app/rules/monsters.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/portraits.h"
#include "platform/widget/Image.h"
#include "tables/map_monster_map_monster.h"

namespace brim {
namespace {

using rules::MonsterAttack;

} // namespace

/// An alien of the world map: who it is, what it may drop, and the attack on it, which checks the player's slots and
/// the levels opened before the fleet is chosen.
class MonsterInfoLayer final : public BasicLayer {
public:
    void open(const route::MonsterInfoLayer& route) {
        initUI("ui/Layer/map_monster_selection");
        setMaskOpacity(150);
        _route = route;
        const auto* row = route.monster ? table::map_monster_map_monster::find(route.monster->nID) : nullptr;
        if (!row)
            return close();
        _level = row->map_monsterlv();
        setText("Text_title", row->map_monstername());
        setText("Text_level", getText("AttkLevelTips") + std::to_string(_level));
        setText("Text_des", row->map_monster_dialogue());
        utils::loadMonsterBigIcon(get<Image>("Image_head"), row->id());
        const std::array drops{row->map_monster_drop1(), row->map_monster_drop2(), row->map_monster_drop3(),
                               row->map_monster_drop4()};
        showDrops(*this, drops);
        // Another kingdom's aliens can only be looked at.
        setShown("Button_attack", !utils::isInOtherServer());
        onTap("Button_attack", [this] { attack(); });
        // A tap anywhere but on the attack closes the card.
        for (const char* panel : {"Panel_bg", "Panel_root", "Button_close"})
            onTap(panel, [this] { leave(); });
    }

private:
    void attack() {
        const auto* map = UIMgr().find<route::ResMapLayer>();
        const int maxKilled = playerinfoMgr().basic().nMaxLevelMonsterKilled;
        switch (rules::monsterAttack({.level = _level,
                                      .maxKilled = maxKilled,
                                      .isOwnMarchThere = map && map->isHaveSelfLine(_route.pos),
                                      .isAnyMarchThere = map && map->isHaveMoveToLine(_route.pos),
                                      .hasFreeSlot = playerinfoMgr().canChuZheng()})) {
        case MonsterAttack::repeated:
            return UIMgr().showMessageBox(getText("repetitiontroopTips"), bind([this] { leave(); }));
        case MonsterAttack::noSlot:
            // It offers the academy's research, or says to build one.
            UIMgr().pushView(route::MarchnumLayer{});
            return;
        case MonsterAttack::locked:
            return UIMgr().toast(getText("mapMonsterLockTips", rules::openMonsterLevel(maxKilled)));
        case MonsterAttack::contested:
            return UIMgr().showMessageBox(getText("haveMoveLineMonsterTips"), bind([this] { chooseFleet(); }));
        case MonsterAttack::go:
            return chooseFleet();
        }
    }

    void chooseFleet() {
        // The card goes first; its callbacks go on with the fleet screen's.
        auto attack = _route.attack;
        auto done = _route.close;
        close();
        UIMgr().pushView(route::BattlePrepareLayer{
            .callBack = unowned([attack, done](std::optional<int> pos, const route::TroopSelection& ships, bool) {
                if (attack && pos)
                    attack(*pos, ships);
                if (done)
                    done();
            }),
            .pos = _route.pos,
            .chuzhengType = rules::DispatchKind::other,
            .levelNeedTi = rules::kMonsterEnergy});
    }

    void leave() {
        auto done = _route.close;
        close();
        if (done)
            done();
    }

    route::MonsterInfoLayer _route;
    int _level = 0;
};
REGISTER_VIEW(MonsterInfoLayer);

} // namespace brim
