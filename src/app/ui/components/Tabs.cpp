/*
 * Marks one tab of the row as chosen. A tap goes through select(), which sets the mark before it
 * runs the callback, so the callback already reads the new index from selected().
 */
#include "app/ui/components/Tabs.h"

namespace brim {

void Tabs::wire() {
    for (int index = 0; index < count(); ++index)
        tab(index).setOnClick(bind([this, index] {
            if (index != _selected || _isRepeatable)
                select(index);
        }));
    setSelected(_selected);
}

void Tabs::select(int index) {
    setSelected(index);
    _slots.onSelect(index);
}

void Tabs::setSelected(int index) {
    _selected = index;
    for (int each = 0; each < count(); ++each)
        tab(each).setSelected(each == index);
}

Button& Tabs::addTab(std::string_view title) {
    Button& added = row().addChild(loadLayout<Button>("ui/Node/tab"));
    added.setTitle(title);
    // Goes over the whole row again, so that the new tab gets its click handler and its mark
    // agrees with _selected.
    wire();
    return added;
}

Button& Tabs::tab(int index) const {
    return dynamic_cast<Button&>(*row().children().at(static_cast<size_t>(index)));
}

REGISTER_COMPONENT(Tabs);

} // namespace brim
