/*
 * Routes each line through deliver, which picks the sink. The three sinks share one mutex, held
 * while a line is handed over and while a sink is replaced. That mutex is not recursive, so a sink
 * must not call write, notice, detail or a setter; writeToConsole takes no lock and may be used
 * from a sink.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace {

// Lines may come from the save writer's thread too.
std::mutex& lines() {
    // Local to the function, so it exists even for a line logged during static initialization.
    static std::mutex mutex;
    return mutex;
}

} // namespace

Log::Sink Log::sink;
Log::Sink Log::noticeSink;
Log::Sink Log::detailSink;

void Log::deliver(const Sink& preferred, bool consoleWithoutSink, const std::string& line) {
    const std::lock_guard lock(lines());
    if (preferred) {
        preferred(line);
    } else if (sink) {
        sink(line);
    } else if (consoleWithoutSink) {
        writeToConsole(line);
    }
}

void Log::write(const std::string& line) { deliver(sink, true, line); }

void Log::notice(const std::string& line) { deliver(noticeSink, true, line); }

void Log::detail(const std::string& line) { deliver(detailSink, false, line); }

void Log::writeToConsole(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void Log::setSink(Sink newSink) {
    const std::lock_guard lock(lines());
    sink = std::move(newSink);
}

void Log::setNoticeSink(Sink newSink) {
    const std::lock_guard lock(lines());
    noticeSink = std::move(newSink);
}

void Log::setDetailSink(Sink newSink) {
    const std::lock_guard lock(lines());
    detailSink = std::move(newSink);
}
