#pragma once

#include <filesystem>

// Where the game's sprites and scene content are when no --assets is given: beside the
// installed executable (prefix/share/pelletworks/assets for prefix/bin/pelletworks), else the
// source tree the executable was built from.
std::filesystem::path defaultAssetsDirectory();
