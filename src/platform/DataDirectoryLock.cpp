#include "platform/DataDirectoryLock.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The process id the holder has written: the first line of the file, whole digits ended by a
// newline; empty while the holder has not written it all.
std::string writtenHolder(int descriptor) {
    char text[32] = {};
    const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
    const std::string content = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
    const std::size_t end = content.find('\n');
    if (end == std::string::npos || end == 0) {
        return {};
    }
    const std::string pid = content.substr(0, end);
    const bool digits =
        std::all_of(pid.begin(), pid.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? pid : std::string();
}

// The holder writes its id just after it takes the lock: a reader that comes in between waits
// for it a little.
std::string holderOf(int descriptor) {
    constexpr int attempts = 20;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (const std::string pid = writtenHolder(descriptor); !pid.empty()) {
            return "process " + pid;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return "another process";
}

std::string notARegularFile(const std::filesystem::path& file) {
    return file.string() + " is not a regular file; remove it if no game uses the folder";
}

bool isRegularFile(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Writes the id over what is there before cutting the file to it, so that a reader finds
// either a whole id on the first line or an empty file, never a file emptied for the writing.
void nameHolder(int descriptor) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::pwrite(descriptor, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())) {
        [[maybe_unused]] const int cut = ::ftruncate(descriptor, static_cast<off_t>(pid.size()));
    }
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    // A link is never followed: it could make the lock empty any file it names.
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (opened < 0) {
        refuse(folder, file, errno);
        return;
    }
    if (!isRegularFile(opened)) {
        ::close(opened);
        problem_ = notARegularFile(file);
        return;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        problem_ = error == EWOULDBLOCK ? "the data folder " + folder.string() + " is in use by " + holderOf(opened)
                                         : "cannot lock " + file.string() + ": " + std::strerror(error);
        ::close(opened);
        return;
    }
    // The process id names the holder to a second game; the lock holds even if it cannot be written.
    nameHolder(opened);
    descriptor = opened;
}

void DataDirectoryLock::refuse(const std::filesystem::path& folder, const std::filesystem::path& file,
                               int error) {
    if (error == ELOOP || error == EISDIR) {
        problem_ = notARegularFile(file);
        return;
    }
    if (error == EROFS || (error == EACCES && ::access(folder.c_str(), W_OK) != 0)) {
        readOnly_ = true;
        problem_ = std::strerror(error);
        return;
    }
    problem_ = "cannot open " + file.string() + ": " + std::strerror(error);
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor >= 0) {
        // Emptied while still held, so that the next reader never takes a gone holder's id for a live one.
        [[maybe_unused]] const int emptied = ::ftruncate(descriptor, 0);
        ::close(descriptor);
    }
}
