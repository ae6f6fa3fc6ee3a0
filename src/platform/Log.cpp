#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace {

// Lines may come from the save writer's thread too.
std::mutex& lines() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

Log::Sink Log::sink;
Log::Sink Log::detailSink;

void Log::write(const std::string& line) {
    const std::lock_guard lock(lines());
    if (sink) {
        sink(line);
        return;
    }
    writeToConsole(line);
}

void Log::writeToConsole(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void Log::detail(const std::string& line) {
    const std::lock_guard lock(lines());
    if (detailSink) {
        detailSink(line);
    } else if (sink) {
        sink(line);
    }
}

void Log::setSink(Sink newSink) {
    const std::lock_guard lock(lines());
    sink = std::move(newSink);
}

void Log::setDetailSink(Sink newSink) {
    const std::lock_guard lock(lines());
    detailSink = std::move(newSink);
}
