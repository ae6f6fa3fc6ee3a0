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
    // This process cannot write in the folder (a read-only file system, no permission), so it
    // changes nothing there and needs no hold; problem() says why.
    bool readOnly() const { return readOnly_; }
    // Why the folder could not be taken: which process uses it, or what failed.
    const std::string& problem() const { return problem_; }

private:
    // Sets problem_ (and readOnly_) for a lock file that open refused with error.
    void refuse(const std::filesystem::path& folder, const std::filesystem::path& file, int error);

    int descriptor = -1;
    bool readOnly_ = false;
    std::string problem_;
};
