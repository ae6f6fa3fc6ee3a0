/*
 * Replaces a file by writing the new bytes to a staging file beside it, syncing them, renaming
 * that over the target and syncing the directory. The order matters: a rename that reached the
 * disk before the data could leave a cut-off file after a crash. The two halves, stage and commit,
 * share nothing but the staging path, so writers of the same target must take turns. keepAs and
 * setAside end in the same durable rename, and failures travel back as text.
 */
#include "platform/AtomicFile.h"

#include "platform/Log.h"
#include "platform/Platform.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

AtomicFile::Result failure(const std::string& action, const std::filesystem::path& file, int error) {
    return {"cannot " + action + " " + file.string() + ": " + std::strerror(error)};
}

// Creates each missing directory of the path with owner-only permissions.
AtomicFile::Result createDirectories(const std::filesystem::path& directory) {
    if (directory.empty()) {
        return {};
    }
    std::filesystem::path partial;
    for (const auto& part : directory) {
        partial /= part;
        // mkdir makes one level at a time: "/a/b" tries "/", "/a" and "/a/b". A level that is
        // there already answers EEXIST, which is no failure, and keeps the permissions it has.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return failure("create directory", partial, errno);
        }
    }
    return {};
}

AtomicFile::Result writeAll(int descriptor, std::span<const std::uint8_t> bytes,
                            const std::filesystem::path& file) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round
        // starts at byte 4096 with 5904 left.
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            // A signal came before any byte was written, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            return failure("write", file, errno);
        }
        done += static_cast<std::size_t>(written);
    }
    return {};
}

// A rename changes the directory, not the file, so it is sure to outlast a crash only after the
// directory itself is synced.
AtomicFile::Result syncDirectory(const std::filesystem::path& file) {
    std::filesystem::path directory = file.parent_path();
    // A bare file name has no parent path; its directory is the current one.
    if (directory.empty()) {
        directory = ".";
    }
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return failure("open directory", directory, errno);
    }
    const bool synced = ::fsync(descriptor) == 0;
    // Kept before close, which may change errno.
    const int error = errno;
    ::close(descriptor);
    return synced ? AtomicFile::Result{} : failure("sync directory", directory, error);
}

} // namespace

AtomicFile::Contents AtomicFile::read(const std::filesystem::path& file, std::size_t maxBytes) {
    Contents contents;
    // Without O_NONBLOCK opening a named pipe waits for a writer.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        // ENOENT also comes when a folder on the way is missing. Callers may start afresh on
        // Missing, so every other error has to be Failed.
        contents.status = errno == ENOENT ? Contents::Status::Missing : Contents::Status::Failed;
        contents.error = failure("open", file, errno).error;
        return contents;
    }
    struct stat status {};
    // Asked of the open descriptor and not of the path, so the file checked is the one read below.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {Contents::Status::Failed, {}, file.string() + " is not a regular file"};
    }
    contents.status = Contents::Status::Read;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            contents = {Contents::Status::Failed, {}, failure("read", file, errno).error};
            break;
        }
        if (got == 0) {
            break;
        }
        // Tested before the insert, so bytes never grows past maxBytes. A file of exactly maxBytes
        // passes: with a limit of 16384, four full buffers fit and one more byte is refused.
        if (contents.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            contents = {Contents::Status::TooLarge, {},
                        file.string() + " is larger than " + std::to_string(maxBytes) + " bytes"};
            break;
        }
        contents.bytes.insert(contents.bytes.end(), buffer, buffer + got);
    }
    ::close(descriptor);
    return contents;
}

AtomicFile::Result AtomicFile::write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    Result staged = stage(target, bytes);
    // A failed stage has left target as it was, and commit is not tried.
    return staged.ok() ? commit(target) : staged;
}

AtomicFile::Result AtomicFile::writeText(const std::filesystem::path& target, std::string_view text) {
    return write(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

AtomicFile::Result AtomicFile::stage(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    // The rename would put a file in place of a device, a pipe or a folder.
    if (struct stat status{}; ::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return {target.string() + " is not a regular file, so it is not replaced"};
    }
    if (Result created = createDirectories(target.parent_path()); !created.ok()) {
        return created;
    }
    const std::filesystem::path staging = stagingPath(target);
    // O_TRUNC empties a staging file left by a run that ended between stage and commit.
    const int descriptor = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return failure("create", staging, errno);
    }
    Result result = writeAll(descriptor, bytes, staging);
    if (result.ok() && ::fsync(descriptor) != 0) {
        result = failure("sync", staging, errno);
    }
    // The descriptor is closed in any case, but a close error counts only when nothing failed
    // earlier, so the first cause is the one reported.
    if (::close(descriptor) != 0 && result.ok()) {
        result = failure("close", staging, errno);
    }
    if (!result.ok()) {
        ::unlink(staging.c_str());
    }
    return result;
}

// Needs a successful stage of the same target before it; the rename takes whatever lies at the
// staging path.
AtomicFile::Result AtomicFile::commit(const std::filesystem::path& target) {
    return move(stagingPath(target), target);
}

AtomicFile::Result AtomicFile::move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return failure("rename " + from.string() + " to", to, errno);
    }
    // The rename is done by now: an error from here means that it may not outlast a crash, not
    // that the file at to is unchanged.
    return syncDirectory(to);
}

AtomicFile::Result AtomicFile::keepAs(const std::filesystem::path& from, const std::filesystem::path& to) {
    // link refuses a name that is taken, so it cannot replace to directly. The second name is made
    // at the staging path, cleared of leftovers first, and then renamed over to.
    const std::filesystem::path staging = stagingPath(to);
    ::unlink(staging.c_str());
    if (::link(from.c_str(), staging.c_str()) != 0) {
        return failure("link " + from.string() + " as", staging, errno);
    }
    Result moved = move(staging, to);
    if (!moved.ok()) {
        ::unlink(staging.c_str());
    }
    return moved;
}

bool AtomicFile::setAside(const std::filesystem::path& file) {
    return setAside(file, Platform::clock().secondsSince1970());
}

bool AtomicFile::setAside(const std::filesystem::path& file, double secondsSince1970) {
    const std::filesystem::path destination = setAsidePath(file, secondsSince1970);
    const Result moved = move(file, destination);
    if (!moved.ok()) {
        Log::notice("Could not move the unreadable file aside: " + moved.error);
        return false;
    }
    Log::notice("Moved the unreadable file " + file.string() + " to " + destination.string());
    return true;
}

std::filesystem::path AtomicFile::setAsidePath(const std::filesystem::path& file) {
    return setAsidePath(file, Platform::clock().secondsSince1970());
}

std::filesystem::path AtomicFile::setAsidePath(const std::filesystem::path& file, double secondsSince1970) {
    // floor rounds down before 1970 too: -0.5 becomes -1, where the cast alone would give 0.
    const auto seconds = static_cast<std::time_t>(std::floor(secondsSince1970));
    std::tm utc{};
    // gmtime_r fills the local utc; gmtime would use a buffer shared between threads.
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::filesystem::path destination = file;
    destination += std::string(".") + stamp + ".corrupt";
    std::error_code error;
    // The plain name counts as the first, so numbers start at "-2". When exists fails it returns
    // false and sets error instead of throwing, which ends the search with the name at hand.
    for (int number = 2; std::filesystem::exists(destination, error); ++number) {
        destination = file;
        destination += std::string(".") + stamp + "-" + std::to_string(number) + ".corrupt";
    }
    return destination;
}

std::filesystem::path AtomicFile::stagingPath(const std::filesystem::path& target) {
    std::filesystem::path staging = target;
    // Appended to the full name, so the staging file shares the target's directory: rename cannot
    // cross file systems.
    staging += ".tmp";
    return staging;
}
