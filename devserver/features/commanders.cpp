// Other commanders of the kingdom as the map shows them: a profile behind a base or a gatherer, and the salute to a
// statue, once a day.

#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/features/chat.h"
#include "devserver/features/kingdom.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "protocol/rank.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr std::string_view kSaluteDayNote = "saluteDay";
constexpr int kSecondsPerDay = 86400;
/// The statues' ranks.
constexpr int kStatues = 3;
/// Profiles of gatherers who have no base in sight get ids of their own, far above anything real.
constexpr int kGathererIds = 910'000'000;
/// The base level of the chat's speakers, whose bases may be out of sight.
constexpr int kSpeakersBaseLevel = 18;

SCOtherCommanderInfoResp ownProfile(Player& player) {
    const PlayerBasicInfo& basic = player.basic();
    const LevelupItem& level = player.data().stLevelup.vItem.at(LEVEUP_TYPE_LEVEL);
    return {.strName = basic.strName,
            .pid = basic.pid,
            .nGangId = basic.nGangID,
            .stIcon = basic.stIcon,
            .nLevel = level.nLevel,
            .nBaseLevel = player.buildingLevel(6),
            .nExp = level.nValue,
            .nExpMax = level.nMax,
            .strSignature = basic.strSignature,
            .bBlockMsg = 2};
}

/// A neighbour's profile, in figures that follow the level of the base.
SCOtherCommanderInfoResp profileOf(std::string name, int pid, int alliance, int baseLevel, std::string signature) {
    const int level = std::clamp(baseLevel * 2, 1, 60);
    return {.strName = std::move(name),
            .pid = pid,
            .nGangId = alliance,
            .stIcon = {.nType = ICON_TYPE_System, .nIconID = 1 + pid % 10, .pid = pid},
            .nLevel = level,
            .nBaseLevel = baseLevel,
            .nExp = level * 150,
            .nExpMax = level * 400,
            .strSignature = std::move(signature),
            .bBlockMsg = 2};
}

/// By the player's id; with none, whoever gathers at the tile.
void tellCommander(Player& player, const CSCheckCommanderInfoReq& request) {
    if (request.pid == player.basic().pid)
        return player.send(ownProfile(player));
    if (request.pid > 0) {
        if (const RMap_Ship* base = baseOwnedBy(player, request.pid))
            return player.send(profileOf(base->sName, base->nID, base->nGangID, base->nLevel, base->strSignature));
        // Those who talk in the chat answer from afar too, with the face they talk with.
        const Speaker* talker = speaker(request.pid);
        require(talker != nullptr, ErrorCode::NotPossibleNow);
        SCOtherCommanderInfoResp profile = profileOf(std::string(talker->name), talker->pid, 0, kSpeakersBaseLevel, {});
        profile.stIcon.nIconID = talker->portrait;
        return player.send(profile);
    }
    if (const RMap_Ship* base = baseAt(player, request.nResPos))
        return player.send(profileOf(base->sName, base->nID, base->nGangID, base->nLevel, base->strSignature));
    const RMap_Res* point = pointAt(player, request.nResPos);
    require(point != nullptr && !point->sName.empty(), ErrorCode::NotPossibleNow);
    if (point->sName == player.basic().strName)
        return player.send(ownProfile(player));
    player.send(profileOf(point->sName, kGathererIds + request.nResPos % 1'000'000, point->nGangID, 10, {}));
}

int today(const Player& player) {
    return player.now() / kSecondsPerDay;
}

void newDay(Player& player) {
    if (player.account().notes[kSaluteDayNote].asInt() != today(player))
        player.basic().nTodayMobai = 0;
}

void salute(Player& player, const CSMobaiReq& request) {
    newDay(player);
    require(request.nExcelID >= 1 && request.nExcelID <= kStatues, ErrorCode::NotPossibleNow);
    require(player.basic().nTodayMobai == 0, ErrorCode::NotPossibleNow);
    player.basic().nTodayMobai = 1;
    player.account().notes.set(kSaluteDayNote, today(player));
    player.send(SCMobaiResp{.nOK = 1});
}

void commanders(Features& features) {
    features.onRequest(tellCommander);
    features.onRequest(salute);
    features.onLogin(newDay);
}
REGISTER_FEATURE(commanders);

} // namespace
} // namespace brim::server
