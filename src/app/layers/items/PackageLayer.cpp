#include "app/config/buildingIds.h"
#include "app/config/ui/shops.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/credits.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/commander.h"
#include "app/routes/common.h"
#include "app/routes/item.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "platform/action/actions.h"
#include "platform/layout/Placement.h"
#include "platform/widget/PageView.h"
#include "platform/widget/ScrollView.h"
#include "protocol/connection.h"
#include "protocol/territory.h"
#include "tables/items_Item.h"

namespace brim {

using namespace uiConfig;

/// The bag, page by page, with a panel that uses the chosen item; and the item store, tab by tab.
class PackageLayer final : public BasicLayer {
public:
    void open(const route::PackageLayer&) {
        _isFull = true;
        initFullUI("ui/Layer/item_myitem");
        onTap("Button_item", [this] { showHalf(kBag); });
        onTap("Button_shop", [this] { showHalf(kStore); });
        for (const char* half : {"Button_item", "Button_shop"})
            bobArrow(node(half).get("Image_arrow"));

        pages().setTurnThreshold(30);
        for (int page = 0; page < kPages; ++page)
            _pages.emplace_back(pages().addPage(loadLayout("ui/Node/item_bag_page")));
        bagTabs().setOnSelect(bind([this](int page) {
            pages().turnToPage(static_cast<size_t>(page));
            layOutPages();
        }));
        pages().setOnTurn(bind([this](size_t page) {
            bagTabs().setSelected(static_cast<int>(page));
            layOutPages();
        }));
        storeTabs().setOnSelect(bind([this](int tab) { showStoreTab(tab); }));
        listen(event::CHECK_BAG_INFO, [this] { layOutPages(); });

        showHalf(kBag);
        fitPages();
        layOutPages();
        _shelves = ItemMgr::getShopItemList();
        showStoreTab(0);
    }

    void onExit() override {
        networkManager().send2Socket(proto::CSNotifySometing{.nOper = ProtocolConst::NotifySometing_FlushAllItem});
        itemMgr().clearAllItemsNew();
        eventMgr().sendMessage(event::REFRESH_ITEM_NEW_NUM);
        BasicLayer::onExit();
    }

private:
    using Item = table::items_Item;

    static constexpr int kPages = 5;
    static constexpr int kColumns = 4;
    static constexpr int kBag = 0, kStore = 1;
    /// The chosen tile stays this far above the bottom of the screen, clear of the panel below it.
    static constexpr double kLowestChosenTile = 315;

    PageView& pages() const { return get<PageView>("PageView"); }
    Tabs& bagTabs() const { return get<Tabs>("Panel_tags"); }
    Tabs& storeTabs() const { return get<Tabs>("Panel_lable"); }
    ScrollView& page(int index) const {
        return _pages.at(static_cast<size_t>(index))->get<ScrollView>("ScrollView_item");
    }

    /// A page is as large as the view that turns it.
    void fitPages() {
        doLayout(layout());
        for (const auto& each : _pages)
            each->setSize(pages().size());
        pages().relayout();
    }

    static void bobArrow(Node& arrow) {
        arrow.runAction(act::forever(act::sequence(act::moveBy(shopArrowMoveTime, {0, shopArrowMoveOffetY}),
                                                   act::moveBy(shopArrowMoveTime, {0, -shopArrowMoveOffetY}))));
    }

    void showHalf(int half) {
        for (const auto& [name, panel, index] :
             {std::tuple{"Button_item", "Panel_myitem", kBag}, std::tuple{"Button_shop", "Panel_shop", kStore}}) {
            button(name).setSelected(half == index);
            node(name).get("Image_arrow").setVisible(half == index);
            setShown(panel, half == index);
        }
    }

    // The bag.

    /// Every page again, as the bag now is, without a use panel.
    void layOutPages() {
        _chosen = {};
        for (int index = 0; index < kPages; ++index) {
            layOutPage(index);
            doLayout(page(index));
            page(index).scrollToTop();
        }
    }

    void layOutPage(int index) {
        ScrollView& scroll = page(index);
        Node& rows = scroll.inner();
        rows.removeAllChildren();
        const auto stacks = itemMgr().getItemListByclassType(index);
        for (size_t first = 0; first < stacks.size(); first += kColumns) {
            // Rows take the even places in the column; the use panel goes into the odd one below its row.
            Node& row = rows.addChild(loadLayout("ui/Node/item_bag_row"), static_cast<int>(first / kColumns) * 2);
            for (size_t at = first; at < std::min(first + kColumns, stacks.size()); ++at)
                addTile(row, index, *stacks[at]);
        }
        WidgetsOf(*_pages.at(static_cast<size_t>(index))).setShown("Text_empty", stacks.empty());
    }

    void addTile(Node& row, int pageIndex, const BagItem& stack) {
        Node& cell = row.addChild(loadLayout("ui/Node/node_item"));
        cell.setName(fmt::format("Item_{}", stack.nItemID));
        auto& tile = cell.get<ItemTile>("Panel_item");
        tile.showItem(stack.nItemID, stack.nCnt);
        WidgetsOf(cell).setText("Text_pack_lable", stack.config->class_name());
        WidgetsOf(cell).setShown("Image_new", stack.bNew == 1);
        tile.setOnClick(bind([this, pageIndex, id = stack.nItemID, &cell] { choose(pageIndex, id, cell); }));
    }

    /// Opens the use panel under the row of the item, and lifts the page if the row lies low.
    void choose(int pageIndex, int id, Node& cell) {
        const Item* item = Item::find(id);
        if (!item)
            return;
        ScrollView& scroll = page(pageIndex);
        if (_usePanel)
            _usePanel->removeFromParent();
        if (_chosen)
            _chosen->setSelected(false);
        _chosen = cell.get<ItemTile>("Panel_item");
        _chosen->setSelected(true);

        const Node& row = *cell.parent();
        Node& panel = scroll.inner().addChild(loadLayout("ui/Node/item_use_panel"), row.z() + 1);
        _usePanel = panel;
        fillUsePanel(panel, *item);
        doLayout(scroll);
        const auto tiles = row.childSpan();
        const auto column =
            std::ranges::find(tiles, &cell, [](const Ref<Node>& each) { return each.get(); }) - tiles.begin();
        for (int each = 0; each < kColumns; ++each)
            WidgetsOf(panel).setShown(fmt::format("Image_arrow{}", each + 1), each == column);

        const double height = cell.toWorld({0, 0}).y;
        if (height < kLowestChosenTile)
            scroll.scrollTo(scroll.offset() + Vec2{0, kLowestChosenTile - height}, 0.2s);
    }

    static bool isUnlocked(const Item& item) {
        constexpr int kGasLevelParameter = 6, kAntimatterLevelParameter = 7;
        const int level = playerDataMgr().getBuildingLevelByType(buildingType::kCommandCenter);
        if (item.item_paratype() == ItemKind::kGas)
            return level >= utils::getParaValue(kGasLevelParameter);
        if (item.item_paratype() == ItemKind::kAntimatter)
            return level >= utils::getParaValue(kAntimatterLevelParameter);
        return true;
    }

    void fillUsePanel(Node& panel, const Item& item) {
        WidgetsOf widgets(panel);
        const bool isUnlocked = PackageLayer::isUnlocked(item);
        auto& title = panel.get<RichText>("Text_title");
        TextStyle style = title.style();
        style.color = isUnlocked ? qualityColor(item.quality_color()) : Color{255, 0, 0};
        title.setStyle(style);
        title.setString(item.name());
        panel.get<RichText>("Text_des").setString(item.Desc());
        Button& use = widgets.button("Button_use");
        use.setVisible(item.item_useable_mark() != -1);
        use.setEnabled(isUnlocked && item.item_useable_mark() != -1);
        use.setGrey(!isUnlocked);
        use.setOnClick(bind([id = item.id()] { useItem(id); }));
    }

    static void useItem(int id) {
        const Item& item = Item::get(id);
        const int kind = item.item_paratype();
        if (id == ItemId::kAllianceRelocation)
            networkManager().send2Socket(proto::CSGangBossPosReq{.nOk = 1});
        else if (kind == ItemKind::kRename)
            UIMgr().pushView(route::CommanderRenameView{});
        else if (kind == ItemKind::kAppearance)
            UIMgr().pushView(route::ChangeCommanderIconLayer{});
        else if (item.item_useable_mark() == 1)
            openCountDialog(item);
        else if (item.item_useable_mark() == 2 || item.item_useable_mark() == 3)
            UIMgr().pushView(route::UseSingleItemLayer{.callback = confirmedUse(item)});
    }

    static void openCountDialog(const Item& item) {
        if (item.item_paratype() != ItemKind::kStamina)
            UIMgr().pushView(route::UseItemLayer{item.id()});
        else if (playerDataMgr().isTiLiFull())
            UIMgr().toast(getText("canNotUseTiLiItemTips"));
        else
            UIMgr().pushView(route::UseItemLayer{item.id(), staminaCap(item)});
    }

    /// The items that fill the stamina, and no more than the bag holds.
    static int staminaCap(const Item& item) {
        constexpr int kFullStaminaParameter = 78;
        const int missing = utils::getParaValue(kFullStaminaParameter) - playerDataMgr().getBasicInfo().nTili;
        const int perItem = std::max(item.para_changenum(), 1);
        return std::min((missing + perItem - 1) / perItem, itemMgr().getItemCountByID(item.id()));
    }

    static Callback<void()> confirmedUse(const Item& item) {
        return unowned([id = item.id(), kind = item.item_paratype()] {
            if (kind == ItemKind::kShield && playerDataMgr().isHaveShield())
                return UIMgr().showMessageBox(getText("haveBuffTips"), unowned([id] { itemMgr().useItem(id, 1); }),
                                              [] {});
            if (kind == ItemKind::kWormhole)
                shared().isUseWormhole = true;
            itemMgr().useItem(id, 1);
        });
    }

    // The store.

    void showStoreTab(int index) {
        for (int tab = 0; tab < kPages; ++tab)
            setShown(fmt::format("Grid_tab{}", tab + 1), tab == index);
        if (!_builtTabs.insert(index).second)
            return;
        Node& grid = node(fmt::format("Grid_tab{}", index + 1));
        for (const Item* item : _shelves[index + 1])
            fillShelf(grid.addChild(loadLayout("ui/Node/item_shop_cell")), *item);
        get<ScrollView>("ScrollView_shop").scrollToTop();
    }

    void fillShelf(Node& cell, const Item& item) {
        WidgetsOf widgets(cell);
        auto& tile = cell.get<ItemTile>("Tile_item");
        tile.showItem(item.id());
        tile.setBadge(utils::itemRowBadgeText(item));
        auto& name = cell.get<RichText>("Text_item");
        TextStyle style = name.style();
        style.color = qualityColor(item.quality_color());
        name.setStyle(style);
        name.setString(item.name());
        widgets.setShown("Image_hot", item.item_lable() == 1);
        widgets.setText("num_gold", utils::thousands(item.item_baseprice()));
        widgets.setOnTap("Button_buy", bind([this, id = item.id(), price = item.item_baseprice()] {
                             if (!utils::costDiamond(price))
                                 return;
                             const Node& bag = node("Button_item");
                             UIMgr().pushView(route::BuyConfirmLayer{.itemId = id, .shopButton = bag.worldPosition()});
                         }));
    }

    std::map<int, ItemMgr::Rows> _shelves;
    std::set<int> _builtTabs;
    std::vector<Handle<Node>> _pages;
    Handle<Node> _usePanel;
    Handle<ItemTile> _chosen;
};
REGISTER_VIEW(PackageLayer);

} // namespace brim
