/*
 * Turns a player's resource record into the four amounts, after a compile-time check that each
 * GAME_RESOURCE_TYPE number indexes the field it is meant for.
 */
#include "app/rules/Resources.h"

#include "protocol/ProtocolConst.h"
#include "protocol/records/SResource.h"

namespace brim {

using namespace ProtocolConst;

static_assert(Resources{.antimatter = 1}[GAME_RESOURCE_TYPE_ANTIMASTER] &&
              Resources{.crystal = 1}[GAME_RESOURCE_TYPE_CRYSTAL] &&
              Resources{.electricity = 1}[GAME_RESOURCE_TYPE_ELEC] && Resources{.gas = 1}[GAME_RESOURCE_TYPE_GAS]);

Resources Resources::of(const proto::SResource& record) {
    // A record too short to reach a type counts as holding none of it.
    const auto held = [&](size_t type) { return type < record.vRes.size() ? record.vRes[type].nValue : 0; };
    return {held(GAME_RESOURCE_TYPE_ANTIMASTER), held(GAME_RESOURCE_TYPE_CRYSTAL), held(GAME_RESOURCE_TYPE_ELEC),
            held(GAME_RESOURCE_TYPE_GAS)};
}

} // namespace brim
