/*
 * Shows the base skins under two tabs and acts on the one that is chosen. Choosing a tab rebuilds
 * the tiles, while picking a tile redraws just the marks and the details, and all of these work
 * from the same tab and chosen skin. Wearing a skin and using or buying an item go out through
 * SkinMgr, and the screen redraws when the refresh event arrives. The answer to an operation
 * serves only to tell the player about it. The times on the tiles are drawn again every frame.
 */
#include "app/config/buildingIds.h"
#include "app/data/city/SkinMgr.h"
#include "app/data/countdown/CdMgr.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/routes/city.h"
#include "app/routes/core.h"
#include "app/routes/skin.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/TimeLeft.h"
#include "app/ui/portraits.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "platform/action/actions.h"
#include "platform/animation/Armature.h"
#include "protocol/ProtocolConst.h"
#include "protocol/skin.h"
#include "tables/Enhance_data.h"
#include "tables/base_appearance_base_appearance.h"
#include "tables/baseskin_baseskin.h"
#include "tables/items_Item.h"

namespace brim {
namespace {

using namespace ProtocolConst;
using table::baseskin_baseskin;

constexpr int kDefaultSkin = SkinMgr::kDefaultSkin;
constexpr int kFirstShopSkin = 101;
// Tied to the three item columns that itemsOf reads and to the buttons Button_item1 to
// Button_item3 in the layout, so these change together.
constexpr int kItemsPerSkin = 3;
constexpr int kSecondsADay = 86400;
constexpr double kPreviewScale = 1.1;
/// What the preview leaves free of the landscape, above and below.
constexpr double kPreviewMargin = 40;
constexpr auto kArrowTime = 0.2s;
constexpr Vec2 kArrowLift{0, 5};
constexpr int kNoBuff = -1;

enum class Tab { Mine, Shop };

// Places on the screen count from 1 and this array from 0, so callers read place 3 at index 2.
std::array<int, kItemsPerSkin> itemsOf(const baseskin_baseskin& skin) {
    return {skin.solts1(), skin.solts2(), skin.solts3()};
}

/// Owned with days left, or the base's own look.
bool canWear(int skin) {
    const auto& owned = skinMgr().skinList();
    const auto found = owned.find(skin);
    return skin == kDefaultSkin || (found != owned.end() && found->second.nCDID > 0);
}

// Null for a skin that is not owned or whose countdown id is 0, and drawTimes then shows no time
// for it.
std::shared_ptr<Countdown> validityOf(int skin) {
    const auto& owned = skinMgr().skinList();
    const auto found = owned.find(skin);
    return found != owned.end() && found->second.nCDID != 0 ? cdMgr().find(found->second.nCDID) : nullptr;
}

// A holder "Kim" in a gang with the short name "ABC" reads "[ABC]Kim"; without a gang it is just
// "Kim".
std::string holderText(const proto::AvatarOwnerItem& holder) {
    if (holder.sGangShortName.empty())
        return holder.strName;
    return fmt::format("[{}]{}", holder.sGangShortName, holder.strName);
}

} // namespace

/// The looks of the base on the world map: the skins that the player owns and can wear, and those on sale, each with
/// the three items that give days of it.
class MainCitySkin final : public BasicLayer {
public:
    void open(const route::MainCitySkin&) {
        initFullUI("ui/Layer/worldmap_baseskin");
        onTap("Button_mine", [this] { choose(Tab::Mine); });
        onTap("Button_shop", [this] { choose(Tab::Shop); });
        // The chosen skin is read when the button is tapped, so the handler need not be set again
        // after each pick.
        onTap("Button_switch", [this] { skinMgr().useSkinByType(AVATAR_OPER_SWITH, _curChoiceSkinID); });
        for (int place = 1; place <= kItemsPerSkin; ++place)
            onTap(itemName(place), [this, place] { tapItem(place); });
        // Each arrow rises by 5 and comes back by the same amount, 0.4 seconds in all, so it does
        // not drift. Both run all the time; choose just shows one and hides the other.
        for (const auto* arrow : {"Image_arrowMine", "Image_arrowShop"})
            node(arrow).runAction(
                act::forever(act::sequence(act::moveBy(kArrowTime, kArrowLift), act::moveBy(kArrowTime, -kArrowLift))));
        listen(event::SKIN_REFRESH, [this] { onSkinRefresh(); });
        listen<proto::SCAvatarOperResp>([](const proto::SCAvatarOperResp& answer) { announce(answer); });
        everyFrame([this](Seconds) { drawTimes(); });
        // Builds the first set of tiles and fills in the details, which nothing above has done
        // yet.
        choose(Tab::Mine);
    }

private:
    struct Tile {
        int skin = 0;
        Handle<Node> node;
    };

    static std::string itemName(int place) { return fmt::format("Button_item{}", place); }

    Node& tileGrid() const { return node("Panel_tiles"); }

    // Switches the tab and starts over with its own list and its own first choice, so a pick made
    // under the other tab is not carried across.
    void choose(Tab tab) {
        _tab = tab;
        button("Button_mine").setSelected(tab == Tab::Mine);
        button("Button_shop").setSelected(tab == Tab::Shop);
        setShown("Image_arrowMine", tab == Tab::Mine);
        setShown("Image_arrowShop", tab == Tab::Shop);

        std::vector<int> skins;
        // The first tab lists what the player owns; the shop lists every row of the table but the
        // default look, including skins that are already owned.
        if (tab == Tab::Mine)
            for (const auto& [id, owned] : skinMgr().skinList())
                skins.push_back(id);
        else
            for (const auto& row : baseskin_baseskin::rows())
                if (row.id() != kDefaultSkin)
                    skins.push_back(row.id());
        std::ranges::sort(skins);
        // Must be set before buildTiles, which ends by marking the chosen tile. The first tab
        // starts on the skin being worn, the shop on a fixed one.
        _curChoiceSkinID = tab == Tab::Mine ? skinMgr().curSkinId() : kFirstShopSkin;
        buildTiles(skins);
        refreshShowInfo(_curChoiceSkinID);
    }

    // Replaces the tiles of the previous tab, nodes first and then the entries, as the entries
    // hold the handles needed to remove the nodes.
    void buildTiles(const std::vector<int>& skins) {
        for (Tile& tile : _tiles)
            if (tile.node)
                tile.node->removeFromParent();
        _tiles.clear();
        for (const int skin : skins) {
            const auto* row = baseskin_baseskin::find(skin);
            // An id without a table row has no picture or quality to show and gets no tile.
            if (!row)
                continue;
            Node& node = tileGrid().addChild(loadLayout("ui/Node/node_baseskin_icon"));
            const WidgetsOf tile(node);
            tile.setImage("Image_icon", row->skin_icon());
            tile.setImage("Image_frame", std::string(ItemMgr::qualityFrame(row->skin_quality())));
            static_cast<Widget&>(node).setOnClick(bind([this, skin] { pick(skin); }));
            _tiles.push_back({skin, Handle<Node>(node)});
        }
        drawMarks();
    }

    // The tiles stay as they are; the marks are drawn before the details, and both read the new
    // choice.
    void pick(int skin) {
        _curChoiceSkinID = skin;
        drawMarks();
        refreshShowInfo(skin);
    }

    void drawMarks() {
        for (const Tile& tile : _tiles) {
            const WidgetsOf marks(*tile.node);
            marks.setShown("Image_selection", tile.skin == _curChoiceSkinID);
            // The skin in use is marked under the player's own tab alone, although the shop may
            // list it too.
            marks.setShown("Image_inUse", _tab == Tab::Mine && tile.skin == skinMgr().curSkinId());
        }
        drawTimes();
    }

    // Runs every frame and also at the end of drawMarks, so tiles just built show their time at
    // once. In the shop no validity is looked up and the time is passed as empty.
    void drawTimes() {
        for (const Tile& tile : _tiles) {
            const auto validity = _tab == Tab::Mine ? validityOf(tile.skin) : nullptr;
            tile.node->get<TimeLeft>("Panel_time").show(validity ? std::optional(validity->nLeftTime) : std::nullopt);
        }
    }

    // Fills everything beside the tiles for one skin. An id without a row returns early and leaves
    // the previous details standing.
    void refreshShowInfo(int skin) {
        const auto* row = baseskin_baseskin::find(skin);
        if (!row)
            return;
        setText("Text_name", row->name());
        setText("Text_des", row->des());
        const bool isShop = _tab == Tab::Shop;
        // The switch button is for an owned tab's skin that can be worn and is not worn already.
        // It takes the place of the item buttons, which drawItem hides in that case.
        const bool showsSwitch = !isShop && skin != skinMgr().curSkinId() && canWear(skin);
        setShown("Button_switch", showsSwitch);

        const auto items = itemsOf(*row);
        for (int place = 1; place <= kItemsPerSkin; ++place)
            drawItem(place, items[place - 1], isShop, showsSwitch);

        // An id other than -1 is not enough: the row must exist as well, because the lines below
        // fetch it without testing again.
        const bool hasBuff = row->buff_id() != kNoBuff && table::Enhance_data::find(row->buff_id());
        setShown("Panel_buff", hasBuff);
        if (hasBuff) {
            setText("Text_buffName", table::Enhance_data::get(row->buff_id()).Name());
            setText("Text_buffValue", "+" + utils::buffValueText(row->buff_id(), row->buff_value()));
        }
        showPreview(*row);
        drawHolder(skin);
    }

    // In the shop the slot shows a price and can be tapped whatever the player holds. Under the
    // player's own tab it offers use instead, is grey and disabled when none is held, and is
    // hidden while the switch button shows.
    void drawItem(int place, int itemId, bool isShop, bool showsSwitch) {
        Button& slot = button(itemName(place));
        const auto* item = table::items_Item::find(itemId);
        slot.setVisible(isShop || (item && !showsSwitch));
        // Overrides the line above for the shop, where a place without a valid item must be hidden
        // too.
        if (!item)
            return slot.setVisible(false);
        const int held = skinMgr().getSkinItemCount(itemId);
        const WidgetsOf parts(slot);
        slot.get<ItemTile>("Tile_item").showItem(itemId);
        parts.setText("Text_have", getText("MainCityMenuHaveTips", held));
        // The item's value is in seconds: 604800 / 86400 gives 7 days.
        parts.setText("Text_days", getText("worldmap_baseskin_03", item->para_changenum() / kSecondsADay));
        parts.setShown("Panel_price", isShop);
        parts.setShown("Text_use", !isShop);
        parts.setText("Text_price", utils::thousands(item->item_baseprice()));
        const bool isUsable = isShop || held > 0;
        slot.setEnabled(isUsable);
        slot.setGrey(!isUsable);
    }

    // Works from the skin chosen at the moment of the tap and finds the item again from its row. A
    // place without an item does nothing.
    void tapItem(int place) {
        const auto* row = baseskin_baseskin::find(_curChoiceSkinID);
        const auto* item = row ? table::items_Item::find(itemsOf(*row)[place - 1]) : nullptr;
        if (!item)
            return;
        // The callbacks take copies of these numbers and not the layer, so a later pick cannot
        // change what the player is confirming.
        const int itemId = item->id(), price = item->item_baseprice();
        if (_tab == Tab::Shop)
            return UIMgr().showMessageBox(getText("baseskin_BuyConfirm"), unowned([itemId, price] {
                                              // The request to buy goes out only if costDiamond
                                              // returns true for the price.
                                              if (utils::costDiamond(price))
                                                  skinMgr().useSkinByType(AVATAR_OPER_BUYITEM, itemId);
                                          }),
                                          unowned([] {}));
        UIMgr().showMessageBox(getText("itemuse_confirm_1"),
                               unowned([itemId] { skinMgr().useSkinByType(AVATAR_OPER_USEITEM, itemId); }),
                               unowned([] {}));
    }

    /// The base as the world map would draw it: its own look grows with the command center.
    void showPreview(const baseskin_baseskin& skin) {
        Node& stage = node("Node_preview");
        // The stage is emptied on every call, so a refresh of the details also starts the
        // animation from the beginning.
        stage.removeAllChildren();
        const int level = playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter);
        setText("Text_baseLevel", std::to_string(level));
        Armature* base = nullptr;
        if (skin.id() == kDefaultSkin) {
            // A level without a row leaves the stage empty, and base stays null so that nothing is
            // fitted.
            if (const auto* look = table::base_appearance_base_appearance::find(level))
                base = &stage.add<Armature>("worldmap_city").play(look->Base_ani(), Repeat::Loop);
        } else {
            base = &stage.add<Armature>("baseskin").play(skin.base_ani(), Repeat::Loop);
        }
        if (base)
            fitPreview(*base);
    }

    /// As large as the skins are drawn, unless the landscape is too low for it: then it is made to fit, and stands in
    /// the middle of it.
    void fitPreview(Armature& base) {
        // Measured before any scale is set here. With a landscape 540 high the room is 500: a box
        // of 400 would take 440 and gets the usual 1.1, while one of 625 would take 687.5 and is
        // scaled by 500 / 625 = 0.8.
        const Rect box = base.bounds();
        const double room = node("Node_preview").parent()->size().height - kPreviewMargin;
        // An empty box also ends here, which keeps the division below from dividing by zero.
        if (box.height <= 0 || box.height * kPreviewScale <= room)
            return base.setScale(kPreviewScale);
        const double scale = room / box.height;
        base.setScale(scale);
        // The centre moves with the scale, so it is scaled too: a centre at 200 with a scale of
        // 0.8 needs a shift of -160.
        base.setPosition({0, -box.center().y * scale});
    }

    void drawHolder(int skin) {
        const auto* holder = skinMgr().findOwner(skin);
        setShown("Panel_owner", holder != nullptr);
        if (!holder)
            return;
        setText("Text_owner", holderText(*holder));
        utils::loadCountryFlag(image("Image_flag"), holder->country);
    }

    // Works on the existing tiles instead of rebuilding them, then redraws marks and details from
    // the current choice.
    void onSkinRefresh() {
        if (_tab == Tab::Mine) {
            const auto& owned = skinMgr().skinList();
            const auto gone =
                std::ranges::find_if(_tiles, [&](const Tile& tile) { return !owned.contains(tile.skin); });
            if (gone != _tiles.end()) {
                // The node is removed first, since erasing the entry drops the handle to it.
                gone->node->removeFromParent();
                _tiles.erase(gone);
                // The choice returns to the skin being worn, whichever tile was chosen before.
                _curChoiceSkinID = skinMgr().curSkinId();
            }
        }
        drawMarks();
        refreshShowInfo(_curChoiceSkinID);
    }

    static void announce(const proto::SCAvatarOperResp& answer) {
        // Wearing a skin has a notice of its own; for the other operations the answer's id is
        // looked up as an item, and an unknown one says nothing.
        if (answer.nOperType == AVATAR_OPER_SWITH) {
            UIMgr().pushView(route::NoticeLayer{.str = getText("baseskin_replaced"), .isIconVisible = true});
            return;
        }
        const auto* item = table::items_Item::find(answer.nID);
        if (!item)
            return;
        const char* key = answer.nOperType == AVATAR_OPER_BUYITEM ? "resultStrings" : "buySuccesssTips";
        UIMgr().toast(getText(key, item->name(), 1), fmt::format("{}.png", item->item_icon()));
    }

    Tab _tab = Tab::Mine;
    // Set by choose, pick and onSkinRefresh, and read by the button handlers when they are tapped.
    int _curChoiceSkinID = 0;
    std::vector<Tile> _tiles;
};
REGISTER_VIEW(MainCitySkin);

} // namespace brim
