/*
 * Checks how the data directory is chosen: from XDG_DATA_HOME if that is an absolute path,
 * otherwise from HOME, or from an override that is made absolute. The cases change the process
 * environment and the directory held by Platform, so they put back what they change, the
 * environment through a scoped object and Platform through its reset.
 */
#include "platform/DataDirectory.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable (or unsets it) for the life of the object.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name(name) {
        // The old text is copied before the variable changes, because setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            saved = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable did not exist before, so it is removed again rather
    // than set to an empty text.
    ~EnvironmentVariable() { saved ? ::setenv(name, saved->c_str(), 1) : ::unsetenv(name); }

private:
    // Not a copy: the name must outlive the object, as the literals used here do.
    const char* name;
    std::optional<std::string> saved;
};

} // namespace

TEST(DataDirectory, FollowsXdgDataHomeWhenAbsoluteElseHome) {
    const EnvironmentVariable home("HOME", "/home/player");
    {
        const EnvironmentVariable dataHome("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(DataDirectory::defaultPath(), "/data/home/pelletworks");
    }
    // The null makes the constructor unset the variable; the cast gives the list a single element
    // type.
    for (const char* ignored : {"relative/data", "", static_cast<const char*>(nullptr)}) {
        const EnvironmentVariable dataHome("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataDirectory::defaultPath(), "/home/player/.local/share/pelletworks");
    }
}

TEST(DataDirectory, AnOverrideIsMadeAbsolute) {
    EXPECT_EQ(DataDirectory::fromOverride("/tmp/x/../saves"), "/tmp/saves");
    EXPECT_EQ(DataDirectory::fromOverride("saves"), std::filesystem::current_path() / "saves");
}

TEST(DataDirectory, PlatformStartsAtTheDefaultAndResetsToIt) {
    Platform::setDataDirectory("/somewhere/else");
    EXPECT_EQ(Platform::dataDirectory(), "/somewhere/else");
    Platform::reset();
    EXPECT_EQ(Platform::dataDirectory(), DataDirectory::defaultPath());
}
