/*
 * Keeps the player's skins, the counts of their items and the holders that the server names, in
 * maps by id. Whole records and single changes write to the same maps; a handled change or an
 * owner push then sends SKIN_REFRESH, so listeners read them again. A request leaves the maps as
 * they are, and its effect shows once the server's changes come in.
 */
#include "app/data/city/SkinMgr.h"

#include "app/net/NetworkManager.h"
#include "app/routes/city.h"
#include "protocol/ProtocolConst.h"
#include "protocol/skin.h"

namespace brim {

SkinMgr::SkinMgr() {
    networkManager().addEventListener<proto::SCPushAvatarOwnerChange>(
        bind([this](const proto::SCPushAvatarOwnerChange& push) {
            initOwnerSkin(push.stOwner);
            eventMgr().sendMessage(event::SKIN_REFRESH);
        }));
}

void SkinMgr::initData(const proto::AvatarInfo& stInfo) {
    for (const proto::AvatarItem& item : stInfo.stItems.vItems)
        _itemCounts[item.nItemID] = item.nCnt;
    for (const proto::AvatarData& skin : stInfo.vAvatar)
        _skinList[skin.nID] = skin;
    _curSkinId = stInfo.nCurAvatarID;
}

void SkinMgr::initOwnerSkin(const proto::AvatarOwnerInfo& stOwner) {
    for (const proto::AvatarOwnerItem& owner : stOwner.vOwner)
        _ownerSkinList[owner.nID] = owner;
}

void SkinMgr::actionChange(const ChangeItem& change) {
    using namespace ProtocolConst;
    switch (change.nType) {
    case PlayInfoChange_nCurAvatarID:
        _curSkinId = change.nChangeTo;
        break;
    case AVATAR_ITEM_COUNT:
        _itemCounts[change.nID] = change.nChangeTo;
        break;
    case AVATAR_HIDE:
        _skinList.erase(change.nID);
        break;
    case AVATAR_SHOW:
        // The change brings just the id, so the countdown id starts at its default and waits for
        // an AVATAR_CDID change. That one skips skins not listed yet, so it has to come after
        // this.
        _skinList[change.nID] = {.nID = change.nID};
        break;
    case AVATAR_CDID:
        if (const auto skin = _skinList.find(change.nID); skin != _skinList.end())
            skin->second.nCDID = change.nChangeTo;
        break;
    default:
        // Leaves the method instead of the switch, so that foreign changes cause no refresh.
        return;
    }
    eventMgr().sendMessage(event::SKIN_REFRESH);
}

int SkinMgr::getSkinItemCount(int itemId) const {
    const auto found = _itemCounts.find(itemId);
    return found != _itemCounts.end() ? found->second : 0;
}

const proto::AvatarOwnerItem* SkinMgr::findOwner(int skinId) const {
    const auto found = _ownerSkinList.find(skinId);
    return found != _ownerSkinList.end() ? &found->second : nullptr;
}

void SkinMgr::useSkinByType(int operationType, int id) const {
    networkManager().send2Socket(proto::CSAvatarOperReq{.nOperType = operationType, .nID = id});
}

} // namespace brim
