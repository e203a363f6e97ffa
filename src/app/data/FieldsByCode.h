#pragma once

#include <type_traits>

#include "app/data/ChangeItem.h"

namespace brim {

/// A row of the table that says which field of a record each change code sets.
template <class Record, class Value = int>
struct FieldByCode {
    int code;
    Value Record::*field;
};

/// Sets the field that the change's code names. False if there is no record, or if the table lacks the code.
template <class Target, class Record, class Value, size_t Size>
bool applyChange(Target* record, const FieldByCode<Record, Value> (&fields)[Size], const ChangeItem& change) {
    for (const auto& [code, field] : fields) {
        if (!record || code != change.nType)
            continue;
        if constexpr (std::is_same_v<Value, int>)
            record->*field = change.nChangeTo;
        else
            record->*field = change.sChangeTo;
        return true;
    }
    return false;
}

} // namespace brim
