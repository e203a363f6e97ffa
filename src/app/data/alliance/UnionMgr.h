#pragma once

#include <optional>
#include <string_view>

#include "app/data/alliance/TerritoryMap.h"
#include "app/data/alliance/UnionBuildings.h"
#include "app/net/Listening.h"
#include "platform/base/Current.h"
#include "protocol/alliance.h"
#include "protocol/records/RankInfo.h"

namespace brim {

namespace table {
class alliance_technology_index;
class alliance_store_Store;
class items_Item;
} // namespace table

/// A row of the alliance store and the item that it sells.
struct StoreOffer {
    const table::alliance_store_Store* row = nullptr;
    /// Null if the item table lacks it.
    const table::items_Item* item = nullptr;
};

/// One alliance technology, as the player's alliance has it.
struct UnionTechnology {
    const table::alliance_technology_index* config = nullptr;
    proto::GangTechItem netdata;
    /// The donations on offer, once they have been asked for.
    std::optional<proto::GangTechDetailItem> detail;
};

/// The board of alliances by territory, which the client ranks itself. A row's `id` is its place.
struct TerritoryRank {
    proto::RankInfo board;
    /// The alliance of each row.
    std::vector<int> gangIDs;
};

/// All that the client knows of alliances ("Union" on screens, "Gang" in messages). Its requests check no rights and
/// no prices: the screens do.
class UnionMgr : public Listening<>, public Current<UnionMgr> {
public:
    using Summary = proto::AlianceMainInfo;
    /// Valid until the next message.
    using Summaries = std::vector<const Summary*>;

    enum class NameKind { Name, Tag };
    enum class BuyKind { StockWithPoints, BuyWithHonor };
    enum class PlayerSearch { Default = 1, ByName };

    UnionMgr();

    /// Takes any change item, numeric or text. REFRESH_UNION_BASIC_INFO follows, whatever it changed.
    void infochange(const ChangeItem& change);
    /// The change of the player's own alliance, with the screens and toasts that go with it.
    void changeMyUnion(int gangID);
    void clearContainers() { _containers.clear(); }

    // The summaries of the kingdom's alliances.
    const std::map<int, Summary>& summaries() const { return _containers; }
    const Summary* getUnionBasicData(int gangID) const;
    const Summary* getMyUnionData() const;
    int getUnionCount() const { return static_cast<int>(_containers.size()); }
    /// Those that have room, strongest first.
    Summaries getRecommndUnionList(int skip, int count) const;
    Summaries searchUnion(std::string_view partOfName) const;
    TerritoryRank getTerritoryRank() const;

    // The player's own alliance.
    /// Null until `getUnion` has been answered.
    const proto::GangGroupInfo* ganginfo() const { return _ganginfo ? &*_ganginfo : nullptr; }
    /// Every technology of the table, by id.
    const std::map<int, UnionTechnology>& technologies() const { return _stTechInfo; }
    /// The members' help requests, by countdown id.
    const std::map<int, proto::GangCDListItem>& getHelpList() const { return _gangCDLIst; }
    UnionBuildings& buildings() { return _buildings; }
    TerritoryMap& territory() { return _territory; }

    // Rank and rights.
    int getMyNR() const;
    /// By a column of the rights table.
    bool hasRights(std::string_view column) const;
    bool isCanInvite() const { return hasRights("sendallianceinvitation"); }
    bool isCanKickOut(int pid) const;
    bool isCanChangeCareer() const { return hasRights("changebanner"); }
    bool isCanBuyShopItem() const { return hasRights("purchaseitems"); }
    bool isCommander() const;
    /// These two say why not in a toast.
    bool isCanAttackTerritory() const;
    bool isCanAttackThrone() const;

    // The counts on the badges.
    int getBattleNoticeNum() const;
    void checkBattleNotice() const;
    int getUnionFlagBurnNum() const { return static_cast<int>(_buildings.alarms().size()); }
    int getTotalNoticeNum() const;

    /// Opens the alliance's main page, or the search without an alliance.
    void getMyUnion() const;
    /// Asks to join, unless the alliance's conditions turn the player away, which a toast says. An alliance without a
    /// summary is not asked for. The profile and the search's rows both join through this.
    bool joinIfAllowed(int gangID) const;

    /// Every row of the alliance store, in its order of display.
    const std::vector<StoreOffer>& storeCatalogue() const { return _itemList; }
    const StoreOffer* findOffer(int storeRow) const;

    // Requests.
    void loginSuccess() const;
    void createUnion(std::string name, std::string slogan) const;
    void checkUnionName(std::string name, NameKind kind) const;
    void getUnion(int gangID) const;
    void getPlayerGangInfo(int gangID) const;
    void getRecommndUnion() const;
    void joinUnion(int gangID) const;
    void exitUnion() const;
    void getMemberList(int gangID) const;
    void changeMemberNR(int pid, int rank) const;
    void changeMemberCareer(int pid, int post) const;
    void transformCommander(int pid) const;
    void kickOut(int pid) const;
    void invitePerson(int pid) const;
    void getRecommendJoinList(int count, int start) const;
    void searchPlayer(PlayerSearch kind, std::string name, int count) const;
    void getMemberInforceInfo(int pid) const;
    void getShopList() const;
    void buyShop(int storeRowId, BuyKind kind, int count) const;
    void openActivity(int activityId) const;
    void createUnionBaoLei(int tileId) const;
    void createArrowTower(int tileId, bool payWithCredits) const;
    void delUnionBuildingType(int mapObjectKind) const;
    void delUnionArrowTower(int tileId) const;

private:
    void onCreated(const proto::SCCreateGangResp& answer);
    void onDetails(const proto::SCGetGangInfoResp& answer);
    void onHelpList(const proto::SCPushGangCDList& push);
    void onHelpListChange(const proto::SCGangCDListChange& push);
    void storeTechDetail(const proto::GangTechDetailItem& detail);

    void techChange(const ChangeItem& change);
    void ganginfoChange(const ChangeItem& change);
    void containersChange(const ChangeItem& change);
    void welcome();
    void leave();

    std::map<int, Summary> _containers;
    std::optional<proto::GangGroupInfo> _ganginfo;
    std::map<int, UnionTechnology> _stTechInfo;
    std::map<int, proto::GangCDListItem> _gangCDLIst;
    std::vector<StoreOffer> _itemList;
    UnionBuildings _buildings;
    TerritoryMap _territory;
    // The player's own request has been answered, and the change of alliance is yet to come.
    bool _isJoinNew = false;
    bool _isCreateNew = false;
};

inline UnionMgr& unionMgr() {
    return UnionMgr::current();
}

} // namespace brim
