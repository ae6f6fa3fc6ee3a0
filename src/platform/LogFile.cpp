/*
 * Keeps one run's log on disk and plugs it into Log. The constructor renames an older file before
 * opening with truncation, which would otherwise erase it. install registers lambdas that hold
 * this object's address, so the object must outlive their use; its destructor clears the sinks.
 */
#include "platform/LogFile.h"

#include "platform/Log.h"

LogFile::LogFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (std::filesystem::is_regular_file(file, error)) {
        std::filesystem::rename(file, previousRun(file), error);
    }
    out.open(file, std::ios::out | std::ios::trunc);
}

std::filesystem::path LogFile::previousRun(const std::filesystem::path& file) {
    std::filesystem::path kept = file;
    kept += ".1";
    return kept;
}

void LogFile::write(const std::string& line) {
    if (out.is_open()) {
        out << line << '\n';
        out.flush();
    }
}

void LogFile::install(Terminal terminal) {
    installed = true;
    const auto toConsoleAndFile = [this](const std::string& line) {
        Log::writeToConsole(line);
        write(line);
    };
    const auto toFile = [this](const std::string& line) { write(line); };
    if (terminal == Terminal::Verbose || !isOpen()) {
        Log::setSink(toConsoleAndFile);
    } else {
        Log::setSink(toFile);
    }
    Log::setNoticeSink(toConsoleAndFile);
    Log::setDetailSink(toFile);
}

LogFile::~LogFile() {
    // A log file that was never installed leaves the sinks alone, since they may belong to another
    // owner.
    if (installed) {
        Log::setSink({});
        Log::setNoticeSink({});
        Log::setDetailSink({});
    }
}
