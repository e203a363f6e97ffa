/*
 * Measures plain widgets on an empty offscreen scene, without the client: draw calls and
 * allocations for a page of images and labels, then allocations and row nodes for a long scrolling
 * list. Both count allocations over work that includes whole frames, after the same widgets have
 * been through a first uncounted run.
 */
#include <cmath>

#include "app/ui/list/BaseScrollView.h"
#include "platform/layout/Layouts.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "tools/bench/Figures.h"

namespace brim::bench {
namespace {

constexpr Seconds kFrame{1.0 / 60};

Scene& showEmptyScene() {
    director().replaceScene(make<Scene>());
    director().update(kFrame);
    return *director().runningScene();
}

// Draws as well as updates, so work put off until drawing falls within the counted frame.
void runFrame() {
    director().update(kFrame);
    director().draw();
}

} // namespace

FIGURES(text) {
    const Director owner({.isOffscreen = true});
    Scene& scene = showEmptyScene();
    constexpr std::array kPictures{"button_primary.png", "icon_crystal.png", "row.png", "glyph_mail.png"};
    constexpr std::array kWords{"Fleet", "Флот", "舰队", "함대", "أسطول", "กองเรือ", "1,280"};
    std::vector<Text*> labels;
    for (size_t i = 0; i < 100; ++i) {
        // Five columns of cells 128 by 56: item 7 stands at 320, 84. The images are 120 by 52, so
        // neighbours do not overlap.
        const Vec2 place(64 + i % 5 * 128, 28 + i / 5 * 56);
        Image& image = scene.add<Image>(kPictures[i % kPictures.size()]);
        image.setSize({120, 52});
        image.setPosition(place);
        // The remainders give twelve styles: item 5 has the system font, size 20 and an outline of
        // 2.
        const TextStyle style{.font = i % 2 == 0 ? FontKind::Game : FontKind::System,
                              .size = 16.0 + static_cast<double>(i % 4 * 4),
                              .outline = {.width = static_cast<double>(i % 3)}};
        labels.push_back(&scene.add<Text>(kWords[i % kWords.size()], style));
        labels.back()->setPosition(place);
    }
    runFrame();
    atMost("a page of 200 mixed images and labels", director().stats().drawCalls, 6, "calls");

    const Work sameTexts = [&] {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->setString(kWords[i % kWords.size()]);
        runFrame();
    };
    atMost("allocations when its labels are given the texts that they have", countAllocations(sameTexts), 0);
}

/// A row of a long ranking.
class RankCell final : public CellData<int> {
public:
    using CellData::CellData;
    // Six digits fit the small buffer that common standard libraries keep inside a string, so this
    // adds no heap allocation to the scroll.
    void refresh(WidgetsOf row) override { row.text("Text_rank").setString(std::to_string(_data)); }
};

FIGURES(lists) {
    constexpr std::string_view kLayout = R"(
        <BaseScrollView size="640 800" gap="8">
          <Row style="row">
            <Image frame="icon_crystal.png" size="56"/>
            <Text name="Text_rank" width="fill"/>
            <Button style="primary small" text="=Go"/>
          </Row>
        </BaseScrollView>)";
    const Director owner({.isOffscreen = true});
    Layouts layouts;
    // Casting to a reference throws if the layout's root is not a BaseScrollView.
    auto& list = dynamic_cast<BaseScrollView&>(showEmptyScene().addChild(layouts.build(kLayout, screenSize())));
    list.clear();
    for (int rank = 100'000; rank < 110'000; ++rank)
        list.addData<RankCell>({}, rank);
    list.refresh();

    // One pass moves 200 times 437, or 87,400 points. The rows take at least 720,000, so several
    // passes fit before the end of the list.
    const Work scroll = [&] {
        for (int frame = 0; frame < 200; ++frame) {
            list.scrollTo(list.offset() + Vec2(0, 437));
            runFrame();
        }
    };
    // The first pass lets the list make its row nodes, so that the counted pass shows a list
    // already warm.
    scroll();
    atMost("allocations while a list of 10,000 rows scrolls", countAllocations(scroll), 0);
    // A list keeps widgets for the rows that fill its view and two more, those that only touch its edges as it
    // scrolls (`docs/lists.md`): 800 points of rows of 72, a row's least height, are 11 and two.
    const double rowsInView = std::floor(list.height() / list.itemBox(0).height);
    atMost("its row nodes, against the rows that fill the view and two more", list.rowNodeCount(), rowsInView + 2);
}

} // namespace brim::bench
