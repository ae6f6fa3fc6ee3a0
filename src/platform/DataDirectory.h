#pragma once

#include <filesystem>

// Where the player's files live.
class DataDirectory {
public:
    static constexpr char applicationName[] = "pelletworks";

    // $XDG_DATA_HOME/pelletworks when that is an absolute path, else ~/.local/share/pelletworks.
    static std::filesystem::path defaultPath();
    // A directory given on the command line, made absolute against the current directory.
    static std::filesystem::path fromOverride(const std::filesystem::path& directory);
};
