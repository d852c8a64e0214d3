#pragma once

#include <functional>
#include <string>

namespace nimbus {

enum class LogPriority { VERBOSE = 2, DEBUG = 3, INFO = 4, WARN = 5, ERROR = 6, FATAL = 7 };

// Tagged, prioritised log lines. By default they go to standard error as
// "<priority letter>/<tag>: <text>"; tests may install a sink to inspect them.
// Control characters in a line are escaped (see printableText) before either.
class Log {
public:
    using Sink = std::function<void(LogPriority, const std::string& tag, const std::string& text)>;

    static void write(LogPriority priority, const char* tag, const std::string& text);
    static void print(LogPriority priority, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    // Replaces the sink; an empty function restores standard error. Returns the previous one.
    static Sink setSink(Sink sink);
    // Lines below this priority are dropped.
    static void setMinimumPriority(LogPriority priority);

    static char priorityLetter(LogPriority priority);
};

} // namespace nimbus

#define NIMBUS_LOG_ERROR(tag, ...)                                                                 \
    ::nimbus::Log::print(::nimbus::LogPriority::ERROR, tag, __VA_ARGS__)
#define NIMBUS_LOG_WARN(tag, ...)                                                                  \
    ::nimbus::Log::print(::nimbus::LogPriority::WARN, tag, __VA_ARGS__)
#define NIMBUS_LOG_INFO(tag, ...)                                                                  \
    ::nimbus::Log::print(::nimbus::LogPriority::INFO, tag, __VA_ARGS__)
#define NIMBUS_LOG_DEBUG(tag, ...)                                                                 \
    ::nimbus::Log::print(::nimbus::LogPriority::DEBUG, tag, __VA_ARGS__)
