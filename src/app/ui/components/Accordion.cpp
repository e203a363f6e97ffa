#include "app/ui/components/Accordion.h"

#include "platform/action/actions.h"
#include "platform/layout/Placement.h"

namespace brim {
namespace {

constexpr Seconds kTurn = 0.1s;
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
    Node& added = inner.addChild(std::move(copy));
    // The copy is this code's to place: a change inside it arranges the copy alone, and leaves the inner size and the
    // stacking to the accordion.
    if (auto* placement = added.behaviour<Placement>())
        placement->arrangeIn(model.size());
    return added;
}

Node& Accordion::addSection(std::string_view headerTemplate, bool startsOpen) {
    Node& header = copyOf(headerTemplate);
    const size_t section = _slots.sections.size();
    _slots.sections.push_back({.header = &header, .isOpen = startsOpen});
    turnArrow(_slots.sections.back(), false);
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
    turnArrow(changed, true);
    layoutLater();
}

void Accordion::setArrowTurns(double open, double closed) {
    _openArrow = open;
    _closedArrow = closed;
    for (const Section& section : _slots.sections)
        turnArrow(section, false);
}

void Accordion::turnArrow(const Section& section, bool isAnimated) {
    Node* arrow = section.header->find("Image_arrow");
    if (!arrow)
        return;
    const double turn = (section.isOpen ? _openArrow : _closedArrow) * (arrow->isFlippedX() ? -1 : 1);
    arrow->stopAction(kTurnTag);
    if (isAnimated)
        arrow->runAction(act::rotateTo(kTurn, turn), kTurnTag);
    else
        arrow->setRotation(turn);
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
    // Sections filled since they were added have their heights.
    doLayout(view.inner());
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
