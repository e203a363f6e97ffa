/*
 * Maps change codes to actions, which features enter through functions registered with
 * `addFeature`. Constructing a table runs those functions, so a feature added afterwards is absent
 * from tables that already exist.
 */
#include "app/sync/SyncTable.h"

namespace brim {
namespace {

std::vector<void (*)(SyncTable&)>& features() {
    // Created on first use, so features can register during static initialisation, whatever the
    // order of the source files.
    static std::vector<void (*)(SyncTable&)> registered;
    return registered;
}

} // namespace

SyncTable::SyncTable(const Owner& owner) : _owner(owner) {
    for (const auto enter : features())
        enter(*this);
}

bool SyncTable::addFeature(void (*enter)(SyncTable&)) {
    features().push_back(enter);
    // Always true, so that a registration can stand as the initialiser of a variable.
    return true;
}

void SyncTable::store(int code, int proto::PlayerBasicInfo::*field, const Event<>& announcement) {
    // The event is held by reference and must outlive the table.
    on(code, [field, &announcement](const ChangeItem& item) {
        playerinfoMgr().basic().*field = item.nChangeTo;
        eventMgr().sendMessage(announcement);
    });
}

void SyncTable::store(int code, int proto::PlayerLoginInfo::*field, const Event<>& announcement) {
    on(code, [field, &announcement](const ChangeItem& item) {
        playerinfoMgr().loginInfo().*field = item.nChangeTo;
        eventMgr().sendMessage(announcement);
    });
}

bool SyncTable::apply(const ChangeItem& item) const {
    const auto* action = findValue(_actions, item.nType);
    return !action || (*action)(item);
}

void SyncTable::add(int first, int last, const Callback<bool(const ChangeItem&)>& action) {
    // Both ends are included: 5 to 7 enters 5, 6 and 7. A code already taken keeps its first
    // action and is reported.
    for (int code = first; code <= last; ++code)
        if (!_actions.emplace(code, action).second)
            failTwice(fmt::format("the change code {}", code));
}

void SyncTable::failTwice(std::string_view what) {
    fail(fmt::format("two features handle {}", what));
}

} // namespace brim
