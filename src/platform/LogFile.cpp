#include "platform/LogFile.h"

#include "platform/Log.h"

LogFile::LogFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    out.open(file, std::ios::out | std::ios::trunc);
}

void LogFile::write(const std::string& line) {
    if (out.is_open()) {
        out << line << '\n';
        out.flush();
    }
}

void LogFile::install() {
    installed = true;
    Log::setSink([this](const std::string& line) {
        Log::writeToConsole(line);
        write(line);
    });
    Log::setDetailSink([this](const std::string& line) { write(line); });
}

LogFile::~LogFile() {
    if (installed) {
        Log::setSink({});
        Log::setDetailSink({});
    }
}
