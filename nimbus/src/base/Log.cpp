#include "nimbus/base/Log.h"

#include "nimbus/base/PrintableText.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace nimbus {

namespace {

Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

LogPriority minimumPriority = LogPriority::VERBOSE;

} // namespace

char Log::priorityLetter(LogPriority priority) {
    switch (priority) {
    case LogPriority::VERBOSE:
        return 'V';
    case LogPriority::DEBUG:
        return 'D';
    case LogPriority::INFO:
        return 'I';
    case LogPriority::WARN:
        return 'W';
    case LogPriority::ERROR:
        return 'E';
    case LogPriority::FATAL:
        return 'F';
    }
    return '?';
}

void Log::write(LogPriority priority, const char* tag, const std::string& text) {
    if (priority < minimumPriority) {
        return;
    }
    // A line often quotes what a refused file holds; its control bytes are
    // shown, never sent to the terminal.
    const std::string safeTag = printableText(tag ? tag : "");
    const std::string safeText = printableText(text);
    if (const Sink& sink = currentSink()) {
        sink(priority, safeTag, safeText);
        return;
    }
    std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), safeTag.c_str(),
                 safeText.c_str());
}

void Log::print(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    write(priority, tag, text);
}

Log::Sink Log::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void Log::setMinimumPriority(LogPriority priority) {
    minimumPriority = priority;
}

} // namespace nimbus
