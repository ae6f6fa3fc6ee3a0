#pragma once

#include <functional>
#include <string>

// The diagnostic console: lines for developers, never shown to the player.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;
    static void write(const std::string& line);
    // A line of detail for the log file, kept off the terminal (without a log file it goes where
    // write's lines go, but never to the console).
    static void detail(const std::string& line);
    // Replaces where lines go; an empty sink restores the console.
    static void setSink(Sink sink);
    // Where detail lines go; empty sends them to the sink.
    static void setDetailSink(Sink sink);
    // Writes straight to the console, whatever the sink.
    static void writeToConsole(const std::string& line);

private:
    static Sink sink;
    static Sink detailSink;
};
