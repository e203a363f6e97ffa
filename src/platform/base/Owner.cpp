#include "platform/base/Owner.h"

namespace brim {

std::shared_ptr<Owner> Lifetime::pin() const {
    return _record && _record->owner ? _record->owner->weak_from_this().lock() : nullptr;
}

Owner::~Owner() {
    if (_record)
        _record->owner = nullptr;
}

void Owner::cancelCallbacks() {
    if (_record)
        ++_record->generation;
}

const std::shared_ptr<detail::OwnerRecord>& Owner::record() const {
    if (!_record)
        _record = std::make_shared<detail::OwnerRecord>(detail::OwnerRecord{.owner = const_cast<Owner*>(this)});
    return _record;
}

} // namespace brim
