#pragma once

#include "devserver/core/Account.h"
#include "protocol/change.h"

namespace brim::server {

/// Turns the differences between two states of an account into change items. Each adder does nothing unless its two
/// values differ.
struct Changes {
    const Account& before;
    const Account& after;
    proto::SCPlayerInfoChange message;

    /// `changes.of([](auto& data) { return data.stDun.nCurDunID; })` is that value, before and after.
    auto of(auto select) const { return std::pair(select(before.user.stData), select(after.user.stData)); }

    void online(int code, std::pair<int, int> value);
    void item(int code, int id, std::pair<int, int> value);
    /// A change item of the item list that goes out in any case.
    void addItem(int code, int id, int value);
    bool isEmpty() const;
};

/// One field of two states of a record.
template <class Record>
std::pair<int, int> both(const Record& before, const Record& after, int Record::*field) {
    return {before.*field, after.*field};
}

/// Calls `visit(before, after)` for each key of either list. The side that lacks the key has an entry of zeros.
template <class Entry>
void pairUp(const std::vector<Entry>& before, const std::vector<Entry>& after, int Entry::*key, auto visit) {
    const auto counterpart = [key](const Entry& entry, const std::vector<Entry>& others) {
        const auto found = std::ranges::find(others, entry.*key, key);
        return found == others.end() ? nullptr : &*found;
    };
    const auto blankFor = [key](const Entry& entry) {
        Entry blank{};
        blank.*key = entry.*key;
        return blank;
    };
    for (const Entry& old : before)
        if (!counterpart(old, after))
            visit(old, blankFor(old));
    for (const Entry& now : after) {
        const Entry* old = counterpart(now, before);
        visit(old ? *old : blankFor(now), now);
    }
}

} // namespace brim::server
