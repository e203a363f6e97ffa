#pragma once

#include <vector>

#include "app/ui/Component.h"
#include "platform/widget/NotCloned.h"
#include "platform/widget/ScrollView.h"

namespace brim {

/// A scrolling column of sections that open and close under their headers. The layout gives the templates of the
/// headers and the items as its children; code clones them, once each, and the accordion stacks them: each header
/// `headerGap` below the one before, and an open section's items `itemGap` apart under it. A tap on a header opens or
/// closes its section and turns its "Image_arrow". However often it is asked to, it lays out at most once a frame. The
/// copies are the accordion's to place: what changes inside one arranges that copy alone, so a section whose height
/// changes after it was filled asks for `layoutLater`. With a move time, the layout after a tap slides the headers to
/// their new places and grows or shrinks the items under them in that time, and a layout at once follows.
class Accordion final : public ComponentOf<Accordion> {
public:
    static constexpr double kHeaderGap = 5;
    static constexpr double kItemGap = 10;

    /// A clone of a template, as a new section's header, after the others.
    Node& addSection(std::string_view headerTemplate, bool startsOpen = true);
    /// A clone of a template, at the end of a section.
    Node& addItem(size_t section, std::string_view itemTemplate);

    size_t sectionCount() const { return _slots.sections.size(); }
    Node& header(size_t section) const { return *_slots.sections.at(section).header; }
    std::span<Node* const> items(size_t section) const { return _slots.sections.at(section).items; }
    bool isOpen(size_t section) const { return _slots.sections.at(section).isOpen; }
    /// As a tap on its header does, without the callback.
    void setOpen(size_t section, bool isOpen);
    /// The turn of a header's "Image_arrow" in degrees, open and closed; 0 and 90 unless set. An arrow that is mirrored
    /// for the reading turns the other way.
    void setArrowTurns(double open, double closed);
    /// After a tap has opened or closed a section.
    void setOnToggle(Callback<void(size_t section)> callback) { _slots.onToggle = std::move(callback); }
    /// How long the layout after a tap moves; none, it lays out at once.
    void setMoveTime(Seconds time) { _moveTime = time; }
    /// The room above the first header, under a header, under an open item and after a whole section.
    struct Spacing {
        double top = 0;
        double afterHeader = kHeaderGap;
        double afterItem = kItemGap;
        double afterSection = 0;
    };
    void setSpacing(Spacing spacing) { _spacing = spacing; }
    bool isMoving() const { return hasAction(kMoveTag); }
    /// The height of the headers and open items, stacked with their spacing.
    double contentHeight() const;

    /// Before the next picture.
    void layoutLater();
    void layoutNow();
    /// How often it has laid out.
    int layoutCount() const { return _layouts; }
    ScrollView& scroll() const { return get<ScrollView>("ScrollView_item"); }

private:
    static constexpr int kMoveTag = 7302;

    struct Section {
        Node* header = nullptr;
        std::vector<Node*> items;
        bool isOpen = true;
    };
    /// Where a header or an item goes in a move: its centre's height and its height's scale, from and to.
    struct Move {
        Node* node = nullptr;
        double fromY = 0, toY = 0;
        double fromScale = 1, toScale = 1;
        bool isHeader = false;
    };
    struct Slots {
        Callback<void(size_t)> onToggle;
        // What code has added belongs to this copy alone.
        std::vector<Section> sections;
        std::vector<Move> moves;
    };

    void wire() override;
    Node& copyOf(std::string_view name);
    void turnArrow(const Section& section, bool isAnimated);
    void layoutMoving();
    void stopMoving();
    /// Sets the moves' ends: every header's and item's place under that top, and its scale, none for a closed item.
    void placeFrom(double top);

    NotCloned<Slots> _slots;
    double _openArrow = 0;
    double _closedArrow = 90;
    bool _isWaiting = false;
    bool _isMoveAsked = false;
    Seconds _moveTime{0};
    Spacing _spacing;
    int _layouts = 0;
};

} // namespace brim
