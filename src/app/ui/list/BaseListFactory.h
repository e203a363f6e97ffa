#pragma once

#include <functional>
#include <map>
#include <memory>

#include "app/ui/list/BaseItemData.h"

namespace brim {

/// Makes the records of a BaseListView by their render type.
class BaseListFactory {
public:
    using Constructor = std::function<std::unique_ptr<BaseItemData>(const std::any& data, std::string_view renderType)>;

    explicit BaseListFactory(BaseWidgetFactory& widgets) : _factoryWidgetItem(widgets) {}

    /// A later constructor for a type replaces the earlier one.
    void initalize(const std::map<std::string, Constructor>& params);
    /// Null for a type without a constructor.
    std::unique_ptr<BaseItemData> create(const std::any& data, std::string_view dataType) const;
    BaseWidgetFactory& widgetFactory() const { return _factoryWidgetItem; }

private:
    std::map<std::string, Constructor, std::less<>> _baseItemFunction;
    BaseWidgetFactory& _factoryWidgetItem;
};

} // namespace brim
