/*
 * Runs a table of field values, most of them outside their range, through the two ways a save
 * enters the game. Importing a text refuses such a save, names the field and its range, and leaves
 * the files alone. Loading from disk instead brings the field into its range, logs it and sets a
 * copy of the original aside. Fields are reached by name through gameStateMembers, so a row needs
 * only a name, a stored value and the expected results. The ranges of the time stamps depend on
 * the session's clock, which therefore stands still.
 */
#include "GameStateSamples.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TemporaryDirectory.h"

#include "model/Brain.h"
#include "model/Utilities.h"
#include "platform/cipher/Base64.h"
#include "persistence/GameStateMembers.h"
#include "persistence/SaveData.h"
#include "persistence/SaveTransfer.h"
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

// The fixture's clock stands at now + 0.5, yet the limit expected for lastTimeStamp is 1700000000,
// so the fraction is dropped.
constexpr double now = 1'700'000'000;
// 604800 seconds, which puts the latest end of a timed income bonus at 1700604800.
constexpr double week = 7 * 24 * 60 * 60;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double int32Max = std::numeric_limits<std::int32_t>::max();

// Applies apply to the field called name, or to the element of the levels array that "ballLevel[3]" names.
template <typename Apply> void onField(GameState& state, std::string_view name, Apply apply) {
    // Without a bracket this is npos, and substr(0, npos) is the whole name, so plain fields and
    // array elements share one lookup: "ballLevel[3]" looks for "ballLevel".
    const std::size_t bracket = name.find('[');
    const auto member = std::find_if(gameStateMembers.begin(), gameStateMembers.end(),
                                     [&](const GameStateMember& each) { return each.name == name.substr(0, bracket); });
    // A failed assertion returns from this function only. The test is marked as failed, but the
    // caller goes on, and fieldOf then returns 0.
    ASSERT_NE(member, gameStateMembers.end()) << name;
    // The member's field is a variant of pointers to members of different types, so the lambda is
    // compiled once for each of them.
    std::visit(
        [&](auto field) {
            auto& value = state.*field;
            // The choice has to be made at compile time, since a plain number has no at.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, GameStateMember::Levels>) {
                // The text after the bracket is "3]"; stoul stops at the first character that is
                // no digit and gives 3.
                apply(value.at(std::stoul(std::string(name.substr(bracket + 1)))));
            } else {
                apply(value);
            }
        },
        member->field);
}

void setField(GameState& state, std::string_view name, double value) {
    // The cast lets one table of doubles serve fields of each type. Rows with nan or inf must name
    // floating-point fields, because converting those values to an integer is undefined.
    onField(state, name, [value](auto& field) { field = static_cast<std::decay_t<decltype(field)>>(value); });
}

// The state is taken by value because onField needs one it may change, while callers pass a const
// one.
double fieldOf(GameState state, std::string_view name) {
    double value = 0;
    onField(state, name, [&value](const auto& field) { value = static_cast<double>(field); });
    return value;
}

int occurrences(const std::string& text, const std::string& part) {
    int found = 0;
    // The search resumes one character after the last match began, so overlapping matches would
    // count as well.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// One row of the table: a value planted in a field, and what an import and a load are expected to
// make of it.
struct Hostile {
    const char* field;
    double stored;
    // What the import's refusal says; empty when the import takes the save.
    const char* importSays;
    // The field's value after Load. In rows that the import takes it equals stored.
    double loadedAs;
};

// Load moves a value to the nearer end of its range: for prestigeLevel 2147483647 becomes 4554 and
// -1 becomes 0. An infinity goes to the end on its side, and a value that is not a number goes to
// the lower end, which is 1 for globalMultiplier and 0 for bank. The messages are searched for as
// parts of the error, so they may stop before its end.
const Hostile hostiles[] = {
    {"globalMultiplier", nan, "globalMultiplier is not a number (it must be from 1 to 3.402823466e+38", 1},
    {"globalMultiplier", 0, "globalMultiplier is 0 (it must be from 1 to", 1},
    {"globalMultiplier", inf, "globalMultiplier is inf", std::numeric_limits<float>::max()},
    {"cash", inf, "cash is inf (it must be from 0 to 1.797693135e+308", Utilities::maxMoney},
    {"bank", nan, "bank is not a number", 0},
    {"lifetimeBank", -1, "lifetimeBank is -1 (it must be from 0", 0},
    {"gold", -inf, "gold is -inf", 0},
    {"incomePerSecond", nan, "incomePerSecond is not a number", 0},
    {"prestigeLevel", -1, "prestigeLevel is -1 (it must be from 0 to 4554", 0},
    {"prestigeLevel", int32Max, "prestigeLevel is 2147483647 (it must be from 0 to 4554", 4554},
    {"gravityLevel", 0, "gravityLevel is 0 (it must be from 1 to 20", 1},
    {"periodLevel", int32Max, "periodLevel is 2147483647 (it must be from 1 to 20", 20},
    {"speedLevel_Hammer", int32Max, "speedLevel_Hammer is 2147483647 (it must be from 1 to 29", 29},
    {"heightLevel_Hammer", -1, "heightLevel_Hammer is -1 (it must be from 1 to 35", 1},
    {"speedLevel_Grinder", 32, "speedLevel_Grinder is 32 (it must be from 1 to 31", 31},
    {"teethSizeLevel_Grinder", 14, "teethSizeLevel_Grinder is 14 (it must be from 1 to 13", 13},
    {"teethCountLevel_Grinder", 0, "teethCountLevel_Grinder is 0 (it must be from 1 to 20", 1},
    {"sizeLevel_Grinder", 22, "sizeLevel_Grinder is 22 (it must be from 1 to 21", 21},
    {"ballLevel[0]", -1, "ballLevel[0] is -1 (it must be from 0 to 9999", 0},
    {"ballLevel[12]", int32Max, "ballLevel[12] is 2147483647 (it must be from 0 to 9999", 9999},
    {"ballsCrushedLevel", 8, "ballsCrushedLevel is 8 (it must be from 0 to 7", 7},
    {"minutesRetentionLV", -1, "minutesRetentionLV is -1 (it must be from 0 to 6", 0},
    {"easterEggIndex", 11, "easterEggIndex is 11 (it must be from 0 to 10", 10},
    {"ballsCrushed", nan, "ballsCrushed is not a number", 0},
    {"gathers", -3, "gathers is -3 (it must be from 0", 0},
    {"minutesInApp", inf, "minutesInApp is inf", std::numeric_limits<double>::max()},
    {"elapsedTime", nan, "elapsedTime is not a number", 0},
    {"elapsedTime", -1, "elapsedTime is -1 (it must be from 0", 0},
    {"lastTimeStamp", int32Max, "lastTimeStamp is 2147483647 (it must be from 0 to 1700000000", now},
    {"timeSinceLastAdDrop", -1, "timeSinceLastAdDrop is -1 (it must be from 0 to 1700000000", 0},
    {"timeSinceLastAdDouble", now + 1, "timeSinceLastAdDouble is 1700000001 (it must be from 0 to 1700000000", now},
    {"doubleIncomeEndTimeStamp", int32Max, "doubleIncomeEndTimeStamp is 2147483647 (it must be from 0 to 1700604800",
     now + week},
    {"savegameVersion", 2, "savegameVersion is 2 (it must be from 0 to 1", 1},
    // The ends of the ranges, and the spare fields, which nothing reads.
    {"prestigeLevel", 4554, "", 4554},
    {"ballLevel[5]", 9999, "", 9999},
    {"globalMultiplier", 1, "", 1},
    {"cash", Utilities::maxMoney, "", Utilities::maxMoney},
    {"lastTimeStamp", now, "", now},
    {"quadIncomeEndTimeStamp", now + week, "", now + week},
    {"savegameVersion", 0, "", 0},
    {"spareInt4", -5, "", -5},
};

class UnsoundSave : public ::testing::Test {
protected:
    std::filesystem::path save() const { return directory.path() / "pelletworks.dat"; }
    // Starting from a playable state makes the planted value the only thing in the save that can
    // be unsound.
    static GameState with(const Hostile& hostile) {
        GameState state = GameStateSamples::playable(3);
        setField(state, hostile.field, hostile.stored);
        return state;
    }
    // Builds the import text straight from the encoder, so a state with unsound values gets into
    // it without passing through a file or an export.
    std::string textOf(const GameState& state) const {
        return std::string(SaveTransfer::header) + Base64::encode(saveData.encode(state)) + "\n";
    }
    void removeSetAsideCopies() const {
        for (const auto& copy : TemporaryDirectory::setAsideCopies(save())) {
            std::filesystem::remove(copy);
        }
    }

    TemporaryDirectory directory;
    GameSession session{{.clock = std::make_shared<ManualClock>(now + 0.5), .dataDirectory = directory.path()}};
    LogCapture log;
    SaveData saveData;
    SaveTransfer transfer{directory.path()};
};

TEST_F(UnsoundSave, ImportRefusesAFieldOutsideItsRangeSayingWhichAndWhyAndChangesNothing) {
    const std::vector<std::uint8_t> current = saveData.encode(GameStateSamples::playable(1));
    for (const Hostile& hostile : hostiles) {
        // A row that the import takes replaces the save and may leave a backup, so each pass
        // starts again from a known save and no .bak.
        TemporaryDirectory::write(save(), current);
        std::filesystem::remove(save().string() + ".bak");

        const std::string error = transfer.importSave(textOf(with(hostile)));

        const std::string context = std::string(hostile.field) + " " + std::to_string(hostile.stored);
        // An empty message marks a row the import accepts. The save has then been replaced, so the
        // checks for untouched files below do not apply.
        if (*hostile.importSays == '\0') {
            EXPECT_EQ(error, "") << context;
            continue;
        }
        EXPECT_NE(error.find("values the game cannot play"), std::string::npos) << context << ": " << error;
        EXPECT_NE(error.find(hostile.importSays), std::string::npos) << context << ": " << error;
        EXPECT_EQ(TemporaryDirectory::read(save()), current) << context;
        EXPECT_FALSE(std::filesystem::exists(save().string() + ".bak")) << context;
    }
}

TEST_F(UnsoundSave, LoadBringsEachFieldIntoItsRangeLogsItAndKeepsTheFileAsItWas) {
    for (const Hostile& hostile : hostiles) {
        // Copies and log lines are counted for each row, so those of the row before have to go
        // first.
        removeSetAsideCopies();
        log.lines.clear();
        GameState state = with(hostile);
        const std::vector<std::uint8_t> bytes = saveData.encode(state);
        TemporaryDirectory::write(save(), bytes);

        saveData.Load();

        const std::string context = std::string(hostile.field) + " " + std::to_string(hostile.stored);
        // The state now becomes the expected result, the same sample with only this field
        // corrected, so the comparison also catches a load that disturbs other fields.
        setField(state, hostile.field, hostile.loadedAs);
        EXPECT_EQ(GameStateSamples::firstDifference(state, SaveData::gameState()), "") << context;
        // Compared again as a double, because setField has cast the expected value to the field's
        // type and could hide a loadedAs that the type cannot hold.
        EXPECT_EQ(fieldOf(SaveData::gameState(), hostile.field), hostile.loadedAs) << context;
        const bool unsound = *hostile.importSays != '\0';
        // The bracket after the name keeps "ballsCrushed" from also matching a line about
        // "ballsCrushedLevel".
        const std::string logged = std::string("unsound ") + hostile.field + " (";
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [&](const std::string& line) { return line.find(logged) != std::string::npos; }),
                  unsound ? 1 : 0)
            << context;
        const std::vector<std::filesystem::path> copies = TemporaryDirectory::setAsideCopies(save());
        ASSERT_EQ(copies.size(), unsound ? 1u : 0u) << context;
        if (unsound) {
            EXPECT_EQ(TemporaryDirectory::read(copies[0]), bytes) << context;
        }
        // The correction happens in memory only; the save on disk keeps its unsound bytes until
        // the next save is written.
        EXPECT_EQ(TemporaryDirectory::read(save()), bytes) << context;
    }
}

TEST_F(UnsoundSave, AnImportNamesEveryUnsoundFieldAndWhatAnyValidSaveLoadsAsImports) {
    for (int variant = 0; variant < 8; ++variant) {
        const GameState hostile = GameStateSamples::unusual(variant);
        const std::string error = transfer.importSave(textOf(hostile));
        // Ten or more ranges in one error show that the check does not stop at the first unsound
        // field.
        EXPECT_GE(occurrences(error, "(it must be from "), 10) << variant << ": " << error;
        TemporaryDirectory::write(save(), saveData.encode(hostile));
        saveData.Load();
        // This ties the two paths together: whatever Load has corrected must lie within the ranges
        // that the import demands.
        EXPECT_EQ(transfer.importSave(textOf(SaveData::gameState())), "") << variant;
    }
}

TEST_F(UnsoundSave, TheValuesKeptBesideASaveMadeSoundAtLoadStayWithIt) {
    GameState state = GameStateSamples::playable(2);
    state.globalMultiplier = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::uint8_t> bytes = saveData.encode(state);
    TemporaryDirectory::write(save(), bytes);
    // The values are filed under the bytes on disk, NaN included. Load corrects the state, so
    // looking them up by the corrected state encoded again would miss them.
    ASSERT_TRUE(SaveExtras(directory.path() / SaveExtras::fileName).record(bytes, {1234.5, 4000}).ok());

    saveData.Load();
    EXPECT_EQ(SaveData::gameState().globalMultiplier, 1.0f);
    EXPECT_EQ(Brain::world().waitingIdleIncome(), 1234.5);
    EXPECT_EQ(Brain::world().waitingIdleSecondsAway(), 4000);

    // The corrected state encodes to other bytes than the loaded file, so the values have to be
    // filed again under the new bytes for the next load to find them.
    saveData.Save();
    saveData.waitUntilWritten();
    // With the waiting income cleared in memory, 1234.5 can come back only from disk.
    Brain::world().restoreWaitingIdleIncome(0);
    SaveData{}.Load();
    EXPECT_EQ(Brain::world().waitingIdleIncome(), 1234.5);
    EXPECT_EQ(Brain::world().waitingIdleSecondsAway(), 4000);
    EXPECT_EQ(TemporaryDirectory::read(save().string() + ".bak"), bytes);
}

} // namespace
