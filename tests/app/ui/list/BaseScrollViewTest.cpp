/*
 * Checks the scroll view that makes nodes only for the rows in view, out of models named in its
 * layout. Items are set as ranges with a function that fills a row, or added one by one as cells
 * that fill themselves; the list then measures, places and reuses nodes as it scrolls. The tests
 * compare boxes in the world with the view, 400 by 300 at the origin, so y = 300 is its top edge.
 */
#include "app/ui/list/BaseScrollView.h"

#include "platform/layout/Layouts.h"
#include "platform/text/Fonts.h"
#include "platform/widget/Button.h"
#include "platform/widget/Text.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

constexpr std::string_view kLayout = R"(
    <BaseScrollView size="400 300">
      <Row name="item" height="100"><Text name="text"/><Button name="button" size="fill"/></Row>
      <Panel name="header" height="40"/>
      <Panel name="tile" size="80"/>
      <Panel name="spaced" height="80" margin="5 0"/>
      <Column name="note"><Text name="text" style="body"/></Column>
    </BaseScrollView>)";

/// A note whose text may wrap, or run to several lines.
class NoteCellData final : public CellData<std::string> {
public:
    using CellData::CellData;
    void refresh(WidgetsOf row) override { row.setText("text", _data); }
};

class BaseScrollViewTest : public test::SceneTest {
protected:
    BaseScrollViewTest()
        : list(dynamic_cast<BaseScrollView&>(scene().addChild(_layouts.build(kLayout, {400, 300})->clone()))) {
        list.setAnchor({});
        list.setPosition({});
    }

    void showNumbers(int from, int to) {
        list.setItems(std::views::iota(from, to), [this](Node& row, int number) {
            // Counts fills rather than nodes, as a reused node is filled again.
            ++fills;
            row.get<Text>("text").setString(std::to_string(number));
            row.get<Button>("button").setOnClick(bind([this, number] { clicked.push_back(number); }));
        });
    }

    /// Notes of one to four lines.
    void showNotes(int from, int to) {
        list.setItems(std::views::iota(from, to), "note", [](Node& row, int number) {
            row.get<Text>("text").setString(std::to_string(number) +
                                            std::string(static_cast<size_t>(number % 4), '\n'));
        });
    }

    // The texts of the rows that have a node, in the list's order. A spare node that was put aside
    // belongs to no row and doesn't appear.
    std::string shownTexts() const {
        std::string texts;
        for (size_t i = 0; i < list.itemCount(); ++i)
            if (const Node* row = list.findRow(i))
                texts += row->get<Text>("text").string() + " ";
        return texts;
    }

    // A row without a node gives an empty box, so a comparison fails instead of following a null
    // pointer.
    Rect boxOf(size_t index) const { return list.findRow(index) ? list.findRow(index)->worldBox() : Rect(); }

    Layouts _layouts;
    BaseScrollView& list;
    int fills = 0;
    std::vector<int> clicked;
};

TEST_F(BaseScrollViewTest, HasNodesOnlyForWhatIsInView) {
    showNumbers(0, 10'000);
    EXPECT_EQ(shownTexts(), "0 1 2 3 ");
    EXPECT_EQ(boxOf(0), Rect(0, 200, 400, 100));
    // At 100 down, five rows touch the view: the fifth's widget is made and filled with row 4 at once, and put aside.
    EXPECT_EQ(list.rowNodeCount(), 5u);
    EXPECT_EQ(fills, 5);
    list.scrollTo({0, 100});
    EXPECT_EQ(shownTexts(), "0 1 2 3 4 ");
    list.scrollTo({0, 150});
    // The view now covers 150 to 450. Row 0 ended at 100 and is gone, while row 4 still reaches in
    // by 50.
    EXPECT_EQ(shownTexts(), "1 2 3 4 ");
    list.scrollToBottom();
    EXPECT_EQ(shownTexts(), "9996 9997 9998 9999 ");
    EXPECT_EQ(list.rowNodeCount(), 5u);

    showNumbers(0, 2);
    // The offset from the far end of 10,000 rows doesn't outlast them: two rows start at the top
    // again.
    EXPECT_EQ(boxOf(0), Rect(0, 200, 400, 100));
    list.removeDataByIndex(0);
    EXPECT_EQ(shownTexts(), "1 ");
    EXPECT_EQ(std::ranges::count_if(list.inner().children(), &Node::isVisible), 1);
}

TEST_F(BaseScrollViewTest, AButtonSurvivesARefreshAndMayRefreshTheListItself) {
    showNumbers(0, 50);
    list.scrollToItem(10);
    // Row 10 stands at the top, from y = 200 to 300, so the press at 150 lands on row 11. Its
    // button has to stay the same through the new items and the refill, or the release would not
    // click.
    press({300, 150});
    showNumbers(0, 60);
    list.refill();
    release({300, 150});
    EXPECT_EQ(clicked, std::vector{11});

    std::string read;
    // The name is longer than strings usually keep inline, so its text lies on the heap. The click
    // first empties the list and then reads the name through a reference to the list's data, which
    // must live until the handler returns.
    list.setItems(std::vector<std::string>{"a name that is too long to be kept inline"},
                  [&](Node& row, const auto& name) {
                      row.get<Button>("button").setOnClick(bind([&] {
                          showNumbers(0, 0);
                          read = name;
                      }));
                  });
    tap({300, 250});
    EXPECT_TRUE(read.starts_with("a name"));
    EXPECT_EQ(list.itemCount(), 0u);
}

TEST_F(BaseScrollViewTest, AFillThatChangesTheItemsIsHeardAtTheEndOfTheFrame) {
    // The new items bring their own fill function, which changes nothing, so the exchange happens
    // once and doesn't go round for ever.
    list.setItems(std::views::iota(0, 9), [this](Node&, int) { showNumbers(5, 7); });
    advanceFrames();
    EXPECT_EQ(shownTexts(), "5 6 ");
}

TEST_F(BaseScrollViewTest, SetsOutHeadersAndGridsWithRowsOneRowApart) {
    // The padding keeps the sides and the gap the columns apart; along the list there is neither.
    list.setGap({20, 10});
    list.setPadding({10, 5, 10, 5});
    list.addRow("header");
    list.addItems(
        std::views::iota(0, 4), "tile", [](Node&, int) {}, 3);
    list.addRow("header");
    advanceFrames();
    // The header is stretched over the room; tiles of their own width stand side by side from the margin.
    EXPECT_EQ(boxOf(0), Rect(10, 260, 380, 40));
    // The second tile: 10 + 80 + 20 = 110 across, and 260 - 80 = 180 up. Index 0 is the header, so
    // the tiles are 1 to 4 and the last header is 5.
    EXPECT_EQ(boxOf(2), Rect(110, 180, 80, 80));
    EXPECT_EQ(boxOf(4), Rect(10, 100, 80, 80));
    EXPECT_EQ(boxOf(5), Rect(10, 60, 380, 40));
    // The rows' sum; a short list's content still fills the view.
    EXPECT_EQ(list.contentSize().height, 240);
    EXPECT_EQ(list.inner().height(), 300);

    // Ten tiles in rows of three make four rows, the last with one tile in the first column.
    list.clear();
    list.addRow("header");
    list.addItems(
        std::views::iota(0, 10), "tile", [](Node&, int) {}, 3);
    list.addRow("header");
    list.refresh();
    EXPECT_EQ(list.contentSize().height, 40 + 4 * 80 + 40);
    // Tile 10 is alone in the fourth row, just above the last header, which takes the lowest 40.
    // These boxes are measured in the content and not in the view.
    EXPECT_EQ(list.itemBox(10), Rect(10, 40, 80, 80));
    EXPECT_EQ(list.itemBox(11), Rect(10, 0, 380, 40));

    list.setDirection(ScrollDirection::Horizontal);
    list.setItems(std::views::iota(0, 100), "tile", [](Node&, int) {});
    EXPECT_EQ(list.contentSize().width, 100 * 80);
    list.scrollToItem(50);
    // Along the list neither gap nor padding counts, so tile 50 starts at 4000, the view's left
    // edge. Across it the padding does: 300 - 5 - 80 = 215.
    EXPECT_EQ(boxOf(50), Rect(0, 215, 80, 80));
    // Tile 49 ends exactly on the edge and would still touch the view; 48 is the first one clearly
    // outside.
    EXPECT_FALSE(list.findRow(48));
}

/// Where lines read from the right, so do the rows of a grid, unless it keeps its order; a row of one column stays.
TEST_F(BaseScrollViewTest, GridRowsRunFromTheRightWhereLinesStartThere) {
    fonts().setLanguage("ar");
    list.setGap({20, 10});
    list.setPadding({10, 5, 20, 5});
    list.addRow("header");
    list.addItems(
        std::views::iota(0, 4), "tile", [](Node&, int) {}, 3);
    list.refresh();
    // Boxes are copied before the order changes, and all of them before the language is set back,
    // so the checks below run in "en" on what was laid out in "ar".
    const Rect header = list.itemBox(0), first = list.itemBox(1), second = list.itemBox(2), fourth = list.itemBox(4);
    list.setKeepsOrder(true);
    list.refresh();
    const Rect kept = list.itemBox(1);
    fonts().setLanguage("en");
    EXPECT_EQ(header.x, 10);
    // 400 less 10 and 20. The two sides differ so that a mix-up of them would show.
    EXPECT_EQ(header.width, 370);
    // The first column starts the padding's start in from the right.
    EXPECT_EQ(first.x, 400 - 10 - 80);
    EXPECT_EQ(second.x, 400 - 10 - 100 - 80);
    EXPECT_EQ(fourth.x, first.x);
    EXPECT_EQ(kept.x, 10);
}

TEST_F(BaseScrollViewTest, ASpacingBetweenRowsIsPartOfTheCellsSize) {
    list.setItems(std::views::iota(0, 4), "spaced", [](Node&, int) {});
    // The margin of 5 above and below makes each cell 80 + 10 = 90 high.
    EXPECT_EQ(list.contentSize().height, 4 * 90);
    EXPECT_EQ(list.cells().at(1)->size(), Size(400, 90));
    // The widget stands within its margin.
    EXPECT_EQ(boxOf(0), Rect(0, 215, 400, 80));
    EXPECT_EQ(boxOf(1), Rect(0, 125, 400, 80));
    list.scrollToBottom();
    EXPECT_EQ(boxOf(3), Rect(0, 5, 400, 80));

    // A chat's few rows stand at the end of the view.
    list.setStacksAtEnd(true);
    list.setItems(std::views::iota(0, 2), "spaced", [](Node&, int) {});
    // Two cells take 180 of the 300, so the first one's widget stands at 180 - 5 - 80 = 95 and the
    // free room is above it.
    EXPECT_EQ(boxOf(0), Rect(0, 95, 400, 80));
    EXPECT_EQ(boxOf(1), Rect(0, 5, 400, 80));
}

TEST_F(BaseScrollViewTest, RowsOfUnknownHeightNeitherOverlapNorJump) {
    showNotes(100, 300);
    list.scrollToBottom();
    // Index 199 is the note 299, and 299 % 4 = 3 line breaks give it four lines of 27.
    EXPECT_EQ(boxOf(199), Rect(0, 0, 400, 4 * 27));
    // After the jump to the bottom, the rows above come into view for the first time, and their
    // real heights replace what was assumed. The watched row must still move by exactly 50 at each
    // step, and the row before it must end where it starts.
    for (int step = 0; step < 40; ++step) {
        const size_t watched = list.bookmark().index + 1;
        const double before = boxOf(watched).top();
        list.shiftOffset({0, -50});
        ASSERT_EQ(boxOf(watched).top(), before - 50);
        ASSERT_EQ(boxOf(watched - 1).y, boxOf(watched).top());
    }

    auto place = list.bookmark();
    const Rect before = boxOf(place.index);
    showNotes(89, 300);
    // Eleven notes, 89 to 99, now stand in front, so the same note has an index 11 higher.
    place.index += 11;
    list.restore(place);
    EXPECT_EQ(boxOf(place.index), before);
}

TEST_F(BaseScrollViewTest, ACellTakesItsTypesSizeAndOnlyATypeWithoutOneIsMeasured) {
    constexpr std::string_view kNote = R"(<Column><Text name="text" style="body"/></Column>)";
    // With a size given, the cell stays 60 high whatever its text; the "chat" model has none, so
    // its cells grow with their lines.
    list.addModel("fixed", scene().addChild(_layouts.build(kNote, {400, 300})), {.size = Size(400, 60)});
    list.addModel("chat", scene().addChild(_layouts.build(kNote, {400, 300})));
    for (const char* text : {"one line", "two\nlines", "three\nmore\nlines"}) {
        list.addData<NoteCellData>("fixed", text);
        list.addData<NoteCellData>("chat", text);
    }
    list.refresh();
    std::vector<double> heights;
    for (size_t i = 0; i < list.itemCount(); ++i)
        heights.push_back(list.itemBox(i).height);
    EXPECT_EQ(heights[0], 60);
    EXPECT_EQ(heights[2], 60);
    EXPECT_EQ(heights[4], 60);
    EXPECT_LT(heights[1], heights[3]);
    EXPECT_LT(heights[3], heights[5]);

    // Two cells hold this text, at 2 and 3. Only the first, the "fixed" one, goes, and the "chat"
    // one moves up to 2.
    list.removeItem(std::string("two\nlines"));
    EXPECT_EQ(list.itemCount(), 5u);
    EXPECT_EQ(dynamic_cast<const NoteCellData&>(*list.cells().at(2)).data(), "two\nlines");
    EXPECT_EQ(list.cells().at(2)->modelType(), "chat");
}

} // namespace
} // namespace brim
