#pragma once

#include <filesystem>
#include <vector>

#include "protocol/store.h"

namespace brim {

/// The receipts of payments that the server has not answered yet. They are on the disk from the moment they come, so
/// that no restart loses a paid purchase. A receipt is the request that delivers it, and its key is its `order_id`.
class OpenReceipts {
public:
    using Receipt = proto::CSIapFahuoReq;

    /// Adds those that this player's earlier runs left open. Until then nothing is saved.
    void restore(int pid);

    /// Takes the place of a receipt with the same key.
    void put(Receipt receipt);
    /// Waits behind other receipts with the same key, for a store whose key is the product.
    void queue(Receipt receipt);
    /// The first receipt of each key. From now on an answer may close them.
    std::vector<Receipt> takeDue();
    /// Closes the receipt that was sent under this key.
    void close(std::string_view key);
    bool isEmpty() const { return _entries.empty(); }
    /// All of them, in the order they came.
    std::vector<Receipt> list() const {
        std::vector<Receipt> receipts;
        for (const Entry& entry : _entries)
            receipts.push_back(entry.receipt);
        return receipts;
    }

private:
    struct Entry {
        Receipt receipt;
        bool isSent = false;
    };

    void save() const;

    std::vector<Entry> _entries;
    std::filesystem::path _file;
};

} // namespace brim
