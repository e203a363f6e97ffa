#pragma once

#include <string>
#include <vector>

#include "platform/base/Errors.h"

namespace brim::test {

/// Collects what is reported while it lives. Without one, a reported error or a missing resource fails the test.
class ExpectedErrors {
public:
    const std::vector<std::string>& messages() const { return _messages; }

private:
    std::vector<std::string> _messages;
    ErrorHandler _handler{[this](const Problem& problem) { _messages.push_back(problem.message); }};
};

} // namespace brim::test
