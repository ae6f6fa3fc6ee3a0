/*
 * Exercises carrying a save from one data folder to another as a line of text, a fixed header
 * followed by the save's bytes in Base64. The fixture writes encoded sample states straight to the
 * save path, and the tests then export or import and compare the files on disk byte for byte. An
 * empty error string means success; otherwise it tells the reason. An import that succeeds keeps
 * the save it replaces, as a .bak if that was valid and as a set-aside copy if it was damaged.
 */
#include "persistence/SaveTransfer.h"
#include "persistence/SaveData.h"

#include "GameStateSamples.h"
#include "platform/cipher/Base64.h"
#include "session/GameSession.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

class SaveTransferTest : public ::testing::Test {
protected:
    std::filesystem::path save() const { return directory.path() / "pelletworks.dat"; }
    // Tests call this again to compare with the disk, so one variant has to encode to the same
    // bytes each time.
    std::vector<std::uint8_t> saveOf(int variant) const { return saveData.encode(GameStateSamples::playable(variant)); }

    // Members are built in the order they are declared, so the directory must come before the
    // session and the transfer, which take its path.
    TemporaryDirectory directory;
    GameSession session{{.dataDirectory = directory.path()}};
    LogCapture log;
    SaveData saveData;
    SaveTransfer transfer{directory.path()};
};

TEST_F(SaveTransferTest, AnExportedSaveImportsIntoAnotherFolderAndTheSaveItReplacesBecomesTheBackup) {
    TemporaryDirectory::write(save(), saveOf(1));
    const SaveTransfer::Exported exported = transfer.exportSave();
    ASSERT_EQ(exported.error, "");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // starts-with check.
    EXPECT_EQ(exported.text.rfind("pelletworks-save 1 ", 0), 0u);
    EXPECT_EQ(std::count(exported.text.begin(), exported.text.end(), '\n'), 1);

    const TemporaryDirectory other;
    TemporaryDirectory::write(other.path() / "pelletworks.dat", saveOf(2));
    EXPECT_EQ(SaveTransfer(other.path()).importSave(exported.text), "");
    EXPECT_EQ(TemporaryDirectory::read(other.path() / "pelletworks.dat"), saveOf(1));
    EXPECT_EQ(TemporaryDirectory::read(other.path() / "pelletworks.dat.bak"), saveOf(2));
}

TEST_F(SaveTransferTest, ATextThatHoldsNoValidSaveChangesNothingAndSaysWhy) {
    TemporaryDirectory::write(save(), saveOf(3));
    std::vector<std::uint8_t> damaged = saveOf(4);
    // Flipping one bit of the last byte keeps the length and still gives valid Base64, so only a
    // check of the content can refuse it.
    damaged.back() ^= 1;
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "does not start with"},
        {"some other file", "does not start with"},
        {"pelletworks-save 1 not*base64!", "not valid base64"},
        {"pelletworks-save 1 " + Base64::encode(std::vector<std::uint8_t>{1, 2, 3}), "does not hold a valid save"},
        {"pelletworks-save 1 " + Base64::encode(damaged), "does not hold a valid save"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(transfer.importSave(c.text).find(c.reason), std::string::npos) << c.text;
        EXPECT_EQ(TemporaryDirectory::read(save()), saveOf(3)) << c.text;
        // The text has to be refused before any file is touched, so not even a backup may appear.
        EXPECT_FALSE(std::filesystem::exists(save().string() + ".bak")) << c.text;
    }
}

TEST_F(SaveTransferTest, ThereIsNothingToExportWithoutAValidSave) {
    EXPECT_NE(transfer.exportSave().error.find("there is no save file"), std::string::npos);
    // A file that is there but does not decode needs its own message, apart from that for no file.
    TemporaryDirectory::write(save(), {9, 9, 9});
    EXPECT_NE(transfer.exportSave().error.find("is not a valid save"), std::string::npos);
}

TEST_F(SaveTransferTest, ImportingOverADamagedSaveKeepsTheDamagedFileAside) {
    TemporaryDirectory::write(save(), {9, 9, 9});
    const std::string text = "pelletworks-save 1 " + Base64::encode(saveOf(5)) + "\n";
    EXPECT_EQ(transfer.importSave(text), "");
    EXPECT_EQ(TemporaryDirectory::read(save()), saveOf(5));
    ASSERT_EQ(TemporaryDirectory::setAsideCopies(save()).size(), 1u);
    EXPECT_EQ(TemporaryDirectory::read(TemporaryDirectory::setAsideCopies(save())[0]),
              (std::vector<std::uint8_t>{9, 9, 9}));
}

} // namespace
