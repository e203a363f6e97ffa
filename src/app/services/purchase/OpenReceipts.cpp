#include "app/services/purchase/OpenReceipts.h"

#include <set>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "protocol/json.h"

namespace brim {

void OpenReceipts::restore(int pid) {
    const auto file = files::writableFolder() / "receipts" / fmt::format("{}.json", pid);
    if (file == _file)
        return;

    // What came before any player was known belongs to this one; what another player left stays in that one's file.
    const auto early = _file.empty() ? std::move(_entries) : std::vector<Entry>();
    _file = file;
    _entries.clear();
    const Json saved = Json::parse(files::readFile(_file).value_or("")).value_or(Json());
    for (const Json& receipt : saved.items())
        _entries.push_back({proto::fromJson<Receipt>(receipt)});
    for (const Entry& entry : early)
        queue(entry.receipt);
}

void OpenReceipts::put(Receipt receipt) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.receipt.order_id == receipt.order_id; });
    queue(std::move(receipt));
}

void OpenReceipts::queue(Receipt receipt) {
    const auto isTheSame = [&](const Entry& entry) {
        return entry.receipt.order_id == receipt.order_id && entry.receipt.verify_receipt == receipt.verify_receipt;
    };
    if (std::ranges::none_of(_entries, isTheSame))
        _entries.push_back({std::move(receipt)});
    save();
}

std::vector<OpenReceipts::Receipt> OpenReceipts::takeDue() {
    std::vector<Receipt> due;
    std::set<std::string_view> keys;
    for (Entry& entry : _entries) {
        if (keys.insert(entry.receipt.order_id).second) {
            entry.isSent = true;
            due.push_back(entry.receipt);
        }
    }
    return due;
}

void OpenReceipts::close(std::string_view key) {
    // A receipt that was sent twice is answered twice. The second answer must not close the one waiting behind it.
    if (std::erase_if(_entries, [&](const Entry& entry) { return entry.isSent && entry.receipt.order_id == key; }))
        save();
}

void OpenReceipts::save() const {
    Json receipts = Json::array();
    for (const Entry& entry : _entries)
        receipts.push(proto::toJson(entry.receipt));
    if (!_file.empty() && !files::writeAtomically(_file, receipts.dump()))
        logError("IAP can't save the open receipts to {}", _file.string());
}

} // namespace brim
