#pragma once

#include <string_view>

#include <fmt/core.h>

namespace brim {

enum class LogLevel { Debug, Info, Warn, Error, Off };

void setLogLevel(LogLevel lowest);
void writeLog(LogLevel level, fmt::string_view pattern, fmt::format_args values);

template <class... Values>
void logDebug(fmt::format_string<Values...> pattern, Values&&... values) {
    writeLog(LogLevel::Debug, pattern, fmt::make_format_args(values...));
}

template <class... Values>
void logInfo(fmt::format_string<Values...> pattern, Values&&... values) {
    writeLog(LogLevel::Info, pattern, fmt::make_format_args(values...));
}

template <class... Values>
void logWarn(fmt::format_string<Values...> pattern, Values&&... values) {
    writeLog(LogLevel::Warn, pattern, fmt::make_format_args(values...));
}

template <class... Values>
void logError(fmt::format_string<Values...> pattern, Values&&... values) {
    writeLog(LogLevel::Error, pattern, fmt::make_format_args(values...));
}

} // namespace brim
