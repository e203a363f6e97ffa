/*
 * Sorts battles into the row kinds of the alliance's list, and tells those on the march from
 * rallies still gathering.
 */
#include "app/rules/allianceBattles.h"

#include "protocol/ProtocolConst.h"

namespace brim::rules {

using namespace ProtocolConst;

namespace {

bool isKnownKind(int type) {
    return type == BATTLE_TYPE_PLAYER || type == BATTLE_TYPE_MONS || type == BATTLE_TYPE_Rally;
}

} // namespace

BattleRow battleRowOf(const proto::BattleListBasic& battle) {
    if (!isKnownKind(battle.nType))
        return BattleRow::none;
    // The target is tested before the rally, so a rally against a castle or flag becomes a
    // building row.
    if (battle.dpType == RMAP_ITEM_TYPE_Castle || battle.dpType == RMAP_ITEM_TYPE_Flag)
        return BattleRow::building;
    return battle.nType == BATTLE_TYPE_Rally ? BattleRow::rally : BattleRow::single;
}

bool isMarching(const proto::BattleListBasic& battle) {
    return battle.nType != BATTLE_TYPE_Rally || battle.nState == RALLYSTATE_GOOUT;
}

} // namespace brim::rules
