#pragma once

#include <string>

#include "framework/DataBindingManager.h"
#include "framework/EventMgr.h"

namespace brim::event {

/// A patch could not be fetched or installed. It carries the text to show.
BRIM_EVENT(PatchUpdateError, std::string);

} // namespace brim::event

namespace brim::store {

/// The login scene's bar, from 0 to 1, and its status line.
BRIM_STORE_KEY(LoginProgress, double);
BRIM_STORE_KEY(LoginTips, std::string);

/// The address at which the portal saw this client.
BRIM_STORE_KEY(ip, std::string);
BRIM_STORE_KEY(google_aid, std::string);
BRIM_STORE_KEY(android_id, std::string);

} // namespace brim::store
