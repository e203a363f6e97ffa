/*
 * Stacks cloned headers and items in a scroll view, and stacks them again when a section opens or
 * closes. Changes only mark the layout as due through `layoutLater`; the deferred call then picks
 * `layoutMoving` after a tap with a move time, or else `layoutNow`. Both take their places from
 * `placeFrom`, which writes them to the shared list of moves. A slide ends in `layoutNow`, which
 * sets the final inner height and hides the closed items.
 */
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
    // The handler keeps the section's number, not its address, because the vector may move its
    // elements when more sections are added.
    const size_t section = _slots.sections.size();
    _slots.sections.push_back({.header = &header, .isOpen = startsOpen});
    turnArrow(_slots.sections.back(), false);
    if (auto* widget = dynamic_cast<Widget*>(&header))
        widget->setOnClick(bind([this, section] {
            setOpen(section, !isOpen(section));
            // This can follow `setOpen`, as the layout asked for there has not run yet. `setOpen`
            // itself leaves the flag alone, so a section opened by code does not slide.
            _isMoveAsked = _moveTime > 0s;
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
    // A turn still running would go on changing the rotation after it is set here.
    arrow->stopAction(kTurnTag);
    if (isAnimated)
        arrow->runAction(act::rotateTo(kTurn, turn), kTurnTag);
    else
        arrow->setRotation(turn);
}

void Accordion::layoutLater() {
    if (std::exchange(_isWaiting, true))
        return;
    // A direct `layoutNow` may come before this call and clear the flag; then there is nothing
    // left to do.
    after(0s, bind([this] {
              if (!_isWaiting)
                  return;
              if (_isMoveAsked)
                  layoutMoving();
              else
                  layoutNow();
          }));
}

// With a top of 400, headers of 40, an open item of 60 and the default spacing, the first header
// is centred at 380, its item at 325 and the next header at 265.
void Accordion::placeFrom(double top) {
    // From the top down, each node's centre half its height below the cursor; a closed item, of no height, at the
    // cursor. The list keeps its room from one layout to the next.
    std::vector<Move>& places = _slots.moves;
    places.clear();
    double cursor = top - _spacing.top;
    for (const Section& section : _slots.sections) {
        cursor -= section.header->height();
        places.push_back({.node = section.header, .toY = cursor + section.header->height() / 2, .isHeader = true});
        cursor -= _spacing.afterHeader;
        for (Node* item : section.items) {
            if (!section.isOpen) {
                places.push_back({.node = item, .toY = cursor, .toScale = 0});
                continue;
            }
            cursor -= item->height();
            places.push_back({.node = item, .toY = cursor + item->height() / 2});
            cursor -= _spacing.afterItem;
        }
        cursor -= _spacing.afterSection;
    }
}

// This must add up the same steps as `placeFrom`, or the stack would not fit the inner size. A
// closed section still counts its header and the gap under it.
double Accordion::contentHeight() const {
    double height = _spacing.top;
    for (const Section& section : _slots.sections) {
        height += section.header->height() + _spacing.afterHeader + _spacing.afterSection;
        if (section.isOpen)
            for (const Node* item : section.items)
                height += item->height() + _spacing.afterItem;
    }
    return height;
}

// A slide can leave items at any scale down to 0, and they would stay squashed when next shown.
void Accordion::stopMoving() {
    stopAction(kMoveTag);
    for (const Section& section : _slots.sections)
        for (Node* item : section.items)
            item->setScaleY(1);
}

void Accordion::layoutNow() {
    _isWaiting = false;
    _isMoveAsked = false;
    stopMoving();
    ++_layouts;
    ScrollView& view = scroll();
    // Sections filled since they were added have their heights.
    doLayout(view.inner());
    const double width = view.width();
    // Heights count from the bottom, so content shorter than the view gets the view's full height,
    // which keeps the first header at the top.
    const double height = std::max(contentHeight(), view.height());
    view.setInnerSize({width, height});
    for (const Section& section : _slots.sections)
        for (Node* item : section.items)
            item->setVisible(section.isOpen);
    placeFrom(height);
    for (const Move& place : _slots.moves)
        place.node->setPosition({width / 2, place.toY});
}

void Accordion::layoutMoving() {
    _isWaiting = false;
    _isMoveAsked = false;
    // Scales are not reset here as in `layoutNow`: a tap during a slide starts the new one from
    // where the nodes are. The old slide has to stop before `placeFrom` refills the list that it
    // reads.
    stopAction(kMoveTag);
    ++_layouts;
    ScrollView& view = scroll();
    doLayout(view.inner());
    // The inner height stays while the headers move; the layout at the end gives it the new one.
    const double width = view.width();
    placeFrom(view.innerSize().height);
    double headerShift = 0;
    for (Move& move : _slots.moves) {
        Node& node = *move.node;
        if (move.isHeader) {
            move.fromY = node.position().y;
            headerShift = move.fromY - move.toY;
            continue;
        }
        if (node.isVisible()) {
            move.fromY = node.position().y;
            move.fromScale = node.scaleY();
        } else {
            // An item that opens grows out of its header's foot, wherever the header is when it starts.
            move.fromScale = 0;
            // The start is the item's final top edge, moved by as much as its header still has to
            // go. For an item of 60 bound for 325 under a resting header that is 355; halfway it
            // is 30 high and centred at 340, so its top stays at 355.
            move.fromY = (move.toScale > 0 ? move.toY + node.height() / 2 : move.toY) + headerShift;
            node.setVisible(move.toScale > 0);
        }
    }
    const auto step = [this, width](double progress) {
        for (const Move& move : _slots.moves) {
            move.node->setPosition({width / 2, move.fromY + (move.toY - move.fromY) * progress});
            move.node->setScaleY(move.fromScale + (move.toScale - move.fromScale) * progress);
        }
    };
    // Places the nodes at once, so that an item just made visible is not seen at its old place and
    // scale.
    step(0);
    runAction(act::sequence(act::tween(_moveTime, bind(step)), act::call(bind([this] { layoutNow(); }))), kMoveTag);
}

REGISTER_COMPONENT(Accordion);

} // namespace brim
