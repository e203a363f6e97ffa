/*
 * Keeps an ordered array of records, sets them out along the scroll direction and marks as visible
 * those that meet the view. Adding or removing a record only raises _computeArrayFlag; the next
 * computeData sizes the content, places every record and ends with update, which also runs on each
 * scroll. Constructors therefore have to be registered before records of their type are added, and
 * positions are current only after computeData.
 */
#include "app/ui/list/BaseListView.h"

#include <algorithm>
#include <cmath>

namespace brim {

BaseListView::BaseListView(ScrollView& listView, std::unique_ptr<BaseListFactory> factory,
                           std::unique_ptr<BaseWidgetFactory> widgets)
    : _listView(listView), _size(listView.size()), _innerSize(listView.innerSize()), _lvDirection(listView.direction()),
      _widgetFactory(std::move(widgets)), _factoryItemData(std::move(factory)), _innerContainer(listView.inner()) {
    listView.setOnScroll(bind([this] { update(); }));
}

BaseListView::~BaseListView() = default;

void BaseListView::setMargin(double top, double bottom, double left, double right) {
    _margin = {.left = left, .top = top, .right = right, .bottom = bottom};
}

void BaseListView::initalizeItemFactory(const std::map<std::string, BaseListFactory::Constructor>& params) {
    _factoryItemData->initalize(params);
}

void BaseListView::addTeamplate(std::string_view widgetType, Node& widgetTemplate, Node& parentLayer) {
    _widgetFactory->addTeamplate(widgetType, widgetTemplate, parentLayer);
}

BaseItemData* BaseListView::addData(const std::any& data, std::string_view dataType, double counter) {
    auto item = _factoryItemData->create(data, dataType);
    if (!item)
        return nullptr;
    // Whatever is not horizontal counts as vertical, the same split that computeData makes, so
    // record and layout agree.
    item->setDirction(_lvDirection == ScrollDirection::Horizontal ? ScrollDirection::Horizontal
                                                                  : ScrollDirection::Vertical);
    // Halves round away from zero, so 1.5 means position 2. In a list of three, position 2 inserts
    // before the old second record, while 0, -1 or 4 appends.
    const auto position = static_cast<long>(std::lround(counter));
    const auto at = position > 0 && static_cast<size_t>(position) <= _listItemArray.size()
                        ? _listItemArray.begin() + (position - 1)
                        : _listItemArray.end();
    // The array owns the record through a unique_ptr, so the returned pointer survives later
    // insertions and ends with the record's removal.
    BaseItemData* added = _listItemArray.insert(at, std::move(item))->get();
    _computeArrayFlag = true;
    return added;
}

void BaseListView::removeFirst(const std::function<bool(const BaseItemData&)>& matches) {
    const auto found = std::ranges::find_if(_listItemArray, [&](const auto& item) { return matches(*item); });
    if (found == _listItemArray.end())
        return;
    (*found)->release();
    // The record is destroyed here, which is why it is released first.
    _listItemArray.erase(found);
    _computeArrayFlag = true;
}

void BaseListView::delDataByValue(const std::any& value, std::string_view dataType) {
    removeFirst([&](const BaseItemData& item) { return item.renderType() == dataType && item.compareValue(value); });
}

void BaseListView::delDataByCounter(int counter) {
    if (counter < 1 || static_cast<size_t>(counter) > _listItemArray.size())
        return;
    const BaseItemData* target = _listItemArray[static_cast<size_t>(counter - 1)].get();
    // Matched by address, so another record with an equal value is never taken instead.
    removeFirst([target](const BaseItemData& item) { return &item == target; });
}

void BaseListView::removeAll() {
    for (const auto& item : _listItemArray)
        item->release();
    _listItemArray.clear();
    _computeArrayFlag = true;
}

void BaseListView::computeData() {
    if (!std::exchange(_computeArrayFlag, false))
        return;
    if (_lvDirection == ScrollDirection::Horizontal) {
        // Along x from the left margin, as the vertical pass goes down from the top.
        double total = _margin.left + _margin.right;
        for (const auto& item : _listItemArray)
            total += item->getItemSize().width;
        _listView.setInnerSize({std::max(total, _size.width), _innerSize.height});
        double cursor = _margin.left;
        for (const auto& item : _listItemArray) {
            // The record's own margin shifts only the record; the cursor moves on by getItemSize
            // alone.
            item->setPosition({cursor + item->getMargin().left, item->position().y});
            cursor += item->getItemSize().width;
        }
    } else {
        double total = _margin.top + _margin.bottom;
        for (const auto& item : _listItemArray)
            total += item->getItemSize().height;
        resizeContent(total);
        // Y grows upwards, so the pass starts at the top edge, read after resizeContent has set
        // it. With a height of 500, a top margin of 50 and records 100 high without margins, they
        // land at 450, 350 and so on.
        double cursor = _listView.innerSize().height - _margin.top;
        for (const auto& item : _listItemArray) {
            item->setPosition({item->position().x, cursor - item->getMargin().top});
            cursor -= item->getItemSize().height;
        }
    }
    update();
}

void BaseListView::resizeContent(double height) {
    // At least the view's height, so that a few records still start at its top.
    _listView.setInnerSize({_innerSize.width, std::max(height, _size.height)});
}

Vec2 BaseListView::scrollPosition() const {
    const Rect content = _innerContainer.boundingBox();
    return {content.x, content.y};
}

void BaseListView::update() {
    const Vec2 offset = scrollPosition();
    for (const auto& item : _listItemArray)
        item->setVisible(item->isInVisibleRect(offset, _size));
}

} // namespace brim
