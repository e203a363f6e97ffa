#pragma once

#include "protocol/account.h"

namespace brim {

/// The request that opens an account on a game server, with all that it tells of this device at this moment.
proto::CSAccountLoginReq makeLoginRequest(std::string userToken);

} // namespace brim
