// Other commanders of the kingdom as the map shows them: a profile behind a base or a gatherer, and the salute to a
// statue, once a day.

#include "app/util/names.h"
#include "app/util/tiles.h"
#include "devserver/core/Feature.h"
#include "devserver/core/days.h"
#include "devserver/features/alliance.h"
#include "devserver/features/allianceMembers.h"
#include "devserver/features/base.h"
#include "devserver/features/chat.h"
#include "devserver/features/daily.h"
#include "devserver/features/kingdom.h"
#include "devserver/features/rankings.h"
#include "devserver/features/research.h"
#include "protocol/ProtocolConst.h"
#include "protocol/commander.h"
#include "protocol/rank.h"
#include "tables/characterInfo_characterInfo.h"
#include "tables/commander_lv_Sheet1.h"
#include "tables/items_Item.h"
#include "tables/player_protrait_potrait.h"

namespace brim::server {
namespace {

using namespace proto;
using namespace ProtocolConst;

constexpr std::string_view kSaluteDayNote = "saluteDay";
constexpr std::string_view kPowerRankNote = "powerRank";
constexpr int kRenameItem = 14004;
constexpr size_t kSignatureLength = 15;
/// The attributes of the power and the record of battles; those below come from the effects of the same kind.
constexpr int kPower = 6001;
/// The parts of the power, which add up to it: the commander's level, buildings, research, fleet, defence and
/// equipment.
constexpr int kCommanderPower = 6002, kBuildingPower = 6003, kResearchPower = 6004, kFleetPower = 6005,
              kDefensePower = 6006, kEquipmentPower = 6007;
constexpr int kAliensKilled = 6008;
constexpr int kEnemiesKilled = 7008;
constexpr int kAttacksWon = 7001;
constexpr int kAttacksLost = 7002;
constexpr int kDefensesWon = 7003;
constexpr int kFleetLosses = 7004;
/// Profiles of gatherers who have no base in sight get ids of their own, far above anything real.
constexpr int kGathererIds = 910'000'000;
/// The base level of the chat's speakers, whose bases may be out of sight.
constexpr int kSpeakersBaseLevel = 18;
/// The same for the alliances' leaders.
constexpr int kLeadersBaseLevel = 24;

/// The player's place among the kingdom's commanders by power, unless a journey has set one.
int powerRank(const Player& player) {
    const int set = player.account().notes[kPowerRankNote].asInt();
    return set > 0 ? set : 1 + std::max(0, 2'000'000 - player.basic().nFP) / 20'000;
}

CommanderAttrs ownAttributes(const Player& player) {
    const rules::Effects effects = effectsOf(player);
    const PlayerBasicInfo& basic = player.basic();
    const PowerParts parts = powerPartsOf(player);
    const auto figure = [](int64_t value) { return static_cast<int>(std::min<int64_t>(value, INT32_MAX)); };
    const std::map<int, int> figures{{kPower, basic.nFP},
                                     {kCommanderPower, figure(parts.commander)},
                                     {kBuildingPower, figure(parts.buildings)},
                                     {kResearchPower, figure(parts.research)},
                                     {kFleetPower, figure(parts.fleet)},
                                     {kDefensePower, figure(parts.defence)},
                                     {kEquipmentPower, figure(parts.equipment)},
                                     {kAliensKilled, basic.nKillEnemy / 3},
                                     {kEnemiesKilled, basic.nKillEnemy},
                                     {kAttacksWon, basic.nStatAttackVictory},
                                     {kAttacksLost, basic.nStatAttackFailed},
                                     {kDefensesWon, basic.nStatDefenseVictory},
                                     {kFleetLosses, basic.nStatFleetLosses}};
    CommanderAttrs attrs;
    for (const auto& row : table::characterInfo_characterInfo::rows()) {
        const int id = row.id();
        const auto figure = figures.find(id);
        if (id < 5000)
            attrs.vAttr.push_back({.nExclID = id, .nValue = effects[id]});
        else if (figure != figures.end())
            attrs.vAttr.push_back({.nExclID = id, .nValue = figure->second});
        else
            attrs.vAttr.push_back({.nExclID = id, .nValue = 0});
    }
    return attrs;
}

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
            .attrs = ownAttributes(player),
            .nOfficer = player.data().stLInfo.nOfficer,
            .strSignature = basic.strSignature,
            .bBlockMsg = 2};
}

constexpr std::string_view kBlocksNote = "blocks";

bool isBlocked(const Player& player, int pid) {
    for (const Json& blocked : player.account().notes[kBlocksNote].items())
        if (blocked.asInt() == pid)
            return true;
    return false;
}

/// What a neighbour wears: equipment item ids of the armory's first rows, better with the base.
EquippedInfo equipmentOf(int pid, int baseLevel) {
    EquippedInfo worn;
    const int quality = std::clamp(baseLevel / 5 + 1, 1, 6);
    for (int slot = 0; slot < 8; ++slot) {
        // Key 60000 + series × 10 + kind; these are of the first series.
        const int row = 60010 + (slot < 6 ? slot + 1 : 6);
        const bool wears = (pid + slot) % 3 != 0 && slot < 6;
        worn.vSlot.push_back({.nEqpID = wears ? row * 10 + quality : 0});
    }
    return worn;
}

/// A neighbour's power, as the alliances' lists show a base's.
constexpr int kPowerPerBaseLevel = 40'000;

/// Sets the power and shares it among its parts, so that they add up to it: the commander's level first, then the
/// rest in fixed shares, the last part taking what the rounding leaves.
void setPower(CommanderAttrs& attrs, int power, int level) {
    const auto* row = table::commander_lv_Sheet1::find(level);
    const int64_t commander = std::clamp<int64_t>(row ? row->commanderlv_pow() : 0, 0, power);
    const int64_t rest = power - commander;
    // Per mille of what the commander's level leaves: buildings, research, fleet and defence; equipment the rest.
    constexpr std::pair<int, int> kShares[] = {
        {kBuildingPower, 300}, {kResearchPower, 180}, {kFleetPower, 380}, {kDefensePower, 90}};
    std::map<int, int64_t> parts{{kPower, power}, {kCommanderPower, commander}};
    int64_t shared = 0;
    for (const auto& [id, share] : kShares)
        shared += parts[id] = rest * share / 1000;
    parts[kEquipmentPower] = rest - shared;
    for (auto& attribute : attrs.vAttr)
        if (const auto part = parts.find(attribute.nExclID); part != parts.end())
            attribute.nValue = static_cast<int>(part->second);
}

/// A neighbour's profile, in figures that follow the level of the base.
SCOtherCommanderInfoResp profileOf(std::string name, int pid, int alliance, int baseLevel, std::string signature) {
    const int level = std::clamp(baseLevel * 2, 1, 60);
    CommanderAttrs attrs;
    for (const auto& row : table::characterInfo_characterInfo::rows())
        if (row.id() / 1000 == 7 || row.id() / 1000 == 6)
            attrs.vAttr.push_back({.nExclID = row.id(), .nValue = (row.id() % 100 + 1) * baseLevel * 37 % 5000});
    setPower(attrs, baseLevel * kPowerPerBaseLevel, level);
    return {.strName = std::move(name),
            .pid = pid,
            .nGangId = alliance,
            .stIcon = {.nType = ICON_TYPE_System, .nIconID = 1 + pid % 10, .pid = pid},
            .stEquip = equipmentOf(pid, baseLevel),
            .nLevel = level,
            .nBaseLevel = baseLevel,
            .nExp = level * 150,
            .nExpMax = level * 400,
            .attrs = std::move(attrs),
            .nOfficer = pid % 7 == 0 ? 2 : 0,
            .strSignature = std::move(signature),
            .bBlockMsg = 2};
}

/// A profile whose power is the one that a list showed beside the name.
SCOtherCommanderInfoResp withPower(SCOtherCommanderInfoResp profile, int power) {
    setPower(profile.attrs, power, profile.nLevel);
    return profile;
}

/// A base's owner, with the power that his alliance's list of members shows.
SCOtherCommanderInfoResp baseProfile(Player& player, const RMap_Ship& base) {
    SCOtherCommanderInfoResp profile = profileOf(base.sName, base.nID, base.nGangID, base.nLevel, base.strSignature);
    if (base.nGangID <= 0)
        return profile;
    const auto members = allianceMembers(player, base.nGangID);
    const auto listed = std::ranges::find(members, base.nID, &GangMember::pid);
    return listed == members.end() ? profile : withPower(std::move(profile), listed->nFP);
}

/// Another's profile, as the asker's blocks see it, followed by his rank.
void tellOther(Player& player, SCOtherCommanderInfoResp profile) {
    profile.bBlockMsg = isBlocked(player, profile.pid) ? 1 : 2;
    const int rank = 1 + profile.pid % 500;
    const int about = profile.pid;
    player.send(std::move(profile));
    player.send(SCPowerRankResp{.self_pid = player.basic().pid, .dest_pid = about, .rank = rank});
}

/// By the player's id; with none, whoever gathers at the tile.
void tellCommander(Player& player, const CSCheckCommanderInfoReq& request);

void tellRank(Player& player) {
    const int pid = player.basic().pid;
    player.send(SCPowerRankResp{.self_pid = pid, .dest_pid = pid, .rank = powerRank(player)});
}

void tellCommander(Player& player, const CSCheckCommanderInfoReq& request) {
    if (request.pid == player.basic().pid) {
        player.send(ownProfile(player));
        return tellRank(player);
    }
    if (request.pid > 0) {
        if (const RMap_Ship* base = baseOwnedBy(player, request.pid))
            return tellOther(player, baseProfile(player, *base));
        // An alliance's leader answers from afar, as the statues and the alliances' pages show him.
        for (const AlianceMainInfo& alliance : everyAllianceSummary(player))
            if (alliance.nLeardPid == request.pid)
                return tellOther(
                    player, profileOf(alliance.strLeader, alliance.nLeardPid, alliance._id, kLeadersBaseLevel, {}));
        // So do the commanders without an alliance whom the invitations and the name search list, and the members
        // that an alliance's list shows, with the face that the list shows.
        if (const auto loner = lonerById(request.pid)) {
            SCOtherCommanderInfoResp profile =
                profileOf(loner->strName, loner->pid, 0, memberLevel(player, loner->pid), {});
            profile.stIcon = loner->stIcon;
            return tellOther(player, withPower(std::move(profile), loner->nFP));
        }
        if (const auto found = findMember(player, request.pid)) {
            const GangMember& member = found->member;
            SCOtherCommanderInfoResp profile =
                profileOf(member.strName, member.pid, found->gangID, memberLevel(player, member.pid), {});
            profile.stIcon = member.stIcon;
            return tellOther(player, withPower(std::move(profile), member.nFP));
        }
        // Those who talk in the chat answer from afar too, with the face they talk with.
        const Speaker* talker = speaker(request.pid);
        require(talker != nullptr, ErrorCode::NotPossibleNow);
        SCOtherCommanderInfoResp profile = profileOf(std::string(talker->name), talker->pid, 0, kSpeakersBaseLevel, {});
        profile.stIcon.nIconID = talker->portrait;
        return tellOther(player, std::move(profile));
    }
    if (const RMap_Ship* base = baseAt(player, request.nResPos))
        return tellOther(player, baseProfile(player, *base));
    const RMap_Res* point = pointAt(player, request.nResPos);
    require(point != nullptr && !point->sName.empty(), ErrorCode::NotPossibleNow);
    if (point->sName == player.basic().strName)
        return player.send(ownProfile(player));
    tellOther(player, profileOf(point->sName, kGathererIds + request.nResPos % 1'000'000, point->nGangID, 10, {}));
}

void newDay(Player& player) {
    if (player.account().notes[kSaluteDayNote].asInt() != today(player))
        player.basic().nTodayMobai = 0;
}

void salute(Player& player, const CSMobaiReq& request) {
    newDay(player);
    require(player.basic().nTodayMobai == 0, ErrorCode::NotPossibleNow);
    creditSalute(player, request.nExcelID);
    player.basic().nTodayMobai = 1;
    countDaily(player, dailyKind::kSalute);
    player.account().notes.set(kSaluteDayNote, today(player));
    player.send(SCMobaiResp{.nOK = 1});
}

/// The first characters of a UTF-8 text, counted by their lead bytes.
std::string firstCharacters(const std::string& text, size_t characters) {
    size_t end = 0;
    for (size_t seen = 0; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xc0) != 0x80 && seen++ == characters)
            break;
    return text.substr(0, end);
}

void setSignature(Player& player, const CSSetSignatureReq& request) {
    require(request.strSignature.find('\n') == std::string::npos, ErrorCode::NotPossibleNow);
    player.basic().strSignature = firstCharacters(request.strSignature, kSignatureLength);
    player.send(SCSetSignatureResp{.strSignature = player.basic().strSignature});
}

/// For a rename item while one is held, else for its price in credits.
void rename(Player& player, const CSChangeNameReq& request) {
    require(utils::checkName(request.strName) == utils::NameCheck::Valid, ErrorCode::NotPossibleNow);
    if (player.countOf(kRenameItem) > 0)
        player.pay(kRenameItem, 1);
    else
        player.payCredits(table::items_Item::get(kRenameItem).item_baseprice());
    player.basic().strName = request.strName;
    player.send(SCChangeNameResp{.nOK = 1, .strName = request.strName});
}

constexpr int kPortraitItem = 14007;

/// For a portrait item while one is held, else for the portrait's price.
void choosePortrait(Player& player, const CSRepairIconReq& request) {
    const auto* row = table::player_protrait_potrait::find(request.nIcon);
    require(row != nullptr && request.nIcon < 1000, ErrorCode::InvalidRequest);
    SIcon& icon = player.basic().stIcon;
    require(icon.nIconID != request.nIcon || icon.nType != ICON_TYPE_System, ErrorCode::NotPossibleNow);
    if (request.nFirst != 1) {
        if (player.countOf(kPortraitItem) > 0)
            player.pay(kPortraitItem, 1);
        else
            player.payCredits(row->protrait_price());
    }
    icon.nIconID = request.nIcon;
    icon.nType = ICON_TYPE_System;
    player.send(SCRepairIconResp{.nOk = 1, .strName = player.basic().strName});
}

/// The social network's picture, while the player has one, or the built-in portrait again.
void setIconType(Player& player, const CSSetIconTypeReq& request) {
    require(request.nIconType == ICON_TYPE_System || request.nIconType == ICON_TYPE_FaceBook);
    require(request.nIconType == ICON_TYPE_System || player.basic().nOwnIconFlag != 0, ErrorCode::NotPossibleNow);
    player.basic().stIcon.nType = request.nIconType;
    player.send(SCSetIconTypeResp{.nOk = 1});
}

void trackPortrait(Changes& changes) {
    changes.online(PLAYER_ICON_CHANGED, changes.of([](const PlayerData& data) { return data.stBasic.stIcon.nIconID; }));
    changes.online(PlayInfoChange_nIconType,
                   changes.of([](const PlayerData& data) { return data.stBasic.stIcon.nType; }));
}

void block(Player& player, const CSBlockMsgReq& request) {
    require(request.nOperType == 1 || request.nOperType == 2);
    require(request.nPid != player.basic().pid, ErrorCode::NotPossibleNow);
    Json& notes = player.account().notes;
    Json kept = Json::array();
    for (const Json& blocked : notes[kBlocksNote].items())
        if (blocked.asInt() != request.nPid)
            kept.push(blocked);
    if (request.nOperType == 1)
        kept.push(request.nPid);
    notes.set(kBlocksNote, std::move(kept));
    player.send(SCBlockMsgResp{.nOperType = static_cast<int8_t>(request.nOperType), .strName = {}});
}

void complain(Player& player, const CSComplaintReq& request) {
    require(request.nFlag > 0 && request.nPid != player.basic().pid, ErrorCode::NotPossibleNow);
    player.send(SCComplaintResp{.nOk = 1});
}

void commanders(Features& features) {
    features.onRequest(block);
    features.onRequest(complain);
    features.track(trackPortrait);
    features.onRequest(choosePortrait);
    features.onRequest(setIconType);
    features.onRequest(tellCommander);
    features.onRequest(setSignature);
    features.onRequest(rename);
    features.onLogin(tellRank);
    // The player's place by power, which the client hears at once, at each login and with each own profile.
    features.command("power-rank N", [](Player& player, Arguments& args) {
        player.account().notes.set(kPowerRankNote, args.integer());
        tellRank(player);
    });
    features.onRequest(salute);
    features.onLogin(newDay);
}
REGISTER_FEATURE(commanders);

} // namespace
} // namespace brim::server
