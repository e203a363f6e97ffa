#pragma once

#include "platform/widget/ListView.h"

namespace brim {

/// A level list whose items are pages: each is centred in a slot as large as the view, and a drag ends on one of them.
/// The pages follow one another the way lines read: where the language reads from the right, the first stands at the
/// right end and a drag to the right brings the next.
class PageView : public ListView {
public:
    PageView() { setDirection(ScrollDirection::Horizontal); }

    Ref<Node> clone() const override { return make<PageView>(*this); }

    template <class T>
    T& addPage(Ref<T> page) {
        return addItem(std::move(page));
    }
    size_t pageCount() const { return itemCount(); }
    /// The page that is shown or being turned to.
    size_t currentPage() const { return _page; }

    /// At once and without an event.
    void setCurrentPage(size_t index);
    /// Glides there, as after a drag.
    void turnToPage(size_t index);
    /// How far a drag must go to turn the page; a quarter of the width unless it is set. A flick turns it too.
    void setTurnThreshold(double points) { _threshold = points; }
    /// The current page has become another.
    void setOnTurn(Callback<void(size_t)> callback) { _slots.onTurn = std::move(callback); }

    void relayout() override;

protected:
    void onReleased(Vec2 velocity) override;
    bool handleWheel(const Wheel&) override { return false; }

private:
    struct Slots {
        Callback<void(size_t)> onTurn;
    };

    size_t lastPage() const { return std::max<size_t>(pageCount(), 1) - 1; }
    bool runsFromRight() const;
    Vec2 offsetOf(size_t page) const;

    NotCloned<Slots> _slots;
    std::optional<double> _threshold;
    size_t _page = 0;
};

} // namespace brim
