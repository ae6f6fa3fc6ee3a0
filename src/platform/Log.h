#pragma once

#include <functional>
#include <string>

// The diagnostic console: lines for developers, never shown to the player. Lines may be
// written from any thread; a sink never runs on two at once.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;
    // A console line: the log file keeps it, the terminal shows it only when asked to.
    static void write(const std::string& line);
    // A warning, an error or the run's end line: the terminal shows it as well as the log file
    // (without a notice sink it goes where write's lines go).
    static void notice(const std::string& line);
    // A line of detail for the log file, kept off the terminal (without a log file it goes where
    // write's lines go, but never to the console).
    static void detail(const std::string& line);
    // Replaces where lines go; an empty sink restores the console.
    static void setSink(Sink sink);
    // Where notice lines go; empty sends them to the sink.
    static void setNoticeSink(Sink sink);
    // Where detail lines go; empty sends them to the sink.
    static void setDetailSink(Sink sink);
    // Writes straight to the console, whatever the sink.
    static void writeToConsole(const std::string& line);

private:
    // Hands the line to the preferred sink, else to the sink, else (if so asked) to the console.
    static void deliver(const Sink& preferred, bool consoleWithoutSink, const std::string& line);

    static Sink sink;
    static Sink noticeSink;
    static Sink detailSink;
};
