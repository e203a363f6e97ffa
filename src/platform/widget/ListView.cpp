/*
 * Lines up items in a row or a column inside a scrolled node. Adding, removing or respacing them
 * ends in one full layout pass, which measures the visible items, places them all, and then hands
 * the content's size to the scroll view. Nothing about the positions is cached, so the pass can be
 * repeated at will.
 */
#include "platform/widget/ListView.h"

#include "platform/text/Fonts.h"

namespace brim {

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction);
    relayout();
}

void ListView::setGap(double gap) {
    _gap = gap;
    relayout();
}

void ListView::setPadding(Insets padding) {
    _padding = padding;
    relayout();
}

std::optional<size_t> ListView::indexOf(const Node& item) const {
    const auto all = inner().childSpan();
    const auto found = std::ranges::find(all, &item, &Ref<Node>::get);
    return found == all.end() ? std::nullopt : std::optional<size_t>(found - all.begin());
}

/// The items' order is their drawing order, which their z keeps.
void ListView::insert(Ref<Node> item, size_t index) {
    const std::vector<Node*> others = items();
    index = std::min(index, others.size());
    const int z = index > 0 ? others[index - 1]->z() + 1 : 0;
    // Renumbers the followers so that none ties with the new item: put at index 1 among z 0, 1 and
    // 2, it takes 1 and the last two become 2 and 3.
    for (size_t i = index; i < others.size(); ++i)
        others[i]->setZ(z + 1 + static_cast<int>(i - index));
    inner().addChild(std::move(item), z);
    relayout();
}

void ListView::removeItem(size_t index) {
    if (Node* item = findItem(index))
        item->removeFromParent();
    relayout();
}

void ListView::removeAllItems() {
    inner().removeAllChildren();
    relayout();
}

void ListView::setItemModel(Node& model) {
    // The reference is taken before the node leaves its parent, which may hold the last other one.
    _model = refOf(model);
    model.removeFromParent();
    relayout();
}

Node& ListView::insertModelItem(size_t index) {
    if (!_model)
        fail("the list " + name() + " has no item model");
    Ref<Node> item = _model->clone();
    // A model may be hidden itself, and a hidden clone would take no room.
    item->setVisible(true);
    return insertItem(std::move(item), index);
}

void ListView::placeItem(Node& item, Vec2 topLeft) {
    // Moves the item by the gap between its present corner and the wanted one, so its anchor does
    // not matter.
    const Rect box = item.boundingBox();
    item.setPosition(item.position() + topLeft - Vec2(box.x, box.top()));
}

void ListView::relayout() {
    const bool isLevel = direction() == ScrollDirection::Horizontal;
    const auto lengthOf = [isLevel](const Rect& box) { return isLevel ? box.width : box.height; };
    double length = 0;
    for (const Ref<Node>& item : inner().childSpan())
        if (item->isVisible())
            length += lengthOf(item->boundingBox()) + _gap;
    // Takes off the gap after the last item: heights 40 and 60 with a gap of 10 sum to 120 and
    // give 110. An empty list stays at 0.
    length = std::max(0.0, length - _gap);
    const Size padding(_padding.left + _padding.right, _padding.top + _padding.bottom);
    const Size content = isLevel ? Size(length + padding.width, 0) : Size(0, length + padding.height);

    // Where lines read from the right, a sideways list runs from its right end, and keeps its distance from it.
    const bool fromRight = isLevel && fonts().readsRightToLeft();
    // Read before the content's size changes, as both values depend on it.
    const double fromRightEnd = maxOffset().x - offset().x;
    const double rightEnd = std::max(content.width, width()) - _padding.right;
    // y grows upwards, so the top is at the full height. Content shorter than the view still
    // starts at the view's top.
    const Vec2 corner(_padding.left, std::max(content.height, height()) - _padding.top);
    double along = 0;
    for (const Ref<Node>& item : inner().childSpan()) {
        const Rect box = item->boundingBox();
        const Size spare(width() - padding.width - box.width, height() - padding.height - box.height);
        const Vec2 topLeft = !isLevel    ? corner + Vec2(spare.width / 2, -along)
                             : fromRight ? Vec2(rightEnd - along - box.width, corner.y - spare.height / 2)
                                         : corner + Vec2(along, -spare.height / 2);
        placeItem(*item, topLeft);
        // A hidden item is placed too, but the next one starts at the same point.
        if (item->isVisible())
            along += lengthOf(box) + _gap;
    }
    setInnerSize(content);
    // Skipped if nothing has shifted, because this call would end a coast or a glide.
    if (fromRight && offset().x != maxOffset().x - fromRightEnd)
        scrollTo({maxOffset().x - fromRightEnd, offset().y});
}

void ListView::scrollToItem(size_t index, Seconds duration) {
    if (const Node* item = findItem(index)) {
        const Rect box = item->boundingBox();
        // From the right, the item's right edge and the padding after it meet the view's right
        // edge: an edge at 500, padding 10 and a width of 300 give 210.
        const double x = direction() == ScrollDirection::Horizontal && fonts().readsRightToLeft()
                             ? box.right() + _padding.right - width()
                             : box.x - _padding.left;
        scrollTo({x, inner().height() - box.top() - _padding.top}, duration);
    }
}

} // namespace brim
