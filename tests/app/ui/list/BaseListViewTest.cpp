/*
 * Checks the older list view, its widget factory and the tree built on it. Records stand in a list
 * whether or not they are in view; computeData() gives them their places, and only those in view
 * borrow a clone of the model, which goes back to the factory when they leave. The fixture counts
 * clones and fills, so the tests see both what is shown and how much work it took.
 */
#include "app/ui/list/BaseListView.h"

#include "app/ui/list/TechListView.h"
#include "app/ui/list/uiToolKit.h"
#include "platform/widget/ScrollView.h"
#include "tests/support/SceneTest.h"

namespace brim {
namespace {

constexpr Size kView{400, 300};
constexpr double kRowHeight = 100;

/// A row that counts its fills.
class Row : public BaseItemData {
public:
    // The counter belongs to the fixture and is shared by the rows of a test, so the rows must not
    // outlive it.
    Row(std::any data, std::string_view type, int* fills) : BaseItemData(std::move(data), type), _fills(fills) {
        setItemSize(0, kRowHeight);
    }
    int number() const { return std::any_cast<int>(data()); }
    // The cast throws std::bad_any_cast for anything but an int, so rows must be both added and
    // looked up with an int.
    bool compareValue(const std::any& value) const override { return std::any_cast<int>(value) == number(); }

private:
    void _updateData() override { ++*_fills; }
    int* _fills;
};

/// A tile of a tree: the row of the table, and the x that its place gives.
class Tile final : public TechListView::Tile {
public:
    Tile(std::pair<int, double> rowAndX, std::string_view type) : TechListView::Tile(rowAndX, type) {
        // The negative margins let neighbouring rows overlap by 10: a tile 200 high takes up only
        // 190.
        setMargin({.top = -5, .bottom = -5});
        setItemSize(0, 200);
    }
    int row() const override { return std::any_cast<std::pair<int, double>>(data()).first; }
    // The x that the tree offers is ignored for the one in the data. y becomes 0, so a height set
    // before this call would be lost.
    void setPosX(double) override { setPosition({std::any_cast<std::pair<int, double>>(data()).second, 0}); }
};

class BaseListViewTest : public test::SceneTest {
protected:
    BaseListViewTest() : scroll(dynamic_cast<ScrollView&>(scene().addChild(make<ScrollView>()))) {
        scroll.setSize(kView);
        scroll.setInnerSize(kView);
        scroll.setAnchor({});
        scroll.setPosition({});
        model = &scroll.inner().addChild(make<Node>());
        model->setSize({kView.width, kRowHeight});
    }

    template <class List>
    Ref<List> makeList() {
        Ref<List> list = uiToolKit::createMyUIListView<List>(scroll);
        list->addTeamplate("row", *model, scroll.inner());
        list->initalizeItemFactory(
            {{"row", [this](const std::any& data,
                            std::string_view type) { return std::make_unique<Row>(data, type, &fills); }},
             {"tile", [](const std::any& data, std::string_view type) {
                  return std::make_unique<Tile>(std::any_cast<std::pair<int, double>>(data), type);
              }}});
        list->addTeamplate("tile", *model, scroll.inner());
        return list;
    }

    // The numbers of the records that hold a widget, in the list's order. The cast throws for
    // anything but a Row, so this doesn't serve the tree.
    static std::vector<int> shown(const BaseListView& list) {
        std::vector<int> numbers;
        for (const auto& item : list.items())
            if (item->widget())
                numbers.push_back(dynamic_cast<const Row&>(*item).number());
        return numbers;
    }

    /// The clones made so far, free or not, which stand beside the model.
    size_t clones() const { return scroll.inner().children().size() - 1; }

    ScrollView& scroll;
    Node* model = nullptr;
    int fills = 0;
};

TEST_F(BaseListViewTest, GivesWidgetsOnlyToTheRecordsInView) {
    auto list = makeList<BaseListView>();
    for (int number = 0; number < 1000; ++number)
        list->addData(number, "row");
    list->computeData();
    // The default margin is 50 at either end, so row n lies from 50 + 100n to 150 + 100n below the
    // top.
    EXPECT_EQ(scroll.innerSize().height, 50 + 1000 * kRowHeight + 50);
    // The slot below the view's top edge by the margin, and the one that touches its bottom edge, are both in view.
    EXPECT_EQ(shown(*list), (std::vector{0, 1, 2}));
    EXPECT_EQ(list->items()[0]->widget()->worldBox().top(), kView.height - 50);

    scroll.scrollTo({0, 5000});
    advanceFrames();
    // The view covers 5000 to 5300: row 49 ends at 5050 and row 52 starts at 5250, so both are
    // partly in view.
    EXPECT_EQ(shown(*list), (std::vector{49, 50, 51, 52}));
    const auto roundTrip = [&] {
        scroll.scrollToBottom();
        advanceFrames();
        scroll.scrollToTop();
        advanceFrames();
    };
    // Going down, the earlier rows free their clones first: 3 clones become 4 in the middle and
    // stay 4 at the bottom. Going up, only 1 is free when rows 0 to 2 come in, so 2 more are made.
    roundTrip();
    // The rows at the top enter before those at the bottom, later in the list, give their widgets back.
    EXPECT_EQ(clones(), 3u + 3u);
    // Six clones now suffice in both directions. The fills still rise by 3 at each end, as a
    // reused clone has to be filled for its new row.
    roundTrip();
    EXPECT_EQ(clones(), 6u);
    // Records that stay in view are only moved; those that come into it are filled again.
    EXPECT_EQ(fills, 3 + 4 + 3 + 3 + 3 + 3);
    EXPECT_EQ(std::ranges::count_if(scroll.inner().children(), &Node::isVisible), 3);
}

TEST_F(BaseListViewTest, InsertsAndRemovesByPositionDataAndValue) {
    auto list = makeList<BaseListView>();
    list->setMargin(0, 0, 0, 0);
    for (int number : {1, 2, 3})
        list->addData(number, "row");
    // Positions count from 1, so 20 goes before the 2. Zero and negative positions append, and 2.4
    // counts as 2, which puts 60 before 20.
    list->addData(20, "row", 2);
    list->addData(40, "row", 0);
    list->addData(50, "row", -3);
    list->addData(60, "row", 2.4);
    EXPECT_EQ(list->addData(7, "no such type"), nullptr);
    list->computeData();
    std::vector<int> order;
    for (const auto& item : list->items())
        order.push_back(dynamic_cast<const Row&>(*item).number());
    EXPECT_EQ(order, (std::vector{1, 60, 20, 2, 3, 40, 50}));
    // Without margins the fourth row starts at 300, exactly on the view's bottom edge, and counts
    // as in view.
    EXPECT_EQ(shown(*list), (std::vector{1, 60, 20, 2}));

    list->delDataByValue(60, "row");
    // Value and type must both match, so the row 20 stays.
    list->delDataByValue(20, "tile");
    list->delDataByCounter(99);
    // Counted from 1 again: this takes the row 1 at the head, while 99 is past the end and removes
    // nothing.
    list->delDataByCounter(1);
    list->computeData();
    EXPECT_EQ(shown(*list), (std::vector{20, 2, 3, 40}));
    EXPECT_EQ(std::ranges::count_if(scroll.inner().children(), &Node::isVisible), 4);

    list->removeAll();
    list->computeData();
    // An empty list's content doesn't shrink below the view.
    EXPECT_EQ(scroll.innerSize().height, kView.height);
    EXPECT_EQ(std::ranges::count_if(scroll.inner().children(), &Node::isVisible), 0);
}

TEST_F(BaseListViewTest, KeepsTheFirstTemplateOnceItHasBeenCloned) {
    BaseWidgetFactory widgets;
    Node& first = scroll.inner().addChild(make<Node>());
    Node& second = scroll.inner().addChild(make<Node>());
    Node& third = scroll.inner().addChild(make<Node>());
    first.setTag(1), second.setTag(2), third.setTag(3);
    // Counted with the three templates already in place, so that only clones add to it.
    const size_t before = scroll.inner().children().size();
    widgets.addTeamplate("row", first, scroll.inner());
    // Nothing has been cloned from the first template yet, so the second replaces it.
    widgets.addTeamplate("row", second, scroll.inner());
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(widgets.create("row")->tag(), 2);
    widgets.addTeamplate("row", third, scroll.inner());
    // The first clone was never released, so this makes another; hence the 2 at the end.
    Node* clone = widgets.create("row");
    EXPECT_EQ(clone->tag(), 2);
    EXPECT_EQ(widgets.create("none"), nullptr);

    widgets.release(*clone);
    EXPECT_FALSE(widgets.isInUse(*clone));
    EXPECT_EQ(widgets.create("row"), clone);
    EXPECT_EQ(scroll.inner().children().size(), before + 2);
}

TEST_F(BaseListViewTest, TheTreeStandsInRowsFromTheTop) {
    auto tree = makeList<TechListView>();
    for (const auto& [row, x] : {std::pair{1, 96.0}, {1, 304.0}, {2, 200.0}, {3, 100.0}, {3, 300.0}})
        tree->addData(std::pair{row, x}, "tile");
    tree->computeData();
    // Five tiles in three rows: the row number and not the count of tiles sets the height, here 40
    // + 570 = 610.
    constexpr double kHeight = 40 + 3 * 190;
    EXPECT_EQ(scroll.innerSize().height, kHeight);
    const auto centreOf = [&](size_t index) { return tree->items()[index]->position(); };
    EXPECT_EQ(centreOf(0), Vec2(96, kHeight - 100));
    EXPECT_EQ(centreOf(1), Vec2(304, kHeight - 100));
    EXPECT_EQ(centreOf(2), Vec2(200, kHeight - 290));
    EXPECT_EQ(centreOf(4), Vec2(300, kHeight - 480));

    for (int row = 4; row <= 20; ++row)
        tree->addData(std::pair{row, 200.0}, "tile");
    tree->computeData();
    // Centres lie 100, 290 and 480 below the top, and the limit is 300 + 100 = 400. That leaves
    // the two tiles of row 1 and the one of row 2.
    EXPECT_EQ(scroll.innerSize().height, 40 + 20 * 190);
    // A tile counts as in view while its centre is no further than half its height outside.
    EXPECT_EQ(std::ranges::count_if(tree->items(), [](const auto& tile) { return tile->widget() != nullptr; }), 3);
}

} // namespace
} // namespace brim
