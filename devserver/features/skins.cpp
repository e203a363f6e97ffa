// The base's skins: their items are bought and used for days of a skin, and the skin in use is switched.

#include "devserver/features/skins.h"

#include "app/config/buildingIds.h"
#include "devserver/core/Feature.h"
#include "protocol/skin.h"
#include "tables/baseskin_baseskin.h"
#include "tables/items_Item.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;
using table::baseskin_baseskin;

constexpr const char* kNotes = "skins";
constexpr const char* kValidity = "skin";
constexpr int kDefaultSkin = 100;
constexpr int kSkinItemKind = 300;

/// What the record has no place for. The default skin is always owned, without a countdown.
struct Skins {
    int current = kDefaultSkin;
    /// Skin → its countdown.
    std::map<int, int> owned{{kDefaultSkin, 0}};
    /// Item → how many are held.
    std::map<int, int> items;

    static Skins of(const Account& account) {
        Skins skins;
        const Json& notes = account.notes[kNotes];
        if (notes.isNull())
            return skins;
        skins.current = notes["current"].asInt(kDefaultSkin);
        for (const auto& [id, countdown] : notes["owned"].members())
            skins.owned[std::stoi(id)] = countdown.asInt();
        for (const auto& [id, count] : notes["items"].members())
            skins.items[std::stoi(id)] = count.asInt();
        return skins;
    }

    void store(Account& account) const {
        Json owned = Json::object(), held = Json::object();
        for (const auto& [id, countdown] : this->owned)
            owned.set(std::to_string(id), countdown);
        for (const auto& [id, count] : items)
            held.set(std::to_string(id), count);
        account.notes.set(kNotes, Json::object({{"current", current}, {"owned", owned}, {"items", held}}));
    }
};

const table::items_Item& skinItem(int itemId) {
    const auto& item = required(table::items_Item::find(itemId));
    require(item.item_paratype() == kSkinItemKind && baseskin_baseskin::find(item.para_att()));
    return item;
}

const Countdown* validityOf(const Player& player, const Skins& skins, int skin) {
    const auto owned = skins.owned.find(skin);
    return owned != skins.owned.end() && owned->second != 0 ? player.findCountdown(owned->second) : nullptr;
}

/// The player holds the skins that he has days of.
AvatarOwnerInfo holders(const Player& player, const Skins& skins) {
    AvatarOwnerInfo info;
    for (const auto& [skin, countdown] : skins.owned)
        if (countdown != 0)
            info.vOwner.push_back({.nID = skin,
                                   .pid = player.basic().pid,
                                   .strName = player.basic().strName,
                                   .country = player.basic().country});
    return info;
}

AvatarInfo infoOf(const Skins& skins) {
    AvatarInfo info{.nCurAvatarID = skins.current};
    for (const auto& [id, count] : skins.items)
        info.stItems.vItems.push_back({.nItemID = id, .nCnt = count});
    for (const auto& [id, countdown] : skins.owned)
        info.vAvatar.push_back({.nID = id, .nCDID = countdown});
    return info;
}

/// A skin without days stays listed only while the player holds items of it.
void dropIfEmpty(Skins& skins, int skin) {
    const auto& row = baseskin_baseskin::get(skin);
    const bool holdsItems = std::ranges::any_of(std::array{row.solts1(), row.solts2(), row.solts3()}, [&](int item) {
        return skins.items.contains(item) && skins.items.at(item) > 0;
    });
    if (skin != kDefaultSkin && !holdsItems && skins.owned[skin] == 0)
        skins.owned.erase(skin);
}

/// Days of a skin that is owned are added to those left.
void addDays(Player& player, Skins& skins, int skin, int seconds) {
    int64_t left = 0;
    if (const auto owned = skins.owned.find(skin); owned != skins.owned.end())
        if (const Countdown* validity = player.findCountdown(owned->second)) {
            left = validity->end() - player.now();
            player.removeCountdown(owned->second);
        }
    skins.owned[skin] = player.startCountdown(kValidity, left + seconds, 0, skin);
}

void operate(Player& player, const CSAvatarOperReq& request) {
    Skins skins = Skins::of(player.account());
    switch (request.nOperType) {
    case AVATAR_OPER_SWITH: {
        const auto owned = skins.owned.find(request.nID);
        require(owned != skins.owned.end() && (owned->second != 0 || request.nID == kDefaultSkin),
                ErrorCode::NotPossibleNow);
        skins.current = request.nID;
        break;
    }
    case AVATAR_OPER_BUYITEM: {
        const auto& item = skinItem(request.nID);
        player.payCredits(item.item_baseprice());
        ++skins.items[request.nID];
        skins.owned.try_emplace(item.para_att(), 0);
        break;
    }
    case AVATAR_OPER_USEITEM: {
        const auto& item = skinItem(request.nID);
        require(skins.items.contains(request.nID) && skins.items.at(request.nID) > 0, ErrorCode::NotEnoughItems);
        --skins.items[request.nID];
        const bool isNew = !validityOf(player, skins, item.para_att());
        addDays(player, skins, item.para_att(), item.para_changenum());
        if (isNew)
            player.send(SCPushAvatarOwnerChange{.stOwner = holders(player, skins)});
        break;
    }
    default:
        require(false);
    }
    skins.store(player.account());
    player.send(SCAvatarOperResp{.nOperType = request.nOperType, .nID = request.nID});
}

/// A skin whose days are over is taken off, and the base wears its own look again. It stays listed while the player
/// holds items of it.
void expire(Player& player, const Countdown& validity) {
    Skins skins = Skins::of(player.account());
    const int skin = validity.position;
    player.removeCountdown(skins.owned.at(skin));
    skins.owned.at(skin) = 0;
    dropIfEmpty(skins, skin);
    if (skins.current == skin)
        skins.current = kDefaultSkin;
    skins.store(player.account());
}

/// How the world map draws the base: in a skin, or below 100 in the look of its command center's level.
int lookOf(const Account& account, const Skins& skins) {
    if (skins.current != kDefaultSkin)
        return skins.current;
    const auto& buildings = account.user.stData.stBuilding.vItem;
    return buildings.size() > buildingSlot::kCommandCenter ? buildings[buildingSlot::kCommandCenter].nLevel : 1;
}

void trackSkins(Changes& changes) {
    const Skins old = Skins::of(changes.before), now = Skins::of(changes.after);
    changes.online(PlayInfoChange_nCurAvatarID, {old.current, now.current});
    if (old.current != now.current)
        changes.online(PlayInfoChange_nWaiguan, {lookOf(changes.before, old), lookOf(changes.after, now)});
    for (const auto& [id, count] : now.items)
        changes.item(AVATAR_ITEM_COUNT, id, {old.items.contains(id) ? old.items.at(id) : -1, count});
    for (const auto& [skin, countdown] : old.owned)
        if (!now.owned.contains(skin))
            changes.addItem(AVATAR_HIDE, skin, 0);
    for (const auto& [skin, countdown] : now.owned) {
        if (!old.owned.contains(skin))
            changes.addItem(AVATAR_SHOW, skin, 0);
        changes.item(AVATAR_CDID, skin, {old.owned.contains(skin) ? old.owned.at(skin) : 0, countdown});
    }
}

/// The skin items of a new account's bag go to the skins' own, and the skins that they are for are listed.
void fill(Player& player, const Preset&) {
    Skins skins;
    std::erase_if(player.user().stItem.vItems, [&](const itemData& held) {
        const auto* item = table::items_Item::find(held.nItemID);
        if (!item || item->item_paratype() != kSkinItemKind)
            return false;
        skins.items[held.nItemID] = held.nCnt;
        skins.owned.try_emplace(item->para_att(), 0);
        return true;
    });
    skins.store(player.account());
}

void skins(Features& features) {
    features.onRequest(operate);
    features.onCountdownEnd(kValidity, expire);
    features.track(trackSkins);
    features.onNewAccount(fill);
    features.onLogin([](Player& player) {
        const Skins skins = Skins::of(player.account());
        player.send(SCPushAvatarInfo{.stInfo = infoOf(skins), .stOwner = holders(player, skins)});
    });

    features.command("skin-items ITEM COUNT", [](Player& player, Arguments& args) {
        Skins skins = Skins::of(player.account());
        const int item = args.integer();
        skins.items[item] = args.integer();
        dropIfEmpty(skins, skinItem(item).para_att());
        skins.store(player.account());
    });
}

REGISTER_FEATURE(skins);

} // namespace

int skinInUse(const Account& account) {
    return Skins::of(account).current;
}

} // namespace brim::server
