#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <span>

#include "app/config/GlobalVar.h"
#include "app/config/language.h"
#include "app/config/tables/TableStore.h"
#include "app/config/text.h"
#include "app/rules/commander.h"
#include "app/ui/components/BuffLines.h"
#include "app/ui/list/BaseScrollView.h"
#include "app/util/itemTexts.h"
#include "platform/base/strings.h"
#include "platform/layout/Layouts.h"
#include "platform/layout/Placement.h"
#include "platform/text/TextBlock.h"
#include "platform/text/TextLayout.h"
#include "tables/Enhance_data.h"
#include "tables/battle_report_Sheet1.h"
#include "tables/equipment_equip.h"
#include "tables/equipment_material.h"
#include "tables/equipment_set_group.h"
#include "tables/map_resource_data.h"
#include "tests/app/support/PlayerRun.h"
#include "tests/support/SceneTest.h"

// Words that the translations made too long for the place where a screen shows them: each language's word laid out in
// the screen's own layout, as the screen shows it.
namespace brim {
namespace {

/// A text in a layout: the path of names down to it, and the nodes that the screen hides while it shows the text.
struct Place {
    std::string_view layout;
    std::string_view path;
    std::vector<std::string_view> hidden = {};
};

constexpr std::array<std::string_view, 3> kSweptLanguages{"es", "fr", "pt"};

class WordsFitTest : public test::SceneTest {
protected:
    WordsFitTest() { player.logIn(); }

    test::PlayerRun player; // for the pages, whose credits bars show what the player holds
    GlobalVar& run = player.globals;
    Layouts layouts;

    ~WordsFitTest() override { releaseTextTables(); }

    /// The node at the place, shown with all that holds it, and the root to lay out again after each change.
    std::pair<Node*, Node*> openNode(const Place& place) {
        Node& root = scene().addChild(loadLayout(place.layout));
        Node* node = &root;
        for (const std::string_view name : split(place.path, '/'))
            node = &node->get(name);
        for (Node* shown = node; shown; shown = shown->parent())
            shown->setVisible(true);
        for (const std::string_view name : place.hidden)
            root.get(name).setVisible(false);
        return {&root, node};
    }

    /// The text at the place, as `openNode` shows it.
    std::pair<Node*, TextBlock*> open(const Place& place) {
        auto [root, node] = openNode(place);
        auto* text = dynamic_cast<TextBlock*>(node);
        EXPECT_TRUE(text) << place.path;
        return {root, text};
    }

    /// Lays the text of the key out in a language, as the screen shows it, with "5" in its hole.
    TextBlock& show(Node& root, TextBlock& text, std::string_view language, std::string_view key) {
        run.systemLanguage = language;
        text.setString(getText(key, "5"));
        doLayout(root);
        return text;
    }

    static std::string describe(std::string_view language, const TextBlock& text) {
        return fmt::format("{} \"{}\": {} lines at {:.1f} px in {:.0f}x{:.0f}", language, text.string(),
                           text.lineCount(), text.textLayout().fontSize(), text.textBox().width, text.textBox().height);
    }
};

// A Claim, Collect or Collected button keeps its word on one line in Spanish, French and Portuguese, at the size that
// the English word has on it, and the newcomer camp's in every language (its chest's button only ever offers the
// claim). The city's task strip only keeps one line: its
// button is narrower than any of them.
TEST_F(WordsFitTest, ClaimWordsKeepTheSizeOfTheirButtons) {
    struct Claim {
        Place place;
        std::vector<std::string_view> keys;
        bool keepsSize = true;
        std::span<const std::string_view> languages = kSweptLanguages;
    };
    const std::vector<Claim> claims{
        {{"ui/Layer/reward_box", "Button_claim"}, {"reward_claim"}},
        {{"ui/Node/city_task_strip", "Button_task_reward"}, {"hud_task_claim"}, false},
        {{"ui/Layer/task_main", "Panel_recommond/Button_get"}, {"hud_task_claim"}},
        {{"ui/Layer/task_main", "Button_reward"}, {"hud_task_claim"}},
        {{"ui/Layer/commander_vip_main", "Button_claim"}, {"vipmain_claim", "main_cmulative_purchase_3"}},
        {{"ui/Node/benefit_img_newbiecamp", "Button_box"}, {"city_build_teleport_station_4"}, true, kLanguages},
        {{"ui/Node/benefit_row", "Button_get"},
         {"city_build_teleport_station_4", "main_cmulative_purchase_3"},
         true,
         kLanguages},
        {{"ui/Node/city_teleport_mission", "Button_collect"}, {"rescue_collect"}},
        {{"ui/Node/invite_tier", "Button_claim"}, {"ReceiveRewardTips"}},
        {{"ui/Layer/invite_main", "Button_shareclaim"}, {"ReceiveRewardTips"}},
        {{"ui/Node/earn_credits_buymore", "Button_getreward"}, {"main_earn_credits_getreward"}},
        {{"ui/Layer/mail_system_text", "Button_receive"}, {"mail_receive"}},
        {{"ui/Layer/mailList", "Button_recieveall", {"Button_manage"}}, {"mail_receive_all"}},
        {{"ui/Layer/product_monthly_gift", "Button_reward"}, {"activity_7day_signin_2"}},
        {{"ui/Layer/activity_7day_signin", "Button_receive"}, {"ReceiveRewardTips", "CollectedTips"}},
        {{"ui/Layer/commander_lvup", "Button_close"}, {"commander_lvup_collect"}},
        {{"ui/Layer/online_reward_confirm", "Button_get"}, {"online_claim"}},
    };
    for (const Claim& claim : claims) {
        auto [root, text] = open(claim.place);
        ASSERT_TRUE(text);
        for (const std::string_view key : claim.keys) {
            const double englishSize = show(*root, *text, "en", key).textLayout().fontSize();
            for (const std::string_view language : claim.languages) {
                show(*root, *text, language, key);
                EXPECT_TRUE(text->lineCount() == 1 && !text->overflows() &&
                            (!claim.keepsSize || text->textLayout().fontSize() >= englishSize - 0.5))
                    << claim.place.layout << " " << claim.place.path << " " << describe(language, *text)
                    << ", in English " << englishSize << " px";
            }
        }
    }
}

// Words on plates and buttons of a fixed size stand on one line, clear of the frame's cut corners, at a size that can
// be read, in every language.
TEST_F(WordsFitTest, LabelsStandOnOneLineInsideTheirFrames) {
    struct Label {
        Place place;
        std::vector<std::string_view> keys;
        double smallest = 0; // the least type size, where the label shrinks to its box
        double widest = 0;   // the most that its lines may cover, where its box reaches the frame's corners
    };
    const std::vector<Label> labels{
        {{"ui/Layer/commander_main", "Button_leaderboard/Text_menu"},
         {"commander_rankings", "hud_vip", "hud_skills", "setting_title"},
         0,
         100},
        {{"ui/Layer/alliance_manage", "Button_quit/Text_title"},
         {"alliance_manage_invite", "alliance_manage_badge", "alliance_manage_others", "alliance_manage_profile",
          "alliance_manage_settings", "alliance_manage_ranking", "alliance_manage_messages", "alliance_manage_quit",
          "alliance_manage_log", "UnionManageTips"},
         0,
         160},
        {{"ui/Layer/battle_top_bar", "Button_skip/Text_skip"}, {"battle_skip"}, 17},
        {{"ui/Layer/mailList", "Button_selectall", {"Button_manage"}}, {"mail_select_all"}},
        {{"ui/Layer/mail_eventmonster", "Text_deal"}, {"mail_data_mail_content_414"}},
        {{"ui/Layer/task_main", "Panel_title/Text_title"},
         {"equipment_event_setname01", "equipment_event_setname02", "equipment_event_setname03"}},
    };
    for (const Label& label : labels) {
        auto [root, text] = open(label.place);
        ASSERT_TRUE(text);
        for (const std::string_view language : kLanguages)
            for (const std::string_view key : label.keys) {
                show(*root, *text, language, key);
                EXPECT_TRUE(text->lineCount() == 1 && !text->overflows() &&
                            text->textLayout().fontSize() >= label.smallest &&
                            (label.widest == 0 || text->textSize().width <= label.widest))
                    << label.place.layout << " " << key << " " << describe(language, *text) << ", "
                    << text->textSize().width << " wide";
            }
    }
}

// A battle report's bonuses stand a name and its value to a line, in each side's half of the report.
TEST_F(WordsFitTest, ABattleReportsBonusNamesStayInTheirHalf) {
    auto [root, text] = open({"ui/Layer/mail_battle_rep", "Panel_attributes/panel_mine/Panel_attr/Text_attr"});
    ASSERT_TRUE(text);
    auto& value = dynamic_cast<Node&>(*text).parent()->get<TextBlock>("Text_value");
    value.setString("+10%");
    ASSERT_FALSE(table::battle_report_Sheet1::rows().empty());
    for (const std::string_view language : kLanguages) {
        run.systemLanguage = language;
        for (const auto& row : table::battle_report_Sheet1::rows()) {
            const std::string label = row.en_text();
            text->setString(label.substr(0, label.find('&')));
            doLayout(*root);
            EXPECT_TRUE(text->lineCount() == 1 && !text->overflows()) << row.id() << " " << describe(language, *text);
        }
    }
}

// The report of a fight against an event monster says by how much the fleets struck; where the sentence takes two
// lines, the multiplier does not stand alone on the second.
TEST_F(WordsFitTest, TheEventMonstersMultiplierStaysWithItsWords) {
    auto [root, text] = open({"ui/Layer/mail_eventmonster", "Text_use"});
    ASSERT_TRUE(text);
    for (const std::string_view language : kLanguages) {
        show(*root, *text, language, "mail_data_mail_content_413");
        for (const TextLine& line : text->textLayout().lines()) {
            const std::string_view words =
                trim(std::string_view(text->string()).substr(line.begin, line.end - line.begin));
            EXPECT_TRUE(words != "x5" && words != "5x") << describe(language, *text);
        }
    }
}

// A super mine's title, its name, level and position, stands whole on one line of its banner in every language, the
// position never broken in two.
TEST_F(WordsFitTest, ASuperMinesTitleStandsOnOneLine) {
    auto [root, text] = open({"ui/Layer/alliancebuilding_supermineinfo", "Text_title"});
    ASSERT_TRUE(text);
    for (const std::string_view language : kLanguages)
        for (const auto& row : table::map_resource_data::rows()) {
            if (row.if_supermine() != 1)
                continue;
            run.systemLanguage = language;
            text->setString(
                formatText("%s Lv. %d \u2066[%03d, %03d]\u2069", row.res_name(), row.mapres_lv(), 999, 999));
            doLayout(*root);
            EXPECT_TRUE(text->lineCount() == 1 && !text->overflows()) << describe(language, *text);
        }
}

// Every bonus that a piece of equipment or a set can carry stands whole in each narrow row that names it, in every
// language, at its best quality's value: on one line, or on two where the row makes room for them.
TEST_F(WordsFitTest, BonusNamesFitTheirRows) {
    // Each piece's bonuses, named in the language shown.
    const auto pieceBonuses = [] {
        std::vector<utils::BuffLine> lines;
        for (const auto& row : table::equipment_equip::rows())
            for (auto& line : utils::equipmentBuffLines(row.id(), 6))
                lines.push_back(std::move(line));
        return lines;
    };
    std::vector<std::pair<int, int>> setBonuses; // the bonus and its best value
    for (const auto& set : table::equipment_set_group::rows()) {
        const std::array buffs{set.bonus_setbuff2(), set.bonus_setbuff4(), set.bonus_setbuff6()};
        const std::array values{set.bonus_value2(), set.bonus_value4(), set.bonus_value6()};
        for (size_t tier = 0; tier < buffs.size(); ++tier)
            if (table::Enhance_data::find(buffs[tier]) && !values[tier].empty())
                setBonuses.emplace_back(buffs[tier], values[tier].back());
    }
    ASSERT_FALSE(pieceBonuses().empty());
    ASSERT_FALSE(setBonuses.empty());

    // On as many lines as the row has room for, broken between words, and inside what holds it.
    const auto expectFits = [](const TextBlock& text, std::string_view where, std::string_view language,
                               size_t mostLines) {
        const Node* holder = dynamic_cast<const Node&>(text).parent();
        const LineBreaks breaks = lineBreaks(text.string());
        const bool breaksBetweenWords =
            std::ranges::all_of(text.textLayout().lines() | std::views::drop(1), [&](const TextLine& line) {
                return std::ranges::binary_search(breaks.words, line.begin);
            });
        EXPECT_TRUE(text.lineCount() <= mostLines && !text.overflows() && breaksBetweenWords &&
                    text.textSize().width <= holder->size().width)
            << where << " " << describe(language, text) << ", " << text.textSize().width << " wide in "
            << holder->size().width;
    };
    // The lists of a piece's bonuses, a name and its value to a row.
    const std::vector<Place> lists{
        {"ui/Layer/armory_new_equipmentget", "Panel_new/Panel_buffs"},
        {"ui/Layer/armory_new_equipmentget", "Panel_old/Panel_buffs"},
        {"ui/Layer/armory_forge", "Panel_buffs"},
        {"ui/Layer/armory_select_equip", "Panel_current_equip/Panel_buffs"}, // as wide as the other pieces' rows
    };
    for (const Place& place : lists) {
        SCOPED_TRACE(place.layout);
        auto [rootNode, node] = openNode(place);
        Node& root = *rootNode;
        auto& buffs = dynamic_cast<BuffLines&>(*node);
        for (const std::string_view language : kLanguages) {
            run.systemLanguage = language;
            for (const auto& line : pieceBonuses()) {
                buffs.show(std::span(&line, 1));
                doLayout(root);
                expectFits(buffs.get<TextBlock>("Text_title"), place.layout, language, 2);
            }
        }
        root.removeFromParent();
    }
    // The storage's rows, a name and its value on each line.
    {
        Node& root = scene().addChild(loadLayout("ui/Layer/armory_storage_menu"));
        auto& list = root.get<BaseScrollView>("List_equip");
        for (Node* shown = &list; shown; shown = shown->parent())
            shown->setVisible(true);
        doLayout(root);
        for (const std::string_view language : kLanguages) {
            run.systemLanguage = language;
            for (const auto& line : pieceBonuses()) {
                list.setItems(std::array{fmt::format("{} {}", line.name, line.value)},
                              [](Node& row, const std::string& bonus) {
                                  WidgetsOf(row).setText("Text_att1", bonus);
                                  WidgetsOf(row).setShown("Text_equipped", false);
                              });
                ASSERT_TRUE(list.findRow(0));
                advanceFrames();
                expectFits(list.findRow(0)->get<TextBlock>("Text_att1"), "armory_storage_menu", language, 1);
            }
        }
        root.removeFromParent();
    }
    // A set's tiers, in the set's page and among the commander's worn sets.
    const std::vector<std::pair<Place, std::string_view>> tiers{
        {{"ui/Node/armory_set_bonus", "Text_buff"}, "Text_value"},
        {{"ui/Node/commander_setbuff_row", "Text_name"}, "Text_value"},
    };
    for (const auto& [place, valueName] : tiers) {
        auto [root, text] = open(place);
        ASSERT_TRUE(text);
        auto& value = root->get<TextBlock>(valueName);
        for (const std::string_view language : kLanguages)
            for (const auto& [buff, best] : setBonuses) {
                run.systemLanguage = language;
                text->setString(std::string(table::Enhance_data::find(buff)->Name()));
                value.setString("+" + utils::buffValueText(buff, best));
                doLayout(*root);
                expectFits(*text, place.layout, language, 1);
            }
    }
    // The quality that the forge would give, beside its odds' title.
    {
        auto [root, text] = open({"ui/Layer/armory_forge", "Text_quality"});
        ASSERT_TRUE(text);
        for (const std::string_view language : kLanguages)
            for (int quality = 1; quality <= 6; ++quality) {
                show(*root, *text, language, fmt::format("armory_quality{}", quality));
                expectFits(*text, "armory_forge", language, 1);
            }
    }
}

// The forge's choice of a material's quality says which material it needs, on one line of its title at a size near the
// title's own, in every language.
TEST_F(WordsFitTest, TheForgeChoiceNamesItsMaterial) {
    auto [root, text] = open({"ui/Layer/armory_forge_material", "Text_title"});
    ASSERT_TRUE(text);
    for (const std::string_view language : kLanguages)
        for (const auto& material : table::equipment_material::rows()) {
            run.systemLanguage = language;
            text->setString(getText("armory_forge2", material.name()));
            doLayout(*root);
            EXPECT_TRUE(text->lineCount() == 1 && !text->overflows() && text->textLayout().fontSize() >= 22)
                << describe(language, *text);
        }
}

// A set's tiers name their pieces in a column of their own, so that the bonuses of all three start in one line.
TEST_F(WordsFitTest, ASetsTiersKeepTheirBonusesInOneColumn) {
    auto [root, pieces] = open({"ui/Node/armory_set_bonus", "Text_pieces"});
    ASSERT_TRUE(pieces);
    const Node& bonus = root->get("Text_buff");
    for (const std::string_view language : kLanguages) {
        const double column = show(*root, *pieces, language, "armory_set_two").textBox().width;
        const double start = bonus.position().x;
        for (const std::string_view key : {"armory_set_two", "armory_set_four", "armory_set_six"}) {
            show(*root, *pieces, language, key);
            EXPECT_TRUE(bonus.position().x == start && pieces->textSize().width <= column)
                << describe(language, *pieces) << ", " << pieces->textSize().width << " wide";
        }
    }
}

// The labels that a player meets in the first hour keep the size that the English has on them, on one line, in every
// language: the task strip, the upgrade and training buttons, the bag's and the mailbox's buttons.
TEST_F(WordsFitTest, FirstHourLabelsKeepTheirSize) {
    const std::vector<std::pair<Place, std::string_view>> labels{
        {{"ui/Node/city_task_strip", "Button_go"}, "hud_task_go"},
        {{"ui/Node/city_task_strip", "Text_task_done"}, "hud_task_done"},
        {{"ui/Layer/build_upgrade_menu", "Button_upgrade/Text_startCaption"}, "upgrade_start"},
        {{"ui/Layer/build_upgrade_menu", "Button_upgradenow/Text_nowCaption"}, "upgrade_now"},
        {{"ui/Layer/build_fleettrain_menu", "Button_train/Text_startCaption", {"Button_finish"}}, "production_train"},
        {{"ui/Layer/build_fleettrain_menu", "Text_nowCaption", {"Button_finish"}}, "production_train_now"},
        {{"ui/Layer/build_trapstrain_menu", "Button_train/Text_startCaption", {"Button_finish"}}, "production_build"},
        {{"ui/Layer/build_trapstrain_menu", "Text_nowCaption", {"Button_finish"}}, "production_build_now"},
        {{"ui/Node/item_use_panel", "Button_use"}, "use_item_use"},
        {{"ui/Layer/mailList", "Button_selectall", {"Button_manage"}}, "mail_select_all"},
        {{"ui/Layer/mailList", "Button_clean", {"Button_manage"}}, "mail_delete"},
        {{"ui/Layer/mailList", "Button_recieveall", {"Button_manage"}}, "mail_receive_all"},
        {{"ui/Layer/mailList", "Button_cancel", {"Button_manage"}}, "mail_cancel"},
        {{"ui/Layer/mailList", "Button_manage"}, "mail_manage"},
        {{"ui/Layer/mail_system_text", "Button_receive"}, "mail_receive"},
        {{"ui/Layer/mail_battle_rep", "Button_detail"}, "mail_battle_details"},
    };
    for (const auto& [place, key] : labels) {
        auto [root, text] = open(place);
        ASSERT_TRUE(text) << place.path;
        const double englishSize = show(*root, *text, "en", key).textLayout().fontSize();
        for (const std::string_view language : kLanguages) {
            show(*root, *text, language, key);
            EXPECT_TRUE(text->lineCount() == 1 && !text->overflows() &&
                        text->textLayout().fontSize() >= englishSize - 0.5)
                << place.layout << " " << place.path << " " << describe(language, *text) << ", in English "
                << englishSize << " px";
        }
        root->removeFromParent();
    }
}

} // namespace
} // namespace brim
