/*
 * Works out where the data folder lies without creating it: an absolute XDG_DATA_HOME comes first,
 * then ".local/share" under the home directory, which falls back from HOME to the user database to
 * the current directory.
 */
#include "platform/DataDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

} // namespace

std::filesystem::path DataDirectory::defaultPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr) {
        const std::filesystem::path base = dataHome;
        // An empty path is not absolute, so an empty variable is passed over like a relative one.
        if (base.is_absolute()) {
            return base / applicationName;
        }
    }
    return homeDirectory() / ".local" / "share" / applicationName;
}

std::filesystem::path DataDirectory::fromOverride(const std::filesystem::path& directory) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    // If no absolute path can be made, the directory is used as given.
    return (error ? directory : absolute).lexically_normal();
}
