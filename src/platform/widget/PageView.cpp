/*
 * Gives each page a slot as wide as the view and picks the page to glide to when a drag ends. The
 * current page is kept as an index from which offsets are worked out, so a layout pass can put the
 * view back on it.
 */
#include "platform/widget/PageView.h"

#include "platform/text/Fonts.h"

namespace brim {
namespace {

constexpr Seconds kTurnTime = 300ms;
constexpr double kFlickSpeed = 500;

} // namespace

bool PageView::runsFromRight() const {
    return fonts().readsRightToLeft();
}

Vec2 PageView::offsetOf(size_t page) const {
    // Read from the right, page 0 of 4 lies in slot 3 and page 3 in slot 0. The minimum keeps the
    // subtraction from wrapping.
    const size_t slot = runsFromRight() ? lastPage() - std::min(page, lastPage()) : page;
    return {static_cast<double>(slot) * width(), 0};
}

void PageView::relayout() {
    for (size_t index = 0; index < pageCount(); ++index) {
        Node& page = *findItem(index);
        const Vec2 halfPage = page.boundingBox().size().center();
        placeItem(page, offsetOf(index) + size().center() + Vec2(-halfPage.x, halfPage.y));
    }
    setInnerSize({static_cast<double>(pageCount()) * width(), 0});
    _page = std::min(_page, lastPage());
    if (!isMoving())
        scrollTo(offsetOf(_page));
}

void PageView::setCurrentPage(size_t index) {
    _page = std::min(index, lastPage());
    scrollTo(offsetOf(_page));
}

void PageView::turnToPage(size_t index) {
    const size_t before = std::exchange(_page, std::min(index, lastPage()));
    scrollTo(offsetOf(_page), kTurnTime);
    if (_page != before)
        _slots.onTurn(_page);
}

void PageView::onReleased(Vec2 velocity) {
    const double pulled = offset().x - offsetOf(_page).x;
    const bool isFlick = std::abs(velocity.x) > kFlickSpeed;
    // A flick against the pull goes back to the current page, however far the drag went.
    const bool turns = isFlick ? velocity.x * pulled > 0 : std::abs(pulled) >= _threshold.value_or(width() / 4);
    // Pulled towards the right end, the view shows the page that lies there.
    const bool onwards = (pulled > 0) != runsFromRight();
    // Page 0 has nothing before it, and an unsigned index would wrap. Past the last page,
    // `turnToPage` does the clamping.
    if (!turns || (!onwards && _page == 0))
        turnToPage(_page);
    else
        turnToPage(onwards ? _page + 1 : _page - 1);
}

} // namespace brim
