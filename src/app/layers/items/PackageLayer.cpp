#include "app/config/GlobalVar.h"
#include "app/config/buildingIds.h"
#include "app/config/ui/shops.h"
#include "app/data/item/ItemMgr.h"
#include "app/data/player/PlayerDataMgr.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/data/player/credits.h"
#include "app/net/NetworkManager.h"
#include "app/routes/SharedFields.h"
#include "app/routes/commander.h"
#include "app/routes/common.h"
#include "app/routes/item.h"
#include "app/routes/map.h"
#include "app/ui/BasicLayer.h"
#include "app/ui/components/ItemTile.h"
#include "app/ui/components/Tabs.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/ui/richText/RichText.h"
#include "app/util/itemTexts.h"
#include "app/util/numbers.h"
#include "app/util/parameters.h"
#include "platform/action/actions.h"
#include "platform/layout/Placement.h"
#include "platform/text/Fonts.h"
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
        // Turning the page lays it out.
        bagTabs().setOnSelect(bind([this](int page) { pages().turnToPage(static_cast<size_t>(page)); }));
        pages().setOnTurn(bind([this](size_t page) {
            bagTabs().setSelected(static_cast<int>(page));
            layOutPages();
        }));
        storeTabs().setOnSelect(bind([this](int tab) { showStoreTab(tab); }));
        listen(event::CHECK_BAG_INFO, [this] { layOutPages(); });
        everyFrame([this](Seconds) { layOutWaitingPage(); });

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
    BaseScrollView& page(int index) const {
        return _pages.at(static_cast<size_t>(index))->get<BaseScrollView>("ScrollView_item");
    }

    /// A page is as large as the view that turns it.
    void fitPages() {
        doLayout(layout());
        for (const auto& each : _pages) {
            each->setSize(pages().size());
            doLayout(*each);
        }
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

    /// An item of a bag page, in its tile, which chooses it.
    class BagTileCellData final : public CellData<int> {
    public:
        BagTileCellData(int id, int page, PackageLayer& screen) : CellData(id), _page(page), _screen(screen) {}

        void refresh(WidgetsOf cell) override {
            const BagItem* stack = itemMgr().find(_data);
            if (!stack || !stack->config)
                return;
            cell.root().setName(fmt::format("Item_{}", _data));
            auto& tile = cell.root().get<ItemTile>("Panel_item");
            tile.showItem(_data, stack->nCnt);
            tile.setSelected(_screen._chosen == _data);
            cell.setText("Text_pack_lable", stack->config->class_name());
            cell.setShown("Image_new", stack->bNew == 1);
            tile.setOnClick(bind([this] { _screen.choose(_page, _data); }));
        }

    private:
        int _page;
        PackageLayer& _screen;
    };

    /// The panel under the chosen item's row, whose arrow points at its column.
    class UsePanelCellData final : public CellData<int> {
    public:
        UsePanelCellData(int id, int column) : CellData(id), _column(column) {}

        void refresh(WidgetsOf panel) override {
            for (int each = 0; each < kColumns; ++each)
                panel.setShown(fmt::format("Image_arrow{}", each + 1), each == _column);
            if (const Item* item = Item::find(_data))
                fillUsePanel(panel.root(), *item, *this);
        }

    private:
        int _column;
    };

    /// Every page again, as the bag now is, without a use panel: the one in view at once, and the others over the next
    /// frames, one a frame, before a swipe can show them.
    void layOutPages() {
        _chosen = 0;
        const int shown = bagTabs().selected();
        layOutPage(shown);
        _pagesToLayOut.clear();
        for (int index = 0; index < kPages; ++index)
            if (index != shown)
                _pagesToLayOut.push_back(index);
    }

    void layOutWaitingPage() {
        if (_pagesToLayOut.empty())
            return;
        const int index = _pagesToLayOut.front();
        _pagesToLayOut.erase(_pagesToLayOut.begin());
        layOutPage(index);
    }

    /// The page's items in rows of four, and the use panel under the row of the chosen one.
    void layOutPage(int index, std::optional<size_t> chosenAt = {}) {
        BaseScrollView& list = page(index);
        list.clear();
        const auto stacks = itemMgr().getItemListByclassType(index);
        for (size_t at = 0; at < stacks.size(); ++at) {
            list.addData<BagTileCellData>("Panel_tile", stacks[at]->nItemID, index, *this);
            const bool endsChosenRow = chosenAt && at / kColumns == *chosenAt / kColumns &&
                                       (at % kColumns == kColumns - 1 || at + 1 == stacks.size());
            if (endsChosenRow)
                list.addData("Panel_use", make<UsePanelCellData>(_chosen, static_cast<int>(*chosenAt % kColumns)), 1);
        }
        list.refresh();
        WidgetsOf(*_pages.at(static_cast<size_t>(index))).setShown("Text_empty", stacks.empty());
    }

    /// Opens the use panel under the row of the item, and lifts the page if the row lies low.
    void choose(int pageIndex, int id) {
        const auto stacks = itemMgr().getItemListByclassType(pageIndex);
        const auto found = std::ranges::find(stacks, id, &BagItem::nItemID);
        if (found == stacks.end() || !Item::find(id))
            return;
        const auto at = static_cast<size_t>(found - stacks.begin());
        _chosen = id;
        BaseScrollView& list = page(pageIndex);
        const Vec2 offset = list.offset();
        layOutPage(pageIndex, at);
        list.scrollTo(offset);
        const Node* tile = list.findRow(at);
        const double bottom = tile ? tile->toWorld({0, 0}).y : kLowestChosenTile;
        if (bottom < kLowestChosenTile)
            list.scrollTo(list.offset() + Vec2{0, kLowestChosenTile - bottom}, 0.2s);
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

    static void fillUsePanel(Node& panel, const Item& item, const Owner& cell) {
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
        use.setOnClick(cell.bind([id = item.id()] { useItem(id); }));
    }

    static void useItem(int id) {
        const Item& item = Item::get(id);
        const int kind = item.item_paratype();
        if (id == ItemId::kAllianceRelocation)
            networkManager().send2Socket(proto::CSGangBossPosReq{.nOk = 1});
        else if (id == ItemId::kRelocation)
            moveBaseNearby();
        else if (kind == ItemKind::kRename)
            UIMgr().pushView(route::CommanderRenameView{});
        else if (kind == ItemKind::kAppearance)
            UIMgr().pushView(route::ChangeCommanderIconLayer{});
        else if (item.item_useable_mark() == 1)
            openCountDialog(item);
        else if (item.item_useable_mark() == 2 || item.item_useable_mark() == 3)
            UIMgr().pushView(route::UseSingleItemLayer{.callback = confirmedUse(item)});
    }

    /// The ghost of the base stands beside it, in the own kingdom; the map opens if need be.
    static void moveBaseNearby() {
        // The base stands on the tile of its footprint with the largest x and y; the ghost's anchor is two tiles over
        // (the base it stands for, one row further), on the side where lines end, so that the view that clears the
        // ghost of the offers' column keeps the base clear of it too. Swapping a step's x and y mirrors it on the
        // screen.
        const Tile base{playerinfoMgr().maincityPosx, playerinfoMgr().maincityPosy};
        const Tile anchor = fonts().readsRightToLeft()
                                ? Tile{base.x, std::min(base.y + 1, Tile::kPerSide - 1)}
                                : Tile{std::min(base.x + 2, Tile::kPerSide - 1), std::max(base.y - 1, 0)};
        shared().nowServerID = globalVar().ConnectServerID;
        if (!UIMgr().isOpen<route::ResMapLayer>()) {
            shared().reCommndPos = anchor.id();
            UIMgr().pushView(route::ResMapLayer{.mainPos = anchor});
            return;
        }
        UIMgr().pushView(route::ResMapLayer{});
        if (auto* map = UIMgr().find<route::ResMapLayer>()) {
            map->gotoTile(anchor, false);
            map->displayMoveMC(anchor.id());
        }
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

    /// An item of the store, with its price, which buys it into the bag.
    class ShelfCellData final : public CellData<const Item*> {
    public:
        ShelfCellData(const Item* item, PackageLayer& screen) : CellData(item), _screen(screen) {}

        void refresh(WidgetsOf cell) override {
            const Item& item = *_data;
            auto& tile = cell.root().get<ItemTile>("Tile_item");
            tile.showItem(item.id());
            tile.setBadge(utils::itemRowBadgeText(item));
            auto& name = cell.root().get<RichText>("Text_item");
            TextStyle style = name.style();
            style.color = qualityColor(item.quality_color());
            name.setStyle(style);
            name.setString(item.name());
            cell.setShown("Image_hot", item.item_lable() == 1);
            cell.setText("num_gold", utils::thousands(item.item_baseprice()));
            cell.setOnTap("Button_buy", bind([&screen = _screen, id = item.id(), price = item.item_baseprice()] {
                              if (utils::costDiamond(price))
                                  UIMgr().pushView(route::BuyConfirmLayer{
                                      .itemId = id, .shopButton = screen.node("Button_item").worldPosition()});
                          }));
        }

    private:
        PackageLayer& _screen;
    };

    void showStoreTab(int index) {
        auto& shelves = get<BaseScrollView>("ScrollView_shop");
        shelves.clear();
        for (const Item* item : _shelves[index + 1])
            shelves.addData<ShelfCellData>({}, item, *this);
        shelves.refresh();
        shelves.scrollToItem(0);
    }

    std::map<int, ItemMgr::Rows> _shelves;
    std::vector<Handle<Node>> _pages;
    /// The item whose use panel is open, or 0.
    int _chosen = 0;
    std::vector<int> _pagesToLayOut;
};
REGISTER_VIEW(PackageLayer);

} // namespace brim
