#include "platform/Log.h"

#include <cstdio>

Log::Sink Log::sink;

void Log::write(const std::string& line) {
    if (sink) {
        sink(line);
        return;
    }
    writeToConsole(line);
}

void Log::writeToConsole(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void Log::setSink(Sink newSink) { sink = std::move(newSink); }
