/*
 * Turns the result carried by the route into the closing screen of a fight: resource figures, item
 * tiles, one of four outcome panels and the fleet numbers. It fills everything in one pass, taking
 * the dungeon id and the fleet sent from the shared fields, and drops that fleet once it is
 * counted. Taps and the back button both end in leave, which ignores them until the opening
 * animation has finished and then pops the scene once.
 */
#include "app/data/player/PlayerDataMgr.h"
#include "app/routes/Application.h"
#include "app/routes/SharedFields.h"
#include "app/routes/pve.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/util/AnalyticsManager.h"
#include "app/util/numbers.h"
#include "framework/Audio.h"
#include "platform/animation/Timeline.h"
#include "tables/dungeon_dungeon.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

constexpr size_t kItemSlots = 4;
/// Reward types above this are items; the others are resources.
constexpr int kLastResourceType = 100;
/// The figures, in the order of the screen: crystal, electricity, gas, antimatter.
constexpr std::array<std::pair<int, std::string_view>, 4> kFigures{
    {{1, "Text_crystal"}, {2, "Text_electricity"}, {3, "Text_gas"}, {0, "Text_antimatter"}}};
// The order matters, since open computes an index into it: wins before losses, and the boss panel
// first in each pair.
constexpr std::array<std::string_view, 4> kPanels{"Panel_win_boss", "Panel_win", "Panel_lose_boss", "Panel_lose"};

void report(std::string_view key) {
    AnalyticsManager::onEvent("guide", {{std::string(key), std::to_string(shared().curDunID)}});
}

} // namespace

/// The end of a fight: victory or defeat, what it brought, and what it cost. A tap after it has opened leaves the
/// battle.
class BattleResultLayer final : public BasicLayer {
public:
    void open(const route::BattleResultLayer& route) {
        initFullUI("ui/Layer/ingame_menu");
        const auto& result = route.result;
        const auto unlocked = playerDataMgr().getResUnlockList();
        for (const auto& [type, name] : kFigures) {
            setText(name, "0");
            const bool isOpen = unlocked.contains(type);
            setShown(name, isOpen);
            // Dropping the five characters of "Text_" turns "Text_gas" into "Image_gas", so every
            // name in kFigures must keep that prefix.
            setShown(fmt::format("Image_{}", name.substr(5)), isOpen);
        }
        for (size_t slot = 1; slot <= kItemSlots; ++slot)
            setShown(fmt::format("Panel_item{}", slot), false);
        size_t items = 0;
        for (const auto& [type, amount] : result.stReword.vReward) {
            if (type > kLastResourceType) {
                // Items beyond the fourth, or without a table row, are skipped with continue
                // rather than break, because resources may still follow in the list.
                if (items == kItemSlots || !table::items_Item::find(type))
                    continue;
                // Counting up before formatting makes the first item land in Panel_item1, matching
                // the loop that hid the slots from 1.
                const std::string slot = fmt::format("Panel_item{}", ++items);
                setShown(slot, true);
                node(slot).get<ItemTile>("Tile_item").showItem(type);
                const auto& item = table::items_Item::get(type);
                node(slot)
                    .get<TextBlock>("Text_item")
                    .setString(amount > 1 ? fmt::format("{} +{}", item.name(), amount) : item.name());
            } else if (const auto figure = std::ranges::find(kFigures, type, &std::pair<int, std::string_view>::first);
                       figure != kFigures.end()) {
                // The text is replaced, not added to, so if a type came twice the later amount
                // would show.
                setText(figure->second, utils::abbreviate(amount));
            }
        }
        // Victory is read from the reward list alone: any entry counts as a win, even one skipped
        // above, and an empty list is a defeat.
        const bool isWin = !result.stReword.vReward.empty();
        const auto* level = table::dungeon_dungeon::find(shared().curDunID);
        const bool isBoss = level && level->Starshow() == 1;
        // A won ordinary level gives 0 + 1, "Panel_win"; a lost boss level gives 2 + 0,
        // "Panel_lose_boss". A dungeon id without a table row counts as ordinary.
        const std::string_view shown = kPanels[(isWin ? 0 : 2) + (isBoss ? 0 : 1)];
        for (const auto panel : kPanels)
            setShown(panel, panel == shown);

        // Stays 0 when no fleet is stored.
        int sent = 0;
        if (shared().stFM)
            for (const auto& troop : shared().stFM->vTroop)
                sent += troop.nCount;
        setText("Text_own_fleet", utils::thousands(sent));
        setText("Text_enemy_fleet", utils::thousands(result.nEnemyNum));
        setText("Text_loss", fmt::format("-{}%", result.nLoss));
        // Must come after the sum above, which would otherwise find no troops and show 0.
        shared().stFM.reset();
        report("dungeon_Result");

        audio().playMusic("sound/battle_win.mp3", false);
        Timeline::of(layout()).play("level_result").onLastFrame(bind([this] {
            // If the callback runs again, this keeps it from restarting "loop".
            if (_canTouch)
                return;
            _canTouch = true;
            Timeline::of(layout()).play("loop");
        }));
        for (const auto name : {"Panel_continue", "Panel_bg"})
            onTap(name, [this] { leave(); });
    }

    bool backButtonCallback() override {
        leave();
        // Returned even when leave ignored the press because the opening was still playing.
        return true;
    }

private:
    void leave() {
        if (!_canTouch || _hasLeft)
            return;
        // Set before the pop, so a second tap or back press cannot pop another scene.
        _hasLeft = true;
        // Raised ahead of popScene, so whatever runs during the pop already finds it set.
        shared().isBattleBack = true;
        report("dungeon_Result_Return");
        gApp().popScene();
    }

    bool _canTouch = false;
    bool _hasLeft = false;
};
REGISTER_VIEW(BattleResultLayer);

} // namespace brim
