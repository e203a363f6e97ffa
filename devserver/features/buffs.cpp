// The base's buffs. An item of a buff's kind starts it, and one of the same buff that runs gives way to it.

#include "devserver/core/Feature.h"
#include "devserver/features/items.h"
#include "tables/city_buff_sheet.h"

namespace brim::server {
namespace {

using namespace proto;
using Buff = table::city_buff_sheet;

constexpr const char* kBuff = "city-buff";
/// The `item_type` of every row of the buffs' table.
constexpr std::initializer_list<int> kBuffItemKinds = {36, 38, 39, 40, 41, 42, 43, 45};

CityBuffItem& entryOf(Player& player, int buffId) {
    return entryFor(player.data().stCityBuf.vBuf, &CityBuffItem::nID, buffId);
}

void startBuff(Player& player, ItemUse& use) {
    const Buff& buff = required(Buff::findBy(&Buff::item_type, use.item.item_paratype()), ErrorCode::NotPossibleNow);
    CityBuffItem& entry = entryOf(player, buff.id());
    player.removeCountdown(entry.nCdID);
    entry.nCdID = player.startCountdown(kBuff, use.amount(), 0, buff.id());
    entry.nItmExl = use.item.id();
}

void endBuff(Player& player, const Countdown& countdown) {
    player.removeCountdown(entryOf(player, countdown.position).nCdID);
}

void buffs(Features& features) {
    onItemUse(kBuffItemKinds, startBuff);
    features.onCountdownEnd(kBuff, endBuff);
}

REGISTER_FEATURE(buffs);

} // namespace
} // namespace brim::server
