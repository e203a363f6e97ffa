// The fleet dispatch's forecast of how far a target lies.

#include "app/rules/fleetSelection.h"
#include "devserver/core/Feature.h"
#include "protocol/march.h"

namespace brim::server {
namespace {

using namespace proto;

void forecast(Player& player, const CSForecastMoveNeedTimeReq& request) {
    player.send(
        SCForecastMoveNeedTimeResp{.nOK = 1, .nDistance = rules::marchDistance(request.nBeginPos, request.nEndPos)});
}

void dispatch(Features& features) {
    features.onRequest(forecast);
}
REGISTER_FEATURE(dispatch);

} // namespace
} // namespace brim::server
