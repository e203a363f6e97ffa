#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brim {

/// A malformed content file. Its message reads "file:line: what is wrong".
class ParseError : public std::runtime_error {
public:
    ParseError(std::string_view file, int line, std::string_view problem);
};

/// Throws. For what our own code and content guarantee; the nearest callback's edge catches it.
[[noreturn]] void fail(std::string_view problem);

struct Problem {
    enum class Kind { Error, MissingResource };
    Kind kind;
    std::string message;
};

/// Logs an error and gives it to the installed handler. The program goes on.
void reportError(std::string_view message);
/// To be called from a catch block.
void reportCurrentException();
/// A layout, frame, sound, animation or text that is not there: skipped in the game, fatal to a test.
void reportMissing(std::string_view kind, std::string_view name);

/// Hears every reported problem while it lives. Handlers nest, and only the newest hears.
class ErrorHandler {
public:
    explicit ErrorHandler(std::function<void(const Problem&)> handler);
    ErrorHandler(const ErrorHandler&) = delete;
    ErrorHandler& operator=(const ErrorHandler&) = delete;
    ~ErrorHandler();

    void operator()(const Problem& problem) const { _handler(problem); }

private:
    std::function<void(const Problem&)> _handler;
};

} // namespace brim
