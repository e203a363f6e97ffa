/*
 * Sends reported problems through one function that logs first and then calls the newest handler,
 * so the log has the message even if the handler throws. The installed handlers are shared by the
 * whole program and have no lock.
 */
#include "platform/base/Errors.h"

#include <vector>

#include "platform/base/Log.h"

namespace brim {
namespace {

std::vector<const ErrorHandler*>& handlers() {
    static std::vector<const ErrorHandler*> installed;
    return installed;
}

void report(const Problem& problem) {
    logError("{}", problem.message);
    if (!handlers().empty())
        (*handlers().back())(problem);
}

} // namespace

ParseError::ParseError(std::string_view file, int line, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

void fail(std::string_view problem) {
    throw std::runtime_error(std::string(problem));
}

void reportError(std::string_view message) {
    report({Problem::Kind::Error, std::string(message)});
}

// Rethrows to learn the exception's type, so calling it with none in flight ends the program.
void reportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("unknown exception");
    }
}

void reportMissing(std::string_view kind, std::string_view name) {
    report({Problem::Kind::MissingResource, fmt::format("missing {} \"{}\"", kind, name)});
}

ErrorHandler::ErrorHandler(std::function<void(const Problem&)> handler) : _handler(std::move(handler)) {
    handlers().push_back(this);
}

// Erased by address, not popped, so handlers may die in any order.
ErrorHandler::~ErrorHandler() {
    std::erase(handlers(), this);
}

} // namespace brim
