/*
 * Helpers for screens about another player: the server's attribute list becomes a map once, and
 * figures are then looked up in it by id.
 */
#include "app/layers/commander/otherProfile.h"

#include "app/config/GlobalVar.h"
#include "app/data/alliance/UnionMgr.h"
#include "app/routes/SharedFields.h"
#include "app/routes/ViewOpener.h"
#include "app/routes/alliance.h"
#include "app/util/numbers.h"

namespace brim::otherProfile {

std::map<int, int> attributesOf(const proto::SCOtherCommanderInfoResp& profile) {
    std::map<int, int> values;
    // When an id comes twice, emplace keeps the first value.
    for (const auto& attribute : profile.attrs.vAttr)
        values.emplace(attribute.nExclID, attribute.nValue);
    return values;
}

std::string figure(const std::map<int, int>& attributes, int id) {
    const auto found = attributes.find(id);
    return found == attributes.end() ? std::string("-") : utils::thousands(found->second);
}

bool isSameKingdom() {
    // Without a server id for the map shown, the connected one stands in, so the answer is true.
    return shared().nowServerID.value_or(globalVar().ConnectServerID) == globalVar().ConnectServerID;
}

void openAlliance(int gangId) {
    if (unionMgr().summaries().contains(gangId))
        UIMgr().pushView(route::ViewUnionLayer{.gangID = gangId, .allowJoin = true});
}

} // namespace brim::otherProfile
