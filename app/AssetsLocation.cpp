/*
 * Picks the default assets folder: first one located from the running binary, then a path fixed at
 * build time.
 */
#include "AssetsLocation.h"

namespace {

std::filesystem::path runningExecutable() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : executable;
}

} // namespace

std::filesystem::path defaultAssetsDirectory() {
    const std::filesystem::path executable = runningExecutable();
    if (!executable.empty()) {
        // Two parent steps drop the file name and its folder, so /usr/bin/pelletworks leads to
        // /usr.
        const std::filesystem::path installed =
            executable.parent_path().parent_path() / PELLETWORKS_INSTALLED_ASSETS_DIR;
        std::error_code error;
        if (std::filesystem::is_directory(installed / "scene", error)) {
            return installed;
        }
    }
    return PELLETWORKS_SOURCE_ASSETS_DIR;
}
