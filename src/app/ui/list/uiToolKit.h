#pragma once

#include "app/ui/list/BaseListView.h"

// The maker of the research screen's record lists.
namespace brim::uiToolKit {

/// A list of the class `List` over a scroll view, with a widget factory and a record factory of its own.
template <class List>
Ref<List> createMyUIListView(ScrollView& listView) {
    auto widgets = std::make_unique<BaseWidgetFactory>();
    auto records = std::make_unique<BaseListFactory>(*widgets);
    return make<List>(listView, std::move(records), std::move(widgets));
}

} // namespace brim::uiToolKit
