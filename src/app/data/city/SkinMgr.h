#pragma once

#include <map>

#include "app/data/ChangeItem.h"
#include "platform/base/Current.h"
#include "platform/base/Owner.h"
#include "protocol/records/AvatarInfo.h"
#include "protocol/records/AvatarOwnerInfo.h"

namespace brim {

/// The looks that the player's base can wear on the world map, and the items that buy days of them.
class SkinMgr : public Owner, public Current<SkinMgr> {
public:
    /// The look that follows the command center's level.
    static constexpr int kDefaultSkin = 100;

    SkinMgr();

    /// Both add to what is held, and announce nothing.
    void initData(const proto::AvatarInfo& stInfo);
    void initOwnerSkin(const proto::AvatarOwnerInfo& stOwner);
    /// Takes the changes of skins and their items, and ignores all others.
    void actionChange(const ChangeItem& change);

    /// 0 until the server has told it.
    int curSkinId() const { return _curSkinId; }
    /// The skins that the player owns, by id.
    const std::map<int, proto::AvatarData>& skinList() const { return _skinList; }
    int getSkinItemCount(int itemId) const;
    /// The player whom the server names as a skin's holder, or null.
    const proto::AvatarOwnerItem* findOwner(int skinId) const;

    /// Takes an AVATAR_OPER constant: a switch with a skin's id, a purchase or a use with an item's.
    void useSkinByType(int operationType, int id) const;

private:
    int _curSkinId = 0;
    std::map<int, proto::AvatarData> _skinList;
    std::map<int, int> _itemCounts;
    std::map<int, proto::AvatarOwnerItem> _ownerSkinList;
};

inline SkinMgr& skinMgr() {
    return SkinMgr::current();
}

} // namespace brim
