#pragma once

#include "app/ui/components/Badge.h"

namespace brim {

/// A row of `<Tab>`s of which one is chosen, at first the first. They count from 0, hidden ones too.
class Tabs final : public ComponentOf<Tabs> {
public:
    int selected() const { return _selected; }
    /// Chooses a tab as a tap does, so the callback runs, also for the one that is chosen already.
    void select(int index);
    /// The same without the callback.
    void setSelected(int index);
    /// A tap on the chosen tab does not run it, unless the tabs are repeatable.
    void setOnSelect(Callback<void(int index)> callback) { _slots.onSelect = std::move(callback); }
    /// A tap on the chosen tab runs it again, as for a tab whose page asks the server afresh.
    void setRepeatable(bool isRepeatable) { _isRepeatable = isRepeatable; }

    /// For tabs that only code knows.
    Button& addTab(std::string_view title);
    int count() const { return static_cast<int>(row().childCount()); }
    /// Both throw for an index that no tab has.
    Button& tab(int index) const;
    Badge& badge(int index) const { return tab(index).get<Badge>("Image_new"); }

private:
    struct Slots {
        Callback<void(int)> onSelect;
    };

    void wire() override;
    Node& row() const { return node("Panel_tabs"); }

    NotCloned<Slots> _slots;
    int _selected = 0;
    bool _isRepeatable = false;
};

} // namespace brim
