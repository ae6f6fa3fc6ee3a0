/*
 * Checks how amounts are written with letter suffixes, in scientific or in engineering notation,
 * and how the player's choice is stored and read back. The formatter depends on two pieces of
 * shared state, the prestige level in the saved record and the notation in the preferences, so a
 * live GameSession has to exist around each call. The restart test builds its own sessions, one
 * after the other, to show that the choice survives in a file.
 */
#include "model/NumberNotation.h"
#include "model/Brain.h"
#include "model/DisplayFormat.h"
#include "model/PreferenceKeys.h"
#include "persistence/SaveData.h"
#include "platform/FileKeyValueStore.h"
#include "platform/Platform.h"
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct NotationCase {
    int prestigeLevel;
    double value;
    const char* suffixes;
    const char* scientific;
    const char* engineering;
};

class NumberNotationTest : public ::testing::Test {
protected:
    // Not named in the tests below; it is there so that the saved record and the preferences they
    // reach through static calls belong to a fresh session.
    GameSession session;
};

TEST_F(NumberNotationTest, WritesEachAmountInEachNotation) {
    // Amounts below a million look the same in all three columns, and 999999 rounds up into the
    // next unit. The suffix column rounds differently from the engineering one, 12.4M against
    // 12.3e6 and 987M against 988e6, so neither can be derived from the other. Infinity is written
    // like the largest double.
    const std::vector<NotationCase> cases{
        {0, 0, "0.00", "0.00", "0.00"},
        {0, 7.5, "7.5", "7.5", "7.5"},
        {0, 123456, "123K", "123K", "123K"},
        {0, 999999, "1.00M", "1.00e6", "1.00e6"},
        {0, 1e6, "1.00M", "1.00e6", "1.00e6"},
        {0, 1.5e9, "1.5B", "1.50e9", "1.50e9"},
        {0, 12345678, "12.4M", "1.23e7", "12.3e6"},
        {0, 987654321, "987M", "9.88e8", "988e6"},
        {0, 1.23e15, "1.2aa", "1.23e15", "1.23e15"},
        {0, 2.5e16, "25.0aa", "2.50e16", "25.0e15"},
        {0, 9.999e21, "10.0ac", "1.00e22", "10.0e21"},
        {0, 1e93, "1.00ba", "1.00e93", "1.00e93"},
        {0, std::numeric_limits<double>::max(), "179dt", "1.80e308", "180e306"},
        {0, std::numeric_limits<double>::infinity(), "179dt", "1.80e308", "180e306"},
        // The prestige shift counts in the exponent as it does in the suffix.
        {17, 500, "500T", "5.00e14", "500e12"},
        {20, 5e6, "5.00an", "5.00e54", "5.00e54"},
        {20, 50, "50.0", "50.0", "50.0"},
    };
    for (const NotationCase& c : cases) {
        SaveData::gameState().prestigeLevel = c.prestigeLevel;
        // The suffix notation must stay identical to the general display formatter, not just match
        // the table.
        EXPECT_EQ(NumberNotation::number(c.value, NumberNotation::Suffixes),
                  DisplayFormat::convertValueToDisplayNoDollar(c.value));
        EXPECT_EQ(NumberNotation::number(c.value, NumberNotation::Suffixes), c.suffixes) << c.value;
        EXPECT_EQ(NumberNotation::number(c.value, NumberNotation::Scientific), c.scientific) << c.value;
        EXPECT_EQ(NumberNotation::number(c.value, NumberNotation::Engineering), c.engineering) << c.value;
    }
}

TEST_F(NumberNotationTest, MoneyCarriesTheCurrencySignAndFollowsTheStoredChoice) {
    EXPECT_EQ(NumberNotation::money(2.5e16), "$25.0aa");
    NumberNotation::store(NumberNotation::Engineering);
    EXPECT_EQ(NumberNotation::money(2.5e16), "$25.0e15");
    EXPECT_EQ(NumberNotation::money(-1), "$-1.00");
    // No notation has the number 7; an unknown stored value reads as Suffixes.
    Platform::preferences().setInt(PreferenceKeys::notation, 7);
    EXPECT_EQ(NumberNotation::stored(), NumberNotation::Suffixes);
}

TEST_F(NumberNotationTest, StepsRoundItsChoices) {
    NumberNotation::Choice choice = NumberNotation::Suffixes;
    std::vector<std::string> labels;
    // One step more than there are choices, so the last label shows the return to the first.
    for (int i = 0; i < NumberNotation::count + 1; ++i) {
        labels.emplace_back(NumberNotation::label(choice));
        choice = NumberNotation::next(choice);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Suffixes", "Scientific", "Engineering", "Suffixes"}));
}

// Uses no fixture, since the fixture would hold a session of its own beside the two built here.
TEST(NumberNotationRestartTest, TheChosenNotationIsReadBackFromTheDataFolderAtTheNextStart) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pelletworks-notation-test";
    // Clears what an interrupted earlier run may have left, so that an old preference cannot make
    // the test pass.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preferences.txt";
    {
        GameSession::Services services;
        services.preferences = std::make_shared<FileKeyValueStore>(file);
        GameSession first(services);
        NumberNotation::store(NumberNotation::Scientific);
    }
    GameSession::Services services;
    services.preferences = std::make_shared<FileKeyValueStore>(file);
    GameSession second(services);
    EXPECT_EQ(NumberNotation::stored(), NumberNotation::Scientific);
    SaveData::gameState().bank = 4.56e17;
    EXPECT_EQ(Brain::world().getBankDisplay(), "$4.56e17");
    std::filesystem::remove_all(folder);
}

TEST_F(NumberNotationTest, TheLegendNamesTheFirstLetterSuffixesFromTheFormattersTable) {
    EXPECT_EQ(NumberNotation::letterSuffixLegend(), "aa = 1e15, ab = 1e18, ac = 1e21, \u2026");
    EXPECT_FALSE(NumberNotation::showsLetterSuffix(9.99e14));
    EXPECT_TRUE(NumberNotation::showsLetterSuffix(1e15));
    // Prestige level 17 shifts displayed amounts by twelve digits, so 2000 is shown as 2e15, which
    // is past the 1e15 where letters begin.
    SaveData::gameState().prestigeLevel = 17;
    EXPECT_TRUE(NumberNotation::showsLetterSuffix(2000));
}

}  // namespace
