#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// The log file of one run, each line written through at once. The previous run's log is kept
// beside it (see previousRun), so that the log of a run that crashed outlives the next start.
class LogFile {
public:
    // Whether the terminal shows the console lines too, or only the notices.
    enum class Terminal { Quiet, Verbose };

    // Keeps the previous run's file as previousRun(file), then opens the file afresh; if that
    // fails, every line goes to the console.
    explicit LogFile(const std::filesystem::path& file);

    // Where the previous run's log is kept: the file's name followed by ".1".
    static std::filesystem::path previousRun(const std::filesystem::path& file);

    bool isOpen() const { return out.is_open(); }
    void write(const std::string& line);
    // Sends Log lines to this file, and notices (all lines when verbose, or when the file could
    // not be opened) to the console too, until the file is gone.
    void install(Terminal terminal);
    ~LogFile();

private:
    std::ofstream out;
    bool installed = false;
};
