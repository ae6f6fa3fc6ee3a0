#include "platform/Log.h"

#include <cstdio>

Log::Sink Log::sink;
Log::Sink Log::detailSink;

void Log::write(const std::string& line) {
    if (sink) {
        sink(line);
        return;
    }
    writeToConsole(line);
}

void Log::writeToConsole(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void Log::detail(const std::string& line) {
    if (detailSink) {
        detailSink(line);
    } else if (sink) {
        sink(line);
    }
}

void Log::setSink(Sink newSink) { sink = std::move(newSink); }

void Log::setDetailSink(Sink newSink) { detailSink = std::move(newSink); }
