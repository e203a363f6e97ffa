/*
 * Sizes and places a node's children by their box rules: freely, in a row, in a column or in a
 * grid. An Arranger is a short-lived view of one Placement; it measures content from the children
 * up, keeps the results in the Placement, then gives each child a box, and a child whose size is
 * new or whose content is stale arranges its own children in turn. Placement decides when that
 * happens: a change clears the measurements upwards as far as they can matter and queues the
 * placement where that ends. Heights grow upwards, so lines are laid from the room's top down.
 */
#include "platform/layout/Placement.h"

#include "platform/layout/Layouts.h"
#include "platform/text/Fonts.h"

namespace brim {
namespace {

using Kind = Length::Kind;

double horizontal(const Insets& insets) {
    return insets.left + insets.right;
}

double vertical(const Insets& insets) {
    return insets.top + insets.bottom;
}

// A box smaller than its insets ends up with size 0, never a negative one: 10 wide with 8 on each
// side gives max(0, -6) = 0.
Rect inset(const Rect& box, const Insets& by) {
    return {box.x + by.left, box.y + by.bottom, std::max(0.0, box.width - horizontal(by)),
            std::max(0.0, box.height - vertical(by))};
}

/// The same insets with their sides changed, for a language that reads from the right.
Insets turned(const Insets& insets) {
    return {.left = insets.right, .top = insets.top, .right = insets.left, .bottom = insets.bottom};
}

// Whatever is neither Center nor End, Stretch included, counts as the start.
double fractionOf(Align align) {
    return align == Align::Center ? 0.5 : align == Align::End ? 1 : 0;
}

} // namespace

/// One node's view of its children. Widths are settled first, and heights follow from them. It allocates nothing.
class Arranger {
public:
    // The placement must be attached to a node. Rules are held by reference, so what `arrangeNow`
    // changes in them after making the arranger still takes effect.
    explicit Arranger(Placement& placement)
        : _placement(placement), _node(*placement.node()), _rules(placement._rules), _kind(placement._kind) {}

    /// The width that the node takes when nothing stretches it.
    double width(double room) {
        if (_rules.width.kind == Kind::Points)
            return _rules.width.value;
        // A fraction of an unbounded room means nothing, so such a width is measured by its
        // content instead.
        if (_rules.width.kind == Kind::Fraction && std::isfinite(room))
            return room * _rules.width.value;
        // Content is measured without regard to the room, so one value serves every room until
        // `invalidate` drops it.
        if (!_placement._contentWidth)
            _placement._contentWidth = contentWidth();
        // The least width wins over the room: content 300 in a room of 200 with a least of 250
        // gives 250.
        return std::max(_rules.least.width, std::min(*_placement._contentWidth, room));
    }

    double height(double width, double room) {
        if (_rules.height.kind == Kind::Points)
            return _rules.height.value;
        if (_rules.height.kind == Kind::Fraction && std::isfinite(room))
            return room * _rules.height.value;
        // Unlike the width, content height isn't cut to the room, only to `mostHeight`; tall
        // content may stand out of its parent.
        return std::max(_rules.least.height, std::min(contentHeight(width), _rules.mostHeight.value_or(kUnbounded)));
    }

    Size sizeIn(Size room) {
        const double wide = _rules.width.kind == Kind::Fill ? room.width : width(room.width);
        return {wide, _rules.height.kind == Kind::Fill ? room.height : height(wide, room.height)};
    }

    void resize(Size size) {
        // The first call always counts as a new size, since nothing has been given yet.
        const bool isNewSize = std::exchange(_placement._givenSize, size) != size;
        const bool isLeftAlone =
            _kind.followsFrame && _rules.width.kind == Kind::Content && _rules.height.kind == Kind::Content;
        if (isNewSize && !isLeftAlone) {
            // Makes `onChange` ignore the change that `setSize` causes, which would otherwise
            // queue another arrangement.
            _placement._isResizing = true;
            _node.setSize(size);
            _placement._isResizing = false;
        }
        // With the same size and nothing stale, the whole subtree is skipped.
        if (isNewSize || _placement._isStale)
            arrangeChildren();
    }

    void arrangeChildren() {
        // Cleared before the work, so an `invalidate` that arrives during it isn't lost.
        _placement._isStale = false;
        Size size = _node.size();
        if (_kind.inside) {
            // The inner node grows along the flow but is never smaller than the frame: a column
            // with 500 of content in a frame of 300 by 200 gets 300 by 500.
            size = _rules.flow == Flow::Row ? Size(std::max(size.width, contentWidth()), size.height)
                                            : Size(size.width, std::max(size.height, contentHeight(size.width)));
            _kind.inside(_node, size);
        }
        // Padding keeps to the sides where lines start and end, as the children do, unless they keep their order.
        const Rect room = inset({{}, size}, runsFromRight() ? turned(_rules.padding) : _rules.padding);
        if (_rules.flow == Flow::Row)
            arrangeRow(room);
        else if (_rules.flow == Flow::Column)
            arrangeColumn(room);
        else if (_rules.flow == Flow::Grid)
            walkGrid(room, true);
        // Children outside the flow come in a second step. In a flow they keep to the full size,
        // padding included; in a free node they keep to the padded room.
        forEachChild([&](Arranger child) {
            if (!isInFlow(child))
                child.keepTo(_rules.flow == Flow::Free ? room : Rect({}, size));
        });
    }

private:
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    void forEachChild(auto visit) {
        // Passes over children without a Placement and those that keep a room of their own.
        for (const Ref<Node>& child : (_kind.inside ? _kind.inside(_node, std::nullopt) : _node).childSpan())
            if (auto* placement = child->behaviour<Placement>(); placement && placement->obeys(_placement))
                visit(Arranger(*placement));
    }

    bool isInFlow(const Arranger& child) const {
        return _rules.flow != Flow::Free && !child._rules.at && !child._rules.position;
    }

    /// The children that take up room.
    void forEachInFlow(auto visit) {
        // A free node measures hidden children too, while a flow closes up over them. A child at a
        // `position` never adds to the size.
        forEachChild([&](Arranger child) {
            if (_rules.flow == Flow::Free ? !child._rules.position : isInFlow(child) && child._node.isVisible())
                visit(child);
        });
    }

    double outerWidth(double room) { return width(room - horizontal(_rules.margin)) + horizontal(_rules.margin); }
    double outerHeight(double outerWidth, double room) {
        return height(outerWidth - horizontal(_rules.margin), room) + vertical(_rules.margin);
    }

    bool stretches(const Arranger& child, const Length& across) const {
        // What keeps its shape is centred by default, so that a stretching parent doesn't distort
        // it; its own `alignSelf` can still ask for stretching.
        const auto align = child._rules.alignSelf.value_or(child._kind.keepsShape ? Align::Center : _rules.align);
        return across.kind == Kind::Fill || (across.kind == Kind::Content && align == Align::Stretch);
    }

    // A child that can't stretch, having a width in points for instance, is centred in a parent
    // that stretches.
    double alignment(const Arranger& child) const {
        return fractionOf(
            child._rules.alignSelf.value_or(_rules.align == Align::Stretch ? Align::Center : _rules.align));
    }

    /// A child's outer width in a column, a cell or a free node.
    double widthAcross(Arranger& child, double room) const {
        // In a free node, alignment stretches nothing; only Fill takes the full width.
        const bool isFull =
            _rules.flow == Flow::Free ? child._rules.width.kind == Kind::Fill : stretches(child, child._rules.width);
        return isFull ? room : child.outerWidth(room);
    }

    double contentWidth() {
        // Starting one gap below zero leaves gaps only between children: widths 50 and 30 with a
        // gap of 10 give -10 + 60 + 40 = 90. Without children the sum stays negative and is raised
        // to 0 below.
        double sum = -_rules.gap.x, widest = 0;
        forEachInFlow([&](Arranger child) {
            sum += child.outerWidth(kUnbounded) + _rules.gap.x;
            widest = std::max(widest, child.outerWidth(kUnbounded));
        });
        const Size own = _kind.measure ? _kind.measure(_node, std::nullopt) : Size();
        // A set height scales the width along: a shape of 200 by 100 with its height set to 50 is
        // 100 wide.
        if (_kind.keepsShape && own.height > 0)
            return _rules.height.kind == Kind::Points ? own.width * _rules.height.value / own.height : own.width;
        // In a grid each column is as wide as the widest child: 40 wide with a gap of 10 in 3
        // columns makes 50 * 3 - 10 = 140.
        const double children = _rules.flow == Flow::Row    ? sum
                                : _rules.flow == Flow::Grid ? (widest + _rules.gap.x) * _rules.columns - _rules.gap.x
                                                            : widest;
        return std::max(own.width, std::max(children, 0.0) + horizontal(_rules.padding));
    }

    double contentHeight(double width) {
        auto& known = _placement._contentHeight;
        // Height depends on width, as with text that wraps, so the kept value holds for one width
        // only and another width replaces it.
        if (!known || known->width != width) {
            const double own = _kind.measure ? _kind.measure(_node, width).height : 0;
            const double children = childrenHeight(width - horizontal(_rules.padding)) + vertical(_rules.padding);
            known = Size(width, _kind.keepsShape && own > 0 ? own : std::max(own, children));
        }
        return known->height;
    }

    double childrenHeight(double room) {
        // The same walk measures and places a grid, so both agree on where lines break.
        if (_rules.flow == Flow::Grid)
            return walkGrid({0, 0, room, 0}, false);
        // A row needs its shares before its heights, because a squeezed text gets narrower and so
        // may need more lines.
        const Share share = _rules.flow == Flow::Row ? shareOfRow(room) : Share();
        double sum = -_rules.gap.y, tallest = 0;
        forEachInFlow([&](Arranger child) {
            const double wide = _rules.flow == Flow::Row ? widthInRow(child, room, share) : widthAcross(child, room);
            sum += child.outerHeight(wide, kUnbounded) + _rules.gap.y;
            tallest = std::max(tallest, child.outerHeight(wide, kUnbounded));
        });
        return _rules.flow == Flow::Column ? std::max(sum, 0.0) : tallest;
    }

    /// How the room along a flow is dealt out.
    struct Share {
        double perWeight = 0;
        double before = 0;
        double gap = 0;
        /// By how much the children exceed the room, and the factor by which the texts of a row then give way.
        double excess = 0;
        double squeeze = 1;
    };

    Share share(double room, double gap, Length BoxRules::*along, auto fixedExtent) {
        // One extra gap is added because each child takes off its own: room 100, gap 10 and two
        // children of 30 leave 110 - 40 - 40 = 30.
        double left = room + gap, weights = 0;
        int count = 0;
        forEachInFlow([&](Arranger child) {
            const Length& length = child._rules.*along;
            weights += length.kind == Kind::Fill ? length.value : 0;
            left -= (length.kind == Kind::Fill ? 0 : fixedExtent(child)) + gap;
            ++count;
        });
        if (left < 0)
            return {.gap = gap, .excess = -left};
        // Fill children split what is left by weight: 30 between weights 1 and 2 gives 10 and 20.
        // Nothing then remains to justify.
        if (weights > 0)
            return {.perWeight = left / weights, .gap = gap};
        // All that is left goes between the children. For a lone child the divisor is kept at 1,
        // and it stays at the start.
        if (_rules.justify == Justify::Between)
            return {.gap = gap + left / std::max(count - 1, 1)};
        // The cast needs the values of Justify other than Between to match their counterparts in
        // Align.
        return {.before = left * fractionOf(static_cast<Align>(_rules.justify)), .gap = gap};
    }

    Share shareOfRow(double room) {
        Share dealt =
            share(room, _rules.gap.x, &BoxRules::width, [room](Arranger& child) { return child.outerWidth(room); });
        double yielding = 0;
        if (dealt.excess > 0)
            forEachInFlow([&](Arranger child) { yielding += child.givesWay() ? child.outerWidth(room) : 0; });
        // Only children that give way shrink: an excess of 20 over 80 of yielding width gives a
        // factor of 0.75. When they can't absorb the excess, the factor stays 1 and the row
        // overflows. The test also keeps the divisor above zero.
        if (yielding > dealt.excess)
            dealt.squeeze = 1 - dealt.excess / yielding;
        return dealt;
    }

    bool givesWay() const { return _rules.width.kind == Kind::Content && _rules.least.width == 0 && !_kind.keepsShape; }

    static double widthInRow(Arranger& child, double room, const Share& share) {
        const Length& length = child._rules.width;
        return length.kind == Kind::Fill ? share.perWeight * length.value
                                         : child.outerWidth(room) * (child.givesWay() ? share.squeeze : 1);
    }

    /// Where the language reads from the right, so do rows, so that an icon still comes before its text; what is
    /// centred stays centred, and a row kept to its end keeps to the side where lines end, turned round as a whole.
    void arrangeRow(const Rect& room) {
        const Share share = shareOfRow(room.width);
        const bool fromRight = runsFromRight();
        double x = room.x + share.before;
        forEachInFlow([&](Arranger child) {
            const double wide = widthInRow(child, room.width, share);
            const double tall =
                stretches(child, child._rules.height) ? room.height : child.outerHeight(wide, room.height);
            // Mirrors the place within the room: from 0 to 100, a child 30 wide at x 10 goes to
            // 100 - 10 - 30 = 60, again 10 from its side.
            const double left = fromRight ? room.x + room.right() - x - wide : x;
            // The alignment counts down from the top: in a room 100 high, a centred child of 40
            // gets y = 100 - 40 - 30 = 30.
            child.occupy({left, room.top() - tall - (room.height - tall) * alignment(child), wide, tall}, fromRight);
            x += wide + share.gap;
        });
    }

    void arrangeColumn(const Rect& room) {
        const auto ownHeight = [&](Arranger& child) {
            return child.outerHeight(widthAcross(child, room.width), room.height);
        };
        const Share dealt = share(room.height, _rules.gap.y, &BoxRules::height, ownHeight);
        // What keeps to a side keeps to the side where lines start or end.
        const bool fromRight = runsFromRight();
        // Children hang down from the top. A column has no squeeze, so any excess runs out below
        // the room.
        double y = room.top() - dealt.before;
        forEachInFlow([&](Arranger child) {
            const Length& length = child._rules.height;
            const double wide = widthAcross(child, room.width);
            const double tall = length.kind == Kind::Fill ? dealt.perWeight * length.value : ownHeight(child);
            const double x = room.x + (room.width - wide) * alignment(child);
            child.occupy({fromRight ? room.x + room.right() - x - wide : x, y - tall, wide, tall}, fromRight);
            y -= tall + dealt.gap;
        });
    }

    /// Where the language reads from the right, so does a flow, unless it keeps its order.
    bool runsFromRight() const { return !_rules.keepsOrder && fonts().readsRightToLeft(); }

    /// Cells are equally wide, and a line is as tall as its tallest; lines fill from the side where lines start.
    /// Answers the height of all.
    double walkGrid(const Rect& room, bool places) {
        const bool fromRight = places && runsFromRight();
        // Three columns in a room of 320 with a gap of 10 get (320 + 10) / 3 - 10 = 100 each.
        const double cell = (room.width + _rules.gap.x) / _rules.columns - _rules.gap.x;
        double lineTop = 0, bottom = 0;
        int column = 0;
        forEachInFlow([&](Arranger child) {
            // Breaks the line only when another child comes, so a full last line adds no gap
            // beneath it. `bottom` is the lowest edge so far, which starts the new line below the
            // tallest child.
            if (column == _rules.columns) {
                column = 0;
                lineTop = bottom + _rules.gap.y;
            }
            const double wide = widthAcross(child, cell), tall = child.outerHeight(wide, kUnbounded);
            const double x = room.x + column++ * (cell + _rules.gap.x) + (cell - wide) * alignment(child);
            if (places)
                child.occupy(
                    {fromRight ? room.x + room.right() - x - wide : x, room.top() - lineTop - tall, wide, tall},
                    fromRight);
            bottom = std::max(bottom, lineTop + tall);
        });
        return bottom;
    }

    void keepTo(const Rect& parentRoom) {
        const bool isMirrored = _rules.atReadingSide && fonts().readsRightToLeft();
        const Rect room = inset(parentRoom, isMirrored ? turned(_rules.margin) : _rules.margin);
        // Only its own rules bound what stands at a position: the parent may be a mere point.
        const bool isBounded = !_rules.position && !parentRoom.isEmpty();
        // A content width without bounds is measured with unlimited room, or a text would be cut
        // to the width of a mere point.
        const Size size =
            sizeIn(isBounded || _rules.width.kind != Kind::Content ? room.size() : Size(kUnbounded, room.height));
        resize(size);
        const Vec2 given = _rules.at.value_or(kCenter);
        const Vec2 at = isMirrored ? Vec2(1 - given.x, given.y) : given;
        const Vec2 offset = isMirrored ? Vec2(-_rules.offset.x, _rules.offset.y) : _rules.offset;
        // A `position` places the node's anchor and isn't rounded; otherwise `at` names the same
        // fraction in room and child: at 1, a child 50 wide in a room of 200 starts at 200 - 50 =
        // 150.
        if (_rules.position)
            moveTo(*_rules.position + offset);
        else
            moveCornerTo(room.origin() + room.size().at(at) - size.at(at), offset);
    }

    /// Its margins change sides with the flow that turns round.
    void occupy(const Rect& outer, bool isTurned) {
        const Rect box = inset(outer, isTurned ? turned(_rules.margin) : _rules.margin);
        resize(box.size());
        moveCornerTo(box.origin(), _rules.offset);
    }

    /// Corners fall on whole points, which keeps edges and letters sharp.
    void moveCornerTo(Vec2 corner, Vec2 offset) {
        const Vec2 whole(std::round(corner.x), std::round(corner.y));
        // Needs `resize` to have run, which sets `_givenSize`. The corner becomes the anchor's
        // place after rounding: corner 10.4, width 50 and a centred anchor give 10 + 25 = 35.
        moveTo(whole + offset + _placement._givenSize->at(_node.anchor()));
    }

    void moveTo(Vec2 position) {
        const auto last = std::exchange(_placement._givenPosition, position);
        // After the first time the node is moved by the difference, which keeps a shift that other
        // code, such as an animation, gave it: placed at 100, shifted to 120 and now due at 150,
        // it goes to 170.
        _node.setPosition(last ? _node.position() + (position - *last) : position);
    }

    Placement& _placement;
    Node& _node;
    const BoxRules& _rules;
    const BoxKind& _kind;
};

// Measurements and the last given size come along, so the clone of an arranged tree needn't be
// measured anew. Whether it is queued or resizing isn't copied, as that concerns the original
// alone.
Placement::Placement(const Placement& other)
    : Behaviour(other), _rules(other._rules), _kind(other._kind), _contentWidth(other._contentWidth),
      _contentHeight(other._contentHeight), _givenSize(other._givenSize), _givenPosition(other._givenPosition),
      _room(other._room), _isStale(other._isStale) {}

void Placement::setRules(const BoxRules& rules) {
    _rules = rules;
    invalidate();
    // The parent is invalidated separately because `invalidate` stops at a node with both sides in
    // points, although new rules can still move that node or its siblings.
    Placement* parent = parentPlacement();
    (parent ? parent->invalidate() : *this).arrangeLater();
}

void Placement::onChange(NodeChange change) {
    Placement* parent = change == NodeChange::Content ? nullptr : parentPlacement();
    // A child that has been hidden from the start has no size yet, although its flow has been arranged.
    const bool isArranged = _givenSize || (change == NodeChange::Visibility && parent && parent->_givenSize);
    // Before the first arrangement there is nothing to correct, and changes made by `resize`
    // itself are ignored.
    if (!isArranged || _isResizing)
        return;
    if (change == NodeChange::Content) {
        invalidate().arrangeLater();
    } else if (parent && (change == NodeChange::Parent || parent->_rules.flow != Flow::Free)) {
        parent->invalidate().arrangeLater();
    }
}

Placement& Placement::invalidate() {
    _contentWidth.reset();
    _contentHeight.reset();
    _isStale = true;
    Placement* parent = parentPlacement();
    const auto isSettled = [](const Length& length) { return length.kind == Kind::Points; };
    // With both sides in points, content can't alter the outer size, so the climb ends here. The
    // answer is the placement from which arranging has to start.
    if (!parent || (isSettled(_rules.width) && isSettled(_rules.height)))
        return *this;
    return parent->invalidate();
}

Placement* Placement::parentPlacement() const {
    Node* parent = node()->parent();
    if (!parent)
        return nullptr;
    auto* placement = parent->behaviour<Placement>();
    // A scroller's children hang on its inner node, which has no Placement; the scroller one level
    // up answers for them if that node is indeed its inside.
    if (!placement && parent->parent()) {
        auto* scroller = parent->parent()->behaviour<Placement>();
        if (scroller && scroller->_kind.inside && &scroller->_kind.inside(*scroller->node(), std::nullopt) == parent)
            placement = scroller;
    }
    return placement && obeys(*placement) ? placement : nullptr;
}

// A root with a room of its own keeps to that room inside a free parent, unless it has an `at`; a
// parent with a flow always takes charge.
bool Placement::obeys(const Placement& parent) const {
    return !_room || _rules.at || parent._rules.flow != Flow::Free;
}

void Placement::arrangeLater() {
    // Queued once at most until `arrangeNow` clears the flag.
    if (!std::exchange(_isQueued, true))
        layouts().queue(*this);
}

void Placement::arrangeIn(Size room) {
    // Remembered, so that later arrangements of this root use the same room.
    _room = room;
    arrangeNow();
}

void Placement::arrangeNow() {
    // Cleared first, so that a change during the work can queue it again.
    _isQueued = false;
    Arranger arranger(*this);
    // Only a root works out its own size here; any other node got its size from its parent and
    // arranges just its children.
    if (_room && !parentPlacement()) {
        // Code that gave the root a side of its own (a list, to a row) has settled that side.
        const Size given = _givenSize.value_or(node()->size());
        // A width that differs from the one given last becomes the rule: given 300 and found at
        // 240, it is 240 points from now on.
        if (node()->width() != given.width)
            _rules.width = {Kind::Points, node()->width()};
        if (node()->height() != given.height)
            _rules.height = {Kind::Points, node()->height()};
        arranger.resize(arranger.sizeIn(*_room));
    } else {
        arranger.arrangeChildren();
    }
}

void doLayout(Node& node) {
    if (auto* placement = node.behaviour<Placement>())
        placement->arrangeNow();
    // A change inside the node may have queued an ancestor instead, so the queue is emptied as
    // well and sizes are final on return.
    layouts().arrangeQueued();
}

} // namespace brim
