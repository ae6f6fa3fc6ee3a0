#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// The log file of one run: started afresh at each start, each line written through at once.
class LogFile {
public:
    // Opens (and empties) the file; if that fails, lines only go to the console.
    explicit LogFile(const std::filesystem::path& file);

    bool isOpen() const { return out.is_open(); }
    void write(const std::string& line);
    // Sends Log lines to the console and to this file until the file is gone.
    void install();
    ~LogFile();

private:
    std::ofstream out;
    bool installed = false;
};
