/*
 * Checks that the preferences store keeps integers in a file across instances and copes with a
 * damaged file and a failed write. A second store opened on the same path shows what really
 * reached the disk, while the first also answers from memory.
 */
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

#include "model/PreferenceKeys.h"
#include "platform/AtomicFile.h"
#include "platform/FileKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

// The test framework builds a new fixture for each test, so no test sees another's file or log
// lines.
class StoreFile : public ::testing::Test {
protected:
    std::filesystem::path file() const { return directory.path() / FileKeyValueStore::fileName; }

    TemporaryDirectory directory;
    LogCapture log;
};

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

TEST_F(StoreFile, KeepsValuesAcrossInstancesWithDefaultsForAbsentKeys) {
    {
        FileKeyValueStore store(file());
        EXPECT_EQ(store.getInt(PreferenceKeys::adConsent, 1), 1);
        EXPECT_FALSE(store.hasKey(PreferenceKeys::facebook));
        store.setInt(PreferenceKeys::facebook, 1);
        store.setInt(PreferenceKeys::adConsent, 0);
        EXPECT_EQ(store.getInt(PreferenceKeys::facebook), 1);
    }
    FileKeyValueStore reopened(file());
    EXPECT_EQ(reopened.getInt(PreferenceKeys::facebook), 1);
    // The default passed is 1, so a 0 can come from the file alone.
    EXPECT_EQ(reopened.getInt(PreferenceKeys::adConsent, 1), 0);
    EXPECT_EQ(reopened.getInt(PreferenceKeys::everAttemptedSignIn), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoreFile, ADamagedFileIsLoggedKeptAsideAndTheStoreStartsEmpty) {
    // The first line is valid, but "one" is not an integer, and that one bad line makes the whole
    // file count as damaged.
    const std::vector<std::uint8_t> damaged = bytesOf("pelletworks-preferences 1\nfacebook one\n");
    TemporaryDirectory::write(file(), damaged);

    FileKeyValueStore store(file());

    EXPECT_FALSE(store.hasKey(PreferenceKeys::facebook));
    EXPECT_TRUE(log.has("preferences file is unreadable"));
    // An assertion that ends the test, because the next line indexes the list.
    ASSERT_EQ(TemporaryDirectory::setAsideCopies(file()).size(), 1u);
    EXPECT_EQ(TemporaryDirectory::read(TemporaryDirectory::setAsideCopies(file())[0]), damaged);
    store.setInt(PreferenceKeys::twitter, 1);
    EXPECT_EQ(FileKeyValueStore(file()).getInt(PreferenceKeys::twitter), 1);
}

TEST_F(StoreFile, AChangeThatCannotBeWrittenIsKeptAndWrittenWithTheNextChange) {
    FileKeyValueStore store(file());
    // A directory standing at the staging path keeps the store from creating its staging file
    // there, so the write fails.
    std::filesystem::create_directory(AtomicFile::stagingPath(file()));
    store.setInt(PreferenceKeys::hasShownConsent, 1);
    EXPECT_EQ(store.getInt(PreferenceKeys::hasShownConsent), 1);
    EXPECT_TRUE(log.has("Could not write the preferences"));
    EXPECT_FALSE(std::filesystem::exists(file()));

    std::filesystem::remove(AtomicFile::stagingPath(file()));
    // The value equals the one already in memory. It must still be written, because the earlier
    // attempt did not reach the file; skipping unchanged values would lose it.
    store.setInt(PreferenceKeys::hasShownConsent, 1);
    EXPECT_EQ(FileKeyValueStore(file()).getInt(PreferenceKeys::hasShownConsent), 1);
}
