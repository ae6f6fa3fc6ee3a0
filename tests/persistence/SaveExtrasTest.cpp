/*
 * Checks a small store of values kept beside the save file, in which an entry is found by the
 * bytes of the save it belongs to. The tests record values against short byte vectors that play
 * the part of saves, through one store in a fresh temporary folder, and read them back with
 * valuesFor. A lookup without a sound matching entry gives 0 instead of failing, so 0 is what a
 * forgotten, foreign or damaged entry looks like here.
 */
#include "persistence/SaveExtras.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class SaveExtrasTest : public ::testing::Test {
protected:
    TemporaryDirectory folder;
    SaveExtras extras{folder.path() / SaveExtras::fileName};
    const Bytes first{1, 2, 3};
    const Bytes second{4, 5, 6};
    const Bytes third{7, 8, 9};
    const Bytes fourth{10, 11, 12};
};

TEST_F(SaveExtrasTest, EachSaveFindsItsOwnValuesAmongTheLastThree) {
    ASSERT_TRUE(extras.record(first, {100}).ok());
    // The 0 sits between 100 and 300, so a lookup that slipped to a neighbouring entry would show.
    ASSERT_TRUE(extras.record(second, {0}).ok());
    ASSERT_TRUE(extras.record(third, {300}).ok());
    // A crash after the values of the third save were filed and before it was written leaves the
    // second save (or the first, as its backup) on the disk: each finds its own.
    EXPECT_EQ(extras.valuesFor(third).idleIncomeWaiting, 300);
    EXPECT_EQ(extras.valuesFor(second).idleIncomeWaiting, 0);
    EXPECT_EQ(extras.valuesFor(first).idleIncomeWaiting, 100);
    ASSERT_TRUE(extras.record(fourth, {400}).ok());
    EXPECT_EQ(extras.valuesFor(first).idleIncomeWaiting, 0) << "only the last three saves are kept";
    EXPECT_EQ(extras.valuesFor(Bytes{42}).idleIncomeWaiting, 0) << "a save from elsewhere has none";
}

TEST_F(SaveExtrasTest, AGatheredAmountIsNotOfferedAgainByTheSaveThatFollows) {
    ASSERT_TRUE(extras.record(first, {240000}).ok());
    // The lookup by the bytes of second must not reach back to the 240000 filed under first.
    ASSERT_TRUE(extras.record(second, {}).ok());
    EXPECT_EQ(extras.valuesFor(second).idleIncomeWaiting, 0);
}

TEST_F(SaveExtrasTest, NothingIsWrittenWhileEverySaveHasTheDefaults) {
    // The call still reports success although it leaves no file behind.
    ASSERT_TRUE(extras.record(first, {}).ok());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / SaveExtras::fileName));
}

TEST_F(SaveExtrasTest, ADamagedFileOrUnsoundValuesGiveTheDefaults) {
    // Using the real fingerprint of first makes the entries below match it, so the 0 comes from
    // the amount being turned down and not from a missing entry.
    const std::string fingerprint = SaveExtras::fingerprint(first);
    const char* contents[] = {
        "not json",
        "{\"saves\": 3}",
        "[]",
    };
    for (const char* text : contents) {
        TemporaryDirectory::writeText(folder.path() / SaveExtras::fileName, text);
        EXPECT_EQ(extras.valuesFor(first).idleIncomeWaiting, 0) << text;
    }
    // A negative amount, a string, and a number beyond the largest double (about 1.8e308).
    for (const char* amount : {"-5", "\"many\"", "1e400"}) {
        TemporaryDirectory::writeText(folder.path() / SaveExtras::fileName,
                                      std::string("{\"saves\": [{\"save\": \"") + fingerprint +
                                          "\", \"idleIncomeWaiting\": " + amount + "}]}");
        EXPECT_EQ(extras.valuesFor(first).idleIncomeWaiting, 0) << amount;
    }
    // The file still holds the 1e400 entry from the last pass of the loop.
    ASSERT_TRUE(extras.record(first, {7}).ok()) << "a damaged file is replaced";
    EXPECT_EQ(extras.valuesFor(first).idleIncomeWaiting, 7);
}

} // namespace
