#include "platform/DataDirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::string holderOf(int descriptor) {
    char text[32] = {};
    const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
    std::string holder = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) {
        holder.pop_back();
    }
    return holder.empty() ? "another process" : "process " + holder;
}

} // namespace

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / fileName;
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (opened < 0) {
        problem_ = "cannot open " + file.string() + ": " + std::strerror(errno);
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
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const bool named =
        ::ftruncate(opened, 0) == 0 && ::pwrite(opened, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    descriptor = opened;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}
