/*
 * Builds list records through a table of constructors keyed by type name, and gives each new
 * record the widget factory.
 */
#include "app/ui/list/BaseListFactory.h"

namespace brim {

void BaseListFactory::initalize(const std::map<std::string, Constructor>& params) {
    for (const auto& [type, constructor] : params)
        _baseItemFunction[type] = constructor;
}

std::unique_ptr<BaseItemData> BaseListFactory::create(const std::any& data, std::string_view dataType) const {
    const auto found = _baseItemFunction.find(dataType);
    // An empty function can be registered, and calling it would throw.
    if (found == _baseItemFunction.end() || !found->second)
        return nullptr;
    auto item = found->second(data, dataType);
    if (item)
        item->setWidgetFactory(&_factoryWidgetItem);
    return item;
}

} // namespace brim
