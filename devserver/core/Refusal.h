#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/Message.h"

namespace brim::server {

/// Rows of the table error_error. The text of each is under "error_english_" and its number.
enum class ErrorCode {
    Failed = 1,
    InvalidRequest = 2,
    NotPossibleNow = 5,
    NotOpenYet = 7,
    LoginExpired = 30,
    LevelTooLow = 133,
    NotEnoughResources = 134,
    NotEnoughCredits = 135,
    NotEnoughEnergy = 136,
    NotEnoughItems = 137,
    NotEnoughShips = 10001,
    BuildingBusy = 10002,
    NoFreeBuilder = 10003,
    RequirementsNotMet = 10004,
};

/// Thrown by a handler: all that it changed is undone, and the client is sent an `SCErrorMsg`.
struct Refusal : std::runtime_error {
    explicit Refusal(ErrorCode code)
        : runtime_error("error_english_" + std::to_string(static_cast<int>(code))), code(code) {}
    /// With a text key of its own, and what goes into the text's holes.
    explicit Refusal(const std::string& textKey, std::vector<std::string> parameters = {})
        : runtime_error(textKey), parameters(std::move(parameters)) {}

    ErrorCode code = ErrorCode::Failed;
    std::vector<std::string> parameters;
    /// Sent after the error, to put right what the client has changed ahead of the answer.
    std::vector<proto::Message> corrections;
};

inline void require(bool isMet, ErrorCode otherwise = ErrorCode::InvalidRequest) {
    if (!isMet)
        throw Refusal(otherwise);
}

/// For a row or record that a request names: `required(table::ship_ship::find(request.nForceType))`.
template <class T>
T& required(T* found, ErrorCode otherwise = ErrorCode::InvalidRequest) {
    require(found != nullptr, otherwise);
    return *found;
}

} // namespace brim::server
