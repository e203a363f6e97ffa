/*
 * Puts every level's name, in each language, on the plate it is shown on and checks that the text
 * doesn't overflow. Two plates are loaded once and reused for all the rows, so each pass sets the
 * name and lays the plate out again before it measures.
 */
#include <gtest/gtest.h>

#include "app/config/GlobalVar.h"
#include "app/config/language.h"
#include "app/config/tables/TableStore.h"
#include "app/config/text.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "platform/widget/Text.h"
#include "tables/dungeon_dungeon.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

class LevelNamesTest : public test::SceneTest {
protected:
    TableStore tables;
    GlobalVar run;
    Layouts layouts;
};

// Each level's name stands whole on its plate on the chapter's path, in every language, normal and boss levels alike.
TEST_F(LevelNamesTest, EveryNameFitsItsPlate) {
    Node& normal = scene().addChild(loadLayout("ui/Node/level_node_normal"));
    Node& boss = scene().addChild(loadLayout("ui/Node/level_node_boss"));
    for (const std::string_view language : kLanguages) {
        run.systemLanguage = language;
        for (const auto& row : table::dungeon_dungeon::rows()) {
            // A Starshow of 1 picks the boss plate; any other value takes the normal one.
            Node& node = row.Starshow() == 1 ? boss : normal;
            auto& name = node.get<Text>("Text_name");
            name.setString(row.LevelName());
            // The layout has to run between setting the name and asking for overflow, or the
            // answer could rest on the row before.
            doLayout(node);
            EXPECT_FALSE(name.overflows()) << language << " " << row.id() << " \"" << name.string() << "\"";
        }
    }
    releaseTextTables();
}

} // namespace
} // namespace brim
