#pragma once

#include <optional>

#include "platform/scene/Node.h"

namespace brim {

struct Length {
    enum class Kind {
        Content, ///< As large as what the node holds.
        Points,
        Fraction, ///< Of the parent's room.
        Fill,     ///< What the siblings leave, shared by weight.
    };
    Kind kind = Kind::Content;
    double value = 0;
};

/// Rows run from the left (from the right where the language reads from there) and columns from the top. The children
/// of a free node each keep to a point of it.
enum class Flow { Free, Row, Column, Grid };
enum class Align { Start, Center, End, Stretch };
enum class Justify { Start, Center, End, Between };

/// What a layout says about a node's box.
struct BoxRules {
    Length width;
    Length height;
    Size least;
    std::optional<double> mostHeight;
    Insets margin;
    Vec2 offset;
    /// The point of the parent that the same point of this node keeps to. It takes the node out of a flow.
    std::optional<Vec2> at;
    /// `at` names the side where lines start or end: where the language reads from the right, left and right change
    /// places, and so do the margins and offset beside them.
    bool atReadingSide = false;
    /// Where the node's anchor lies, whatever the parent does.
    std::optional<Vec2> position;
    /// Across the parent's flow, in place of the parent's `align`.
    std::optional<Align> alignSelf;

    Flow flow = Flow::Free;
    Insets padding;
    Vec2 gap;
    int columns = 1;
    Align align = Align::Center;
    Justify justify = Justify::Start;
    /// A row that reads from the left in every language: a slider between its minus and its plus.
    bool keepsOrder = false;
};

/// What the arranging must know about a kind of node.
struct BoxKind {
    /// The size of the node's own picture or text, at a width if one is given.
    Size (*measure)(Node& node, std::optional<double> width) = nullptr;
    /// For a node that scrolls: sizes its inside, and answers the node that holds its children.
    Node& (*inside)(Node& node, std::optional<Size> size) = nullptr;
    /// A picture is not stretched across a flow unless the layout says so.
    bool keepsShape = false;
    /// Unless the layout gives it a size, it goes on taking that of each frame which it is given.
    bool followsFrame = false;
};

/// Sizes a node of a layout and places its children. When a text changes, or a child of a row or column is shown,
/// hidden, added or removed, the part of the layout that depends on it is arranged again before the next picture.
/// What code has moved keeps its offset, and what code has resized keeps its size until the layout wants another.
class Placement final : public Behaviour {
public:
    Placement(BoxRules rules, BoxKind kind) : _rules(rules), _kind(kind) {}
    Placement(const Placement& other);

    Ref<Behaviour> clone() const override { return make<Placement>(*this); }
    bool isPassive() const override { return true; }
    void onChange(NodeChange change) override;

    const BoxRules& rules() const { return _rules; }
    void setRules(const BoxRules& rules);

    /// Sizes and arranges the root of a layout, for a parent that has this much room.
    void arrangeIn(Size room);
    /// Arranges now what would be arranged at the end of the frame.
    void arrangeNow();

private:
    friend class Arranger;

    /// Forgets the measurements that depended on this node, and answers the highest node that they reach.
    Placement& invalidate();
    void arrangeLater();
    /// Null unless the parent arranges this node.
    Placement* parentPlacement() const;
    /// A layout that code has put into a free node is the code's to place, unless it says where it keeps to.
    bool obeys(const Placement& parent) const;

    BoxRules _rules;
    BoxKind _kind;

    std::optional<double> _contentWidth;
    /// A width, and the content's height at that width.
    std::optional<Size> _contentHeight;
    /// The layout's last answers, by which it tells what code has changed since.
    std::optional<Size> _givenSize;
    std::optional<Vec2> _givenPosition;
    /// For a root: the room that it was arranged in.
    std::optional<Size> _room;

    bool _isStale = true;
    /// A text that is given its box reports a change, which is no reason to arrange again.
    bool _isResizing = false;
    bool _isQueued = false;
};

/// Arranges a node of a layout, and all in it, at its present size and at once. For code that has resized it, or that
/// has changed it and must know the new positions in the same frame.
void doLayout(Node& node);

} // namespace brim
