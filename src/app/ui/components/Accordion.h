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
/// changes after it was filled asks for `layoutLater`.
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

    /// Before the next picture.
    void layoutLater();
    void layoutNow();
    /// How often it has laid out.
    int layoutCount() const { return _layouts; }
    ScrollView& scroll() const { return get<ScrollView>("ScrollView_item"); }

private:
    struct Section {
        Node* header = nullptr;
        std::vector<Node*> items;
        bool isOpen = true;
    };
    struct Slots {
        Callback<void(size_t)> onToggle;
        // What code has added belongs to this copy alone.
        std::vector<Section> sections;
    };

    void wire() override;
    Node& copyOf(std::string_view name);
    void turnArrow(const Section& section, bool isAnimated);

    NotCloned<Slots> _slots;
    double _openArrow = 0;
    double _closedArrow = 90;
    bool _isWaiting = false;
    int _layouts = 0;
};

} // namespace brim
