/*
 * Asks the server which phase of the hunt is running and lays out a card for each monster family
 * of that phase. The route brings the activity itself, and its time drives every countdown on the
 * page, the one in the head and those on the cards. `showPhase` collects these countdowns in
 * `_countdowns`, and `tick` goes through them each frame until the time is below zero.
 */
#include "app/config/text.h"
#include "app/layers/map/eventMonsterLoot.h"
#include "app/net/NetworkManager.h"
#include "app/routes/activity.h"
#include "app/routes/equip.h"
#include "app/rules/activities.h"
#include "app/rules/equipment.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ActivityCountdown.h"
#include "app/ui/portraits.h"
#include "platform/layout/Layouts.h"
#include "platform/widget/Image.h"
#include "platform/widget/ScrollView.h"
#include "protocol/activity.h"
#include "tables/activity_config_time_config.h"
#include "tables/equipment_set_group.h"
#include "tables/map_monster_map_monster.h"

namespace brim {

/// The event monsters of the running phase, each on a card with its loot and the set that the loot forges. The page
/// closes once the hunt's time has passed.
class ActivityEventMonster final : public BasicLayer {
public:
    // `tick` may run before the answer is there. `_countdowns` is still empty then, so the page
    // neither counts nor closes.
    void open(const route::ActivityEventMonster& route) {
        _isFull = true;
        initFullUI("ui/Layer/activity_detail_eventmonster");
        _activity = route.activity;
        listen<proto::SCGetEventMonsterActivityReq>(
            [this](const proto::SCGetEventMonsterActivityReq& answer) { showPhase(answer.nChildActivityID); });
        networkManager().send2Socket(proto::CSGetEventMonsterActivityReq{.nOK = 1});
        everyFrame([this](Seconds) { tick(); });
    }

private:
    void showPhase(int phase) {
        _countdowns.clear();
        // The head's countdown is registered before the early return below, so a page without
        // monsters still counts down and closes.
        _countdowns.push_back(get<ActivityCountdown>("Text_time"));
        // Phase 0 means that there is no row to look up. An unknown phase ends the same way, with
        // `Text_none` shown and no cards.
        const auto* row = phase != 0 ? table::activity_config_time_config::find(phase) : nullptr;
        setShown("Text_none", !row || row->event_monster_array().empty());
        if (!row)
            return;
        auto& list = get<ScrollView>("ScrollView_list").inner();
        // The last family stands first: a lower z stands earlier in the column.
        int z = 0;
        // A family's card comes from the monster with id family * 10 + 1, so family 12 gives 121.
        // Families 12 and 15 get z -1 and -2, which puts 151 above 121. A family without such a
        // monster is left out and uses up no z.
        for (const int family : row->event_monster_array())
            if (const auto* monster = table::map_monster_map_monster::find(family * 10 + 1))
                addCard(list, *monster, --z);
    }

    void addCard(Node& list, const table::map_monster_map_monster& monster, int z) {
        Ref<Node> card = loadLayout("ui/Node/activity_eventmonster_card");
        card->setName(fmt::format("Panel_monster_{}", monster.id()));
        const WidgetsOf widgets(*card);
        widgets.setText("Text_name", monster.map_monstername());
        widgets.setText("Text_des", monster.map_monster_dialogue());
        utils::loadMonsterBigIcon(card->get<Image>("Image_head"), monster.id());
        addEventMonsterLoot(card->get<ScrollView>("ScrollView_loot"), monster, "ui/Node/eventmonster_loot_small");
        // The set is found through the first drop alone: its row id gives the series, and the
        // series gives the set. If there is none, the link is hidden and gets no tap.
        const int setId = rules::seriesOf(rules::rowIdOf(monster.map_monster_drop1()));
        const auto* set = rules::getEquipGroupConf(setId);
        widgets.setShown("Image_viewset", set != nullptr);
        if (set) {
            widgets.setText("Text_viewset", getText("activity_eventmos_viewset", set->set_name()));
            widgets.setOnTap("Image_viewset", bind([setId, name = std::string(set->set_name())] {
                                 UIMgr().pushView(route::EventEquipList{.setId = setId, .name = name});
                             }));
        }
        // The handle has to be taken before the card is moved into the list, as `card` is no
        // longer usable after that.
        _countdowns.push_back(card->get<ActivityCountdown>("Text_time"));
        list.addChild(std::move(card), z);
    }

    void tick() {
        for (const Handle<ActivityCountdown>& each : _countdowns) {
            ActivityCountdown* countdown = each.get();
            if (!countdown)
                continue;
            const auto left = countdown->show(_activity);
            // Exactly zero keeps the page open, and so does a countdown without a time. Returning
            // at once keeps the loop off the other countdowns after `close`.
            if (left && *left < 0)
                return close();
        }
    }

    proto::GActivtyItem _activity;
    std::vector<Handle<ActivityCountdown>> _countdowns;
};
REGISTER_VIEW(ActivityEventMonster);

} // namespace brim
