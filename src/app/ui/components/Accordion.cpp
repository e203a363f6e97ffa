#include "app/ui/components/Accordion.h"

#include "platform/action/actions.h"

namespace brim {
namespace {

constexpr Seconds kTurn = 0.1s;
constexpr double kOpenArrow = 0;
constexpr double kClosedArrow = 90;
constexpr int kTurnTag = 7301;

} // namespace

void Accordion::wire() {
    // The templates stay, hidden, to be cloned.
    for (const Ref<Node>& child : scroll().inner().childSpan())
        child->setVisible(false);
}

Node& Accordion::copyOf(std::string_view name) {
    Node& inner = scroll().inner();
    const Node& model = inner.get(name);
    Ref<Node> copy = model.clone();
    copy->setVisible(true);
    return inner.addChild(std::move(copy));
}

Node& Accordion::addSection(std::string_view headerTemplate) {
    Node& header = copyOf(headerTemplate);
    const size_t section = _slots.sections.size();
    _slots.sections.push_back({.header = &header});
    if (auto* widget = dynamic_cast<Widget*>(&header))
        widget->setOnClick(bind([this, section] {
            setOpen(section, !isOpen(section));
            _slots.onToggle(section);
        }));
    layoutLater();
    return header;
}

Node& Accordion::addItem(size_t section, std::string_view itemTemplate) {
    Node& item = copyOf(itemTemplate);
    _slots.sections.at(section).items.push_back(&item);
    layoutLater();
    return item;
}

void Accordion::setOpen(size_t section, bool isOpen) {
    Section& changed = _slots.sections.at(section);
    changed.isOpen = isOpen;
    if (Node* arrow = changed.header->find("Image_arrow")) {
        arrow->stopAction(kTurnTag);
        arrow->runAction(act::rotateTo(kTurn, isOpen ? kOpenArrow : kClosedArrow), kTurnTag);
    }
    layoutLater();
}

void Accordion::layoutLater() {
    if (std::exchange(_isWaiting, true))
        return;
    after(0s, bind([this] {
              if (_isWaiting)
                  layoutNow();
          }));
}

void Accordion::layoutNow() {
    _isWaiting = false;
    ++_layouts;
    ScrollView& view = scroll();
    double height = 0;
    for (const Section& section : _slots.sections) {
        height += section.header->height() + kHeaderGap;
        if (section.isOpen)
            for (const Node* item : section.items)
                height += item->height() + kItemGap;
    }
    const double width = view.width();
    height = std::max(height, view.height());
    view.setInnerSize({width, height});

    // From the top down, each node's centre half its height below the cursor.
    double cursor = height;
    for (const Section& section : _slots.sections) {
        cursor -= section.header->height();
        section.header->setPosition({width / 2, cursor + section.header->height() / 2});
        cursor -= kHeaderGap;
        for (Node* item : section.items) {
            item->setVisible(section.isOpen);
            if (!section.isOpen)
                continue;
            cursor -= item->height();
            item->setPosition({width / 2, cursor + item->height() / 2});
            cursor -= kItemGap;
        }
    }
}

REGISTER_COMPONENT(Accordion);

} // namespace brim
