#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and crash-safe whole-file replacement of the small files in the data directory.
class AtomicFile {
public:
    // Success, or what failed.
    struct Result {
        std::string error;
        bool ok() const { return error.empty(); }
    };

    struct Contents {
        // Failed: the file could not be read (permission, I/O error, not a regular file...); TooLarge: it was
        // read far enough to know that it is larger than asked for.
        enum class Status { Read, Missing, Failed, TooLarge };
        Status status = Status::Missing;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };

    // The whole regular file; a file larger than maxBytes fails without being read further.
    static Contents read(const std::filesystem::path& file, std::size_t maxBytes);

    // Replaces target with bytes; a crash at any moment leaves either the old or the new content.
    // Creates the directory (owner-only) when it is missing. A target that is there and is not a
    // regular file (a device, a pipe, a folder) is left as it is and the write fails.
    static Result write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    // write with the bytes of a text.
    static Result writeText(const std::filesystem::path& target, std::string_view text);
    // The first half of write: bytes durably in the staging file beside target, target untouched.
    static Result stage(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    // The second half of write: the staging file durably renamed over target.
    static Result commit(const std::filesystem::path& target);

    // Durably renames from to to, replacing what was at to.
    static Result move(const std::filesystem::path& from, const std::filesystem::path& to);
    // Durably gives the file at from the name to as well, replacing what was at to, without
    // copying it: for a file only ever replaced whole (by write), never changed in place. Fails
    // where the file system has no hard links, and then nothing changed.
    static Result keepAs(const std::filesystem::path& from, const std::filesystem::path& to);

    // Moves an unreadable file to setAsidePath so that nothing overwrites it, and logs where it
    // went; false (logged too) when it could not be moved.
    static bool setAside(const std::filesystem::path& file);
    // The same at the time secondsSince1970 instead of the platform clock's; for any thread.
    static bool setAside(const std::filesystem::path& file, double secondsSince1970);

    static std::filesystem::path stagingPath(const std::filesystem::path& target);
    // A free name beside file for keeping it: its name, the time in UTC and ".corrupt"
    // ("pelletworks.dat.20261224-101500.corrupt"), numbered when that name is taken already.
    static std::filesystem::path setAsidePath(const std::filesystem::path& file);
    static std::filesystem::path setAsidePath(const std::filesystem::path& file, double secondsSince1970);
};
