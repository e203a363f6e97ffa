#include "platform/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace brim {
namespace {

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("brimwold", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %^%l%$ %v");
        return made;
    }();
    return instance;
}

spdlog::level::level_enum toLibrary(LogLevel level) {
    using namespace spdlog::level;
    constexpr std::array kLevels{debug, info, warn, err, off};
    return kLevels.at(static_cast<size_t>(level));
}

} // namespace

void setLogLevel(LogLevel lowest) {
    logger().set_level(toLibrary(lowest));
}

void writeLog(LogLevel level, fmt::string_view pattern, fmt::format_args values) {
    if (logger().should_log(toLibrary(level)))
        logger().log(toLibrary(level), fmt::vformat(pattern, values));
}

} // namespace brim
