/*
 * Keeps the player's place in the campaign and runs the start of a level. The place comes from the
 * login data, is moved by the server's changes, and may be moved one level ahead by the client
 * after a win. Chapters and cleared levels are not stored but worked out from that one id.
 * Starting a level leaves its fleet and id in the shared fields, from which the request for the
 * result is later built.
 */
#include "app/data/pve/LevelMgr.h"

#include "app/config/guide/guideConfig.h"
#include "app/data/player/PlayerinfoMgr.h"
#include "app/net/NetworkManager.h"
#include "app/routes/Application.h"
#include "app/routes/SharedFields.h"
#include "app/routes/pve.h"
#include "app/rules/battle/formationMgr.h"
#include "app/util/AnalyticsManager.h"
#include "platform/base/containers.h"
#include "protocol/ProtocolConst.h"
#include "protocol/pve.h"
#include "tables/chapter_Sheet1.h"
#include "tables/dungeon_dungeon.h"

namespace brim {

using table::chapter_Sheet1;
using table::dungeon_dungeon;

namespace {

constexpr SceneFade kIntoBattle{.duration = 0.6s, .color = kWhite};
/// The requests have a field for stars, which the client never fills.
constexpr int kNoStars = -1;

void report(const std::string& key, int levelId) {
    AnalyticsManager::onEvent("guide", {{key, std::to_string(levelId)}});
}

} // namespace

std::vector<const dungeon_dungeon*> LevelMgr::getLevelList(int chapter) {
    auto levels =
        pointersTo(dungeon_dungeon::rows(), [&](const auto& level) { return chapterOf(level.id()) == chapter; });
    std::ranges::sort(levels, {}, &dungeon_dungeon::id);
    return levels;
}

std::vector<const chapter_Sheet1*> LevelMgr::getChapterList() {
    auto chapters = pointersTo(chapter_Sheet1::rows(), [](const auto&) { return true; });
    std::ranges::sort(chapters, {}, &chapter_Sheet1::id);
    return chapters;
}

void LevelMgr::initNetWorkData(const proto::DungeonInfo& progress) {
    storeBy(_netData, progress.vDuns, &proto::DunObj::nID);
    _curDunID = progress.nCurDunID;
}

void LevelMgr::actionChange(const ChangeItem& change) {
    if (change.nType == ProtocolConst::PlayInfoChange_CurDunID) {
        // The comparison needs the old id, so it must come before the assignment below. Going from
        // 110112 to 110201 changes chapter 1 to 2 and sets the flag, which later changes cannot
        // clear; only `takeIsNewChapter` does.
        _isNewChapter |= chapterOf(change.nChangeTo) != chapterOf(_curDunID);
        _curDunID = change.nChangeTo;
    } else if (change.nType == ProtocolConst::DUNGEON_CHANGE_STAR && dungeon_dungeon::find(change.nID)) {
        // A level cleared for the first time has no record until now.
        _netData.try_emplace(change.nID, proto::DunObj{.nID = change.nID}).first->second.nStar = change.nChangeTo;
    }
}

void LevelMgr::judgeGuide() const {
    // A reference, so the step is written into the player's record. A second call finds the
    // sequence already moved on and does nothing.
    int& sequence = playerinfoMgr().basic().nGuideID2;
    if (sequence == guideViewConst::mainCityStartArray && _curDunID > kFirstLevel)
        ++sequence;
}

const proto::DunObj* LevelMgr::netData(int levelId) const {
    return findValue(_netData, levelId);
}

int LevelMgr::getChapterTotalStar(int chapter) const {
    // At 110105 the fifth level is still open, so the current chapter counts 5 - 1 = 4. An earlier
    // chapter counts all 12, and a locked one 0.
    if (chapter == chapterOf(_curDunID))
        return placeInChapter(_curDunID) - 1;
    return isChapterUnlock(chapter) ? kLevelsPerChapter : 0;
}

bool LevelMgr::takeIsNewChapter() {
    return std::exchange(_isNewChapter, false);
}

void LevelMgr::openDun(int levelId, const std::map<int, int>& selection) {
    route::BattleScene battle{.stBuff = playerinfoMgr().stBattleBuff};
    for (const auto& [shipType, count] : selection)
        battle.stFM.vTroop.push_back({.nExlID = shipType, .nCount = count});

    // The fleet must be complete by now, as it goes into the seed. The counter gives a repeat of
    // the same level with the same fleet a different input.
    battle.seed = battle::fightSeed(levelId, battle.stFM, playerinfoMgr().basic().nTimeStamp, ++_fights);
    // A copy is kept because `battle` is moved into the scene below, while `sendFightResult` still
    // needs the fleet.
    shared().stFM = battle.stFM;
    report("dungeon_startLevel", levelId);
    networkManager().send2Socket(proto::CSOpenDungeonReq{.stFM = battle.stFM, .nDunID = levelId, .nStar = kNoStars});
    shared().curDunID = levelId;
    // Here and not in the scene, which may be made only after the answers have come.
    shared().dunData.reset();
    shared().dunWin = false;
    gApp().pushScene(std::move(battle), kIntoBattle);
    // This comes last, since it reads the shared fleet and its request must follow the one that
    // opens the level.
    sendFightResult(levelId);
}

void LevelMgr::sendFightResult(int levelId) const {
    // Without a shared fleet no run is under way, and nothing is sent.
    if (const auto& fleet = shared().stFM)
        networkManager().send2Socket(proto::CSDunResultReq{.stFM = *fleet, .nDunID = levelId, .nStar = kNoStars});
}

void LevelMgr::openNewDun(int levelId) {
    // Winning an older level again changes nothing. From 110105 the place moves to 110106, but it
    // stays at 110112 if the table has no row 110113. The sum is made in 64 bits so that the
    // largest int cannot overflow.
    if (levelId == _curDunID && dungeon_dungeon::find(int64_t{levelId} + 1))
        ++_curDunID;
}

void LevelMgr::enterLevelSData(int levelId) {
    report("dungeon_startLevel_enter_battle", levelId);
}

void LevelMgr::endBattleTData(int levelId) {
    report("dungeon_startLevel_end_battle", levelId);
}

} // namespace brim
