/*
 * Exercises saving and loading through real files in a temporary directory, with a fixed clock and
 * a captured log. The record lives in the static SaveData::gameState(), so tests put a known state
 * there before Load to tell loaded values from leftovers. The file is written on another thread,
 * so waitUntilWritten comes before it is examined. Around the save file the tests follow its
 * neighbours: .bak for the previous good save, .tmp for the write in progress and .corrupt for an
 * unreadable file set aside.
 */
#include "ConformingStream.h"
#include "GameStateSamples.h"
#include "support/ManualClock.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

#include "persistence/SaveData.h"
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <thread>

namespace {

class SaveDataFiles : public ::testing::Test {
protected:

    std::filesystem::path file(const std::string& suffix = "") const {
        return directory.path() / ("pelletworks.dat" + suffix);
    }
    // Decodes the file itself instead of calling Load, so the values seen are those stored, before
    // Load corrects unsound money. A non-void function cannot use ASSERT_TRUE, so a failed decode
    // is recorded and a default record is returned.
    GameState savedState(const std::string& suffix = "") const {
        const LoadResult loaded = saveData.decode(TemporaryDirectory::read(file(suffix)));
        EXPECT_TRUE(loaded.gameState) << loaded.error;
        return loaded.gameState.value_or(GameState{});
    }
    // Save also stamps the version into the shared record, so comparisons afterwards use
    // stamped(). Without the wait, a test could read the file before it is written.
    void saveState(const GameState& state) {
        SaveData::gameState() = state;
        saveData.Save();
        saveData.waitUntilWritten();
    }

    // The declaration order matters: session takes the path of directory, so directory has to be
    // constructed first. saveData comes last and is destroyed first, while the session and the
    // folder still exist.
    TemporaryDirectory directory;
    // The half second shows that time stamps drop the fraction: lastTimeStamp is expected to be
    // 1'700'000'000.
    GameSession session{{.clock = std::make_shared<ManualClock>(1'700'000'000.5), .dataDirectory = directory.path()}};
    LogCapture log;
    SaveData saveData;
};

GameState stamped(GameState state) {
    state.savegameVersion = SaveData::saveGameCurrentVersion;
    return state;
}

// A clock at a fixed time that counts the reads made on threads other than the one that made it.
class ThreadWatchingClock : public Clock {
public:
    static constexpr double time = 1'700'000'000.0;
    double secondsSince1970() const override {
        if (std::this_thread::get_id() != owner) {
            ++readsElsewhere;
        }
        return time;
    }
    // Atomic because other threads may count while the test's thread reads, and mutable because
    // the clock is read through a const method.
    mutable std::atomic<int> readsElsewhere = 0;

private:
    // Set during construction, so the clock has to be made on the thread that is allowed to read
    // it.
    const std::thread::id owner = std::this_thread::get_id();
};

struct Damage {
    const char* name;
    std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)> apply;
};

const Damage damages[] = {
    {"a flipped byte in the last block",
     [](auto bytes) {
         bytes[bytes.size() - 3] ^= 0x20;
         return bytes;
     }},
    {"another key",
     [](auto) {
         // The plain stream is valid and its length right, so only decryption under the wrong key
         // can make this unreadable.
         const DesCipher other({'t', 'u', 'l', 'i', 'p', '_', 'q', 'q'}, {'t', 'u', 'l', 'i', 'p', '_', 'q', 'z'});
         return other.encrypt(ConformingStream{}.build(GameState{}));
     }},
    {"an empty file", [](auto) { return std::vector<std::uint8_t>{}; }},
    {"a truncated file",
     [](auto bytes) {
         // 1000 is a multiple of 8, so the remaining bytes are still whole cipher blocks and the
         // length alone does not give the cut away.
         bytes.resize(1000);
         return bytes;
     }},
    {"an oversized file",
     [](auto bytes) {
         bytes.resize(SaveData::maxFileBytes + 8);
         return bytes;
     }},
};

} // namespace

TEST_F(SaveDataFiles, FirstRunKeepsTheDefaultsAndTheFirstSaveWritesTheFile) {
    saveData.Load();
    EXPECT_EQ(GameStateSamples::firstDifference(GameState{}, SaveData::gameState()), "");
    EXPECT_EQ(SaveData::gameState().bank, 200.0);
    EXPECT_EQ(SaveData::gameState().lastTimeStamp, 1'700'000'000);
    EXPECT_TRUE(log.lines.empty());

    saveData.Save();
    saveData.waitUntilWritten();
    // The 1456-byte stream already fills whole 8-byte blocks, so padding adds a full block: 1456 +
    // 8.
    EXPECT_EQ(std::filesystem::file_size(file()), 1464u);
    EXPECT_FALSE(std::filesystem::exists(file(".bak")));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SaveDataFiles, SaveThenLoadInAFreshObjectRestoresEveryField) {
    for (int variant = 0; variant < 8; ++variant) {
        // Playable values are needed here because Load turns NaN or negative money into 0, which
        // would look like a difference.
        const GameState state = GameStateSamples::playable(variant);
        saveState(state);
        // Clears the shared record and loads through a new object, so neither can supply the
        // values by itself.
        SaveData::gameState() = GameState{};
        SaveData{}.Load();
        EXPECT_EQ(GameStateSamples::firstDifference(stamped(state), SaveData::gameState()), "") << variant;
        EXPECT_EQ(SaveData::gameState().savegameVersion, 1);
    }
}

TEST_F(SaveDataFiles, TheFileKeepsEveryBitOfEveryField) {
    for (int variant = 0; variant < 8; ++variant) {
        const GameState state = GameStateSamples::unusual(variant);
        saveState(state);
        EXPECT_EQ(GameStateSamples::firstDifference(stamped(state), savedState()), "") << variant;
    }
}

TEST_F(SaveDataFiles, TheFileIsTheFixedStreamEncryptedWithTheSecret) {
    saveData.Save();
    saveData.waitUntilWritten();
    EXPECT_EQ(std::string(saveData.key.begin(), saveData.key.end()), SaveData::secret);
    EXPECT_EQ(saveData.iv, saveData.key);
    const DesCipher::Decrypted plain = saveData.des.decrypt(TemporaryDirectory::read(file()));
    ASSERT_TRUE(plain.plain) << plain.error;
    EXPECT_EQ(*plain.plain, ConformingStream{}.build(stamped(GameState{})));
}

TEST_F(SaveDataFiles, EveryChangeToTheLastBlockAndEveryTruncationIsUnreadable) {
    const std::vector<std::uint8_t> good = saveData.encode(GameStateSamples::unusual(4));
    // Tries 8 bytes with 255 nonzero masks each, 2040 changes in all. This block holds only
    // padding, since the 1456-byte stream fills the blocks before it, so the checks on the end of
    // the data have to notice the change.
    for (std::size_t at = good.size() - 8; at < good.size(); ++at) {
        for (int mask = 1; mask < 256; ++mask) {
            std::vector<std::uint8_t> bytes = good;
            bytes[at] ^= static_cast<std::uint8_t>(mask);
            EXPECT_FALSE(saveData.decode(bytes).gameState) << "byte " << at << " mask " << mask;
        }
    }
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(saveData.decode({good.data(), length}).gameState) << "cut at " << length;
    }
}

TEST_F(SaveDataFiles, AnUnreadableFileIsLoggedKeptAsideAndLeavesTheRecordAsItWas) {
    for (const Damage& damage : damages) {
        for (const auto& copy : TemporaryDirectory::setAsideCopies(file())) {
            std::filesystem::remove(copy);
        }
        const std::vector<std::uint8_t> damaged = damage.apply(saveData.encode(GameStateSamples::unusual(5)));
        TemporaryDirectory::write(file(), damaged);
        // A variant other than the encoded one, so fields taken from the damaged file would show
        // up as differences.
        const GameState before = GameStateSamples::unusual(6);
        SaveData::gameState() = before;
        log.lines.clear();

        saveData.Load();

        EXPECT_EQ(GameStateSamples::firstDifference(before, SaveData::gameState()), "") << damage.name;
        EXPECT_TRUE(log.hasLineStartingWith("EXCEPTION")) << damage.name;
        EXPECT_TRUE(log.has("no backup save")) << damage.name;
        EXPECT_FALSE(std::filesystem::exists(file())) << damage.name;
        ASSERT_EQ(TemporaryDirectory::setAsideCopies(file()).size(), 1u) << damage.name;
        EXPECT_EQ(TemporaryDirectory::read(TemporaryDirectory::setAsideCopies(file())[0]), damaged) << damage.name;
    }
}

TEST_F(SaveDataFiles, AnUnreadableFileFallsBackToThePreviousGoodSave) {
    const GameState older = GameStateSamples::playable(1);
    saveState(older);
    saveState(GameStateSamples::playable(2));
    EXPECT_EQ(GameStateSamples::firstDifference(stamped(older), savedState(".bak")), "");

    TemporaryDirectory::write(file(), damages[0].apply(TemporaryDirectory::read(file())));
    SaveData::gameState() = GameState{};
    saveData.Load();

    EXPECT_EQ(GameStateSamples::firstDifference(stamped(older), SaveData::gameState()), "");
    EXPECT_TRUE(log.has("Loaded the backup save"));
}

TEST_F(SaveDataFiles, AnUnreadableBackupTooStartsANewGame) {
    saveState(GameStateSamples::unusual(1));
    saveState(GameStateSamples::unusual(2));
    // Three bytes do not make a whole cipher block; the eight of the backup do, but cannot hold a
    // record.
    TemporaryDirectory::write(file(), {1, 2, 3});
    TemporaryDirectory::write(file(".bak"), {4, 5, 6, 7, 8, 9, 10, 11});
    SaveData::gameState() = GameState{};

    saveData.Load();

    EXPECT_EQ(GameStateSamples::firstDifference(GameState{}, SaveData::gameState()), "");
    EXPECT_TRUE(log.has("unreadable too"));
}

TEST_F(SaveDataFiles, SavingNeverOverwritesAnUnreadableFile) {
    const std::vector<std::uint8_t> damaged = {9, 9, 9};
    TemporaryDirectory::write(file(), damaged);
    const GameState state = GameStateSamples::unusual(3);

    // Load is not called first, so the saving side itself has to examine the old file. It sets the
    // file aside instead of making it the backup, which is why no .bak appears.
    saveState(state);

    ASSERT_EQ(TemporaryDirectory::setAsideCopies(file()).size(), 1u);
    EXPECT_EQ(TemporaryDirectory::read(TemporaryDirectory::setAsideCopies(file())[0]), damaged);
    EXPECT_EQ(GameStateSamples::firstDifference(stamped(state), savedState()), "");
    EXPECT_FALSE(std::filesystem::exists(file(".bak")));
}

TEST_F(SaveDataFiles, ASaveFileThatCannotBeReadIsKeptAndNeverSavedOver) {
    // A folder in its place cannot be read, whoever runs the test.
    std::filesystem::create_directory(file());
    TemporaryDirectory::write(file() / "inside", {1, 2, 3});
    const GameState before = GameStateSamples::unusual(6);
    SaveData::gameState() = before;

    saveData.Load();
    EXPECT_EQ(GameStateSamples::firstDifference(before, SaveData::gameState()), "");
    // After a file that could not be read, saving is refused as well; this differs from unreadable
    // contents, which are set aside and replaced.
    saveState(GameStateSamples::unusual(2));

    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_EQ(TemporaryDirectory::read(file() / "inside"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(TemporaryDirectory::setAsideCopies(file()).empty());
    EXPECT_FALSE(std::filesystem::exists(file(".bak")));
    EXPECT_TRUE(log.has("could not be read"));
    EXPECT_TRUE(log.has("The game is not saved"));
}

TEST_F(SaveDataFiles, AMissingSaveFileBesideAGoodBackupLoadsTheBackupAndKeepsIt) {
    const GameState older = GameStateSamples::playable(1);
    saveState(older);
    saveState(GameStateSamples::playable(2));
    std::filesystem::remove(file());
    const std::vector<std::uint8_t> backup = TemporaryDirectory::read(file(".bak"));
    SaveData::gameState() = GameState{};

    saveData.Load();
    EXPECT_EQ(GameStateSamples::firstDifference(stamped(older), SaveData::gameState()), "");
    EXPECT_TRUE(log.has("Loaded the backup save"));

    // With no main file there is nothing to turn into a backup, so the existing one, the only good
    // save left, has to stay byte for byte the same.
    saveState(GameStateSamples::unusual(3));
    EXPECT_EQ(TemporaryDirectory::read(file(".bak")), backup);
}

TEST_F(SaveDataFiles, UnsoundMoneyInASaveIsLoadedAsZeroAndLogged) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double GameState::*field;
        double stored;
        double loaded;
    } cases[] = {
        {"bank", &GameState::bank, nan, 0},
        {"lifetimeBank", &GameState::lifetimeBank, -1, 0},
        {"cash", &GameState::cash, -std::numeric_limits<double>::infinity(), 0},
        {"gold", &GameState::gold, nan, 0},
        {"incomePerSecond", &GameState::incomePerSecond, -0.5, 0},
        {"a sound bank", &GameState::bank, 1e300, 1e300},
    };
    for (const auto& c : cases) {
        GameState state = GameStateSamples::playable(4);
        state.*c.field = c.stored;
        // Writes the encoded record directly, so the bad amount reaches the file unchanged and
        // Load is the step that meets it.
        TemporaryDirectory::write(file(), saveData.encode(state));
        log.lines.clear();
        saveData.Load();
        EXPECT_EQ(SaveData::gameState().*c.field, c.loaded) << c.name;
        EXPECT_EQ(log.has(std::string("unsound ") + c.name), c.loaded != c.stored) << c.name;
    }
}

TEST_F(SaveDataFiles, AFailedSaveKeepsThePreviousFileAndTheNextSaveWritesIt) {
    const GameState first = GameStateSamples::unusual(1);
    const GameState second = GameStateSamples::unusual(2);
    saveState(first);
    // A folder under the temporary name makes the write fail before the save file is touched.
    std::filesystem::create_directory(file(".tmp"));

    saveState(second);
    EXPECT_TRUE(log.has("The game could not be saved"));
    EXPECT_EQ(GameStateSamples::firstDifference(stamped(first), savedState()), "");
    EXPECT_EQ(GameStateSamples::firstDifference(stamped(second), SaveData::gameState()), "");

    std::filesystem::remove(file(".tmp"));
    // The failed save left the newer state in memory, so saving again without setting it is enough
    // to write it.
    saveData.Save();
    saveData.waitUntilWritten();
    EXPECT_EQ(GameStateSamples::firstDifference(stamped(second), savedState()), "");
}

TEST(SaveDataWriter, TheWriterThreadKeepsTheBackupAndSetsAnUnreadableFileAsideWithoutReadingTheClock) {
    const TemporaryDirectory directory;
    const auto clock = std::make_shared<ThreadWatchingClock>();
    const GameSession session({.clock = clock, .dataDirectory = directory.path()});
    const LogCapture log;
    SaveData saveData;
    const std::filesystem::path file = directory.path() / "pelletworks.dat";
    const auto saveNow = [&] {
        saveData.Save();
        saveData.waitUntilWritten();
    };

    saveNow();
    const std::vector<std::uint8_t> first = TemporaryDirectory::read(file);
    saveNow();
    EXPECT_EQ(TemporaryDirectory::read(file.string() + ".bak"), first);
    TemporaryDirectory::write(file, {9, 9, 9});
    // This save meets the damaged file and has to name the copy set aside; the name contains the
    // time, which must come from the thread that called Save.
    saveNow();

    EXPECT_EQ(clock->readsElsewhere, 0);
    const std::vector<std::filesystem::path> setAside = TemporaryDirectory::setAsideCopies(file);
    ASSERT_EQ(setAside.size(), 1u);
    // Named at the time the save was made.
    EXPECT_EQ(setAside[0].filename(), "pelletworks.dat.20231114-221320.corrupt");
    EXPECT_EQ(TemporaryDirectory::read(setAside[0]), (std::vector<std::uint8_t>{9, 9, 9}));
}

TEST_F(SaveDataFiles, TheSeedSavesLoad) {
    const std::filesystem::path corpus = std::filesystem::path(PELLETWORKS_SOURCE_DIR) / "fuzz" / "corpus" / "save-file";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const LoadResult loaded = saveData.decode(TemporaryDirectory::read(entry.path()));
        EXPECT_TRUE(loaded.gameState) << entry.path() << ": " << loaded.error;
        ++seeds;
    }
    // An empty folder would otherwise pass without a single decode.
    EXPECT_GT(seeds, 0);
}
