#pragma once

#include <map>
#include <vector>

#include "app/data/ChangeItem.h"
#include "platform/base/Current.h"
#include "protocol/records/DungeonInfo.h"

namespace brim {

namespace table {
class chapter_Sheet1;
class dungeon_dungeon;
} // namespace table

/// The player's progress through the campaign. A level's id reads 11CCLL: chapter and level, two digits each.
class LevelMgr : public Current<LevelMgr> {
public:
    static constexpr int kFirstLevel = 110101;
    static constexpr int kLevelsPerChapter = 12;

    static constexpr int chapterOf(int levelId) { return levelId / 100 % 100; }
    /// From 1.
    static constexpr int placeInChapter(int levelId) { return levelId % 100; }

    /// Both are sorted by id.
    static std::vector<const table::dungeon_dungeon*> getLevelList(int chapter);
    static std::vector<const table::chapter_Sheet1*> getChapterList();

    void initNetWorkData(const proto::DungeonInfo& progress);
    void actionChange(const ChangeItem& change);
    /// After a login: leaves out the guide's first battle if that level has been cleared.
    void judgeGuide() const;

    /// The first level not yet cleared. Those below it are cleared, and those above it locked.
    int curDunID() const { return _curDunID; }
    /// The server's record of a level, or null.
    const proto::DunObj* netData(int levelId) const;
    bool isChapterUnlock(int chapter) const { return chapter <= chapterOf(_curDunID); }
    /// How many of the chapter's `kLevelsPerChapter` levels are cleared.
    int getChapterTotalStar(int chapter) const;
    /// Whether the server has moved the player into another chapter since this was last asked.
    bool takeIsNewChapter();

    /// Starts a level with the chosen ships, given as counts by ship type.
    void openDun(int levelId, const std::map<int, int>& selection);
    /// Asks for the server's result of the run, if one is under way.
    void sendFightResult(int levelId) const;
    /// Moves on after a win, without waiting for the server. Only the server leads into the next chapter.
    void openNewDun(int levelId);

    // For analytics.
    static void enterLevelSData(int levelId);
    static void endBattleTData(int levelId);

private:
    int _curDunID = 0;
    bool _isNewChapter = false;
    /// Levels opened since the login, which with the login's time seed each fight.
    int _fights = 0;
    std::map<int, proto::DunObj> _netData;
};

inline LevelMgr& levelMgr() {
    return LevelMgr::current();
}

} // namespace brim
