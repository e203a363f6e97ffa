#pragma once

#include "platform/widget/ScrollView.h"

namespace brim {

/// A scroll view that lines up the children of `inner()`, its items, from the top or from where lines start, centred.
/// Hidden items take no room. Every item is a node of its own, so a list that can get long is better a BaseScrollView.
class ListView : public ScrollView {
public:
    Ref<Node> clone() const override { return make<ListView>(*this); }

    void setDirection(ScrollDirection direction) override;
    void setGap(double gap);
    void setPadding(Insets padding);

    size_t itemCount() const { return inner().childCount(); }
    std::vector<Node*> items() const { return inner().children(); }
    /// Null beyond the end.
    Node* findItem(size_t index) const { return index < itemCount() ? inner().childSpan()[index].get() : nullptr; }
    std::optional<size_t> indexOf(const Node& item) const;

    template <class T>
    T& addItem(Ref<T> item) {
        return insertItem(std::move(item), itemCount());
    }
    /// An index beyond the end appends.
    template <class T>
    T& insertItem(Ref<T> item, size_t index) {
        T& added = *item;
        insert(std::move(item), index);
        return added;
    }
    /// Nothing happens beyond the end.
    void removeItem(size_t index);
    void removeAllItems();

    /// Takes a node off its tree, to be cloned by `addModelItem`.
    void setItemModel(Node& model);
    Node& addModelItem() { return insertModelItem(itemCount()); }
    Node& insertModelItem(size_t index);

    /// To be called after an item's size or visibility has changed, or `inner()` was given children directly.
    virtual void relayout();
    /// Brings an item to the top of the view, or to the side where lines start, as far as the content allows.
    void scrollToItem(size_t index, Seconds duration = {});

protected:
    void refit() override { relayout(); }

    /// Puts the top left corner of an item's box at a point of the content.
    static void placeItem(Node& item, Vec2 topLeft);

private:
    void insert(Ref<Node> item, size_t index);

    Ref<const Node> _model;
    Insets _padding;
    double _gap = 0;
};

} // namespace brim
