#pragma once

#include <filesystem>
#include <string>

// An exclusive hold on a data folder for as long as it lives, so that two games never play on
// the same files. The lock file inside the folder names the process that holds it.
class DataDirectoryLock {
public:
    static constexpr char fileName[] = "pelletworks.lock";

    explicit DataDirectoryLock(const std::filesystem::path& folder);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    bool held() const { return descriptor >= 0; }
    // Why the folder could not be taken: which process uses it, or what failed.
    const std::string& problem() const { return problem_; }

private:
    int descriptor = -1;
    std::string problem_;
};
