// The event monsters' bonus: the damage bonus on each and how often it has been attacked, as the selection asks, and
// what an attack does to one.

#include "app/rules/monsters.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/features/monsters.h"
#include "protocol/activity.h"
#include "protocol/json.h"

namespace brim::server {
namespace {

using namespace proto;

constexpr std::string_view kNote = "monsterBonus";

/// What a monster without a note has: no bonus, nobody has struck it.
SCMonsterEnhanceResp bonusOf(Player& player, int pos) {
    const Json& kept = player.account().notes[kNote][std::to_string(pos)];
    return kept.isNull() ? SCMonsterEnhanceResp{.nPos = pos} : fromJson<SCMonsterEnhanceResp>(kept);
}

void keepBonus(Player& player, const SCMonsterEnhanceResp& bonus) {
    Json& notes = player.account().notes;
    Json all = notes[kNote].isNull() ? Json::object() : notes[kNote];
    all.set(std::to_string(bonus.nPos), toJson(bonus));
    notes.set(kNote, std::move(all));
}

void askBonus(Player& player, const CSMonsterEnhanceReq& request) {
    require(utils::getPos(request.nPos).isOnMap());
    player.send(bonusOf(player, request.nPos));
}

void monsters(Features& features) {
    features.onRequest(askBonus);
    features.command("monster-bonus X,Y ENHANCE SECONDS ATTACKS", [](Player& player, Arguments& args) {
        const int pos = tileNamed(args.word());
        const SCMonsterEnhanceResp bonus{.nPos = pos,
                                         .nEnhance = args.integer(),
                                         .nDelTime = player.now() + args.integer(),
                                         .nAttackedNums = args.integer()};
        keepBonus(player, bonus);
    });
}

REGISTER_FEATURE(monsters);

} // namespace

EventMonsterHit hitEventMonster(Player& player, int tileId, int factor, bool isBoosted) {
    SCMonsterEnhanceResp bonus = bonusOf(player, tileId);
    bonus.nPos = tileId;
    ++bonus.nAttackedNums;
    keepBonus(player, bonus);
    const int running = bonus.nDelTime > player.now() ? bonus.nEnhance : 0;
    return {.damage = rules::eventMonsterDamage(factor, isBoosted, running),
            .attacks = bonus.nAttackedNums,
            .bonus = running};
}
} // namespace brim::server
