#pragma once

#include <string_view>

namespace brim::server {

/// A commander who speaks in the kingdom's chat of every account, whether or not his base is in sight.
struct Speaker {
    int pid;
    std::string_view name;
    int portrait;
    bool isVip;
};

/// The speaker with the id, or none.
const Speaker* speaker(int pid);

} // namespace brim::server
