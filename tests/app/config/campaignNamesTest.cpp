#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/config/GlobalVar.h"
#include "app/config/language.h"
#include "app/config/tables/TableStore.h"
#include "app/config/text.h"
#include "tables/dungeon_dungeon.h"

namespace brim {
namespace {

/// A level's name after its number ("5-1 " or "5/1 "), which every level has in front.
std::string withoutNumber(const std::string& name) {
    const size_t space = name.find(' ');
    return space == std::string::npos ? name : name.substr(space + 1);
}

// Every level of every chapter has a name of its own in every language: no two levels share one.
TEST(CampaignTexts, NoTwoLevelsShareAName) {
    TableStore tables;
    GlobalVar run;
    for (const std::string_view language : kLanguages) {
        run.systemLanguage = language;
        std::map<std::string, int> levelOfName;
        int levels = 0;
        for (const auto& row : table::dungeon_dungeon::rows()) {
            ++levels;
            const std::string name = withoutNumber(row.LevelName());
            EXPECT_FALSE(name.empty()) << language << " " << row.id();
            const auto [named, isNew] = levelOfName.emplace(name, row.id());
            EXPECT_TRUE(isNew) << language << ": " << row.id() << " and " << named->second << " are both \"" << name
                               << "\"";
        }
        EXPECT_EQ(levels, 16 * 12);
    }
    releaseTextTables();
}

} // namespace
} // namespace brim
