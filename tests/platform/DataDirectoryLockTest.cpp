/*
 * Checks a lock that lets one holder at a time use a data folder. The holder locks a file in the
 * folder and writes its process id there, so that whoever is refused can say who has it.
 * StartingHolder plays the other game within the test's own process, which works because flock
 * belongs to the open file and not to the process. A refusal is no exception: held gives false and
 * problem gives the sentence to show.
 */
#include "platform/DataDirectoryLock.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Another game's hold on the lock file, taken as it starts: the file is locked and empty until
// the holder writes its process id.
class StartingHolder {
public:
    explicit StartingHolder(const std::filesystem::path& folder)
        : descriptor(
              ::open((folder / DataDirectoryLock::fileName).c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600)) {
        ::flock(descriptor, LOCK_EX | LOCK_NB);
    }
    // Closing the only descriptor also releases the lock.
    ~StartingHolder() { ::close(descriptor); }
    // A copy would close the same descriptor a second time and could let go of the lock early.
    StartingHolder(const StartingHolder&) = delete;
    StartingHolder& operator=(const StartingHolder&) = delete;

    // Writing at offset 0 replaces what was there, so "4242\n" after "42" leaves 4242 and not
    // 424242.
    void write(const std::string& text) const { ::pwrite(descriptor, text.data(), text.size(), 0); }

private:
    int descriptor;
};

} // namespace

TEST(DataDirectoryLock, ASecondHoldNamesTheHolderEvenWhileItIsStillWritingItsId) {
    const TemporaryDirectory temporary;
    const StartingHolder holder(temporary.path());
    // Without its newline the id is unfinished; taking it as it stands would name process 42
    // instead of 4242.
    holder.write("42");
    std::thread finishing([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        holder.write("4242\n");
    });
    // The constructor has to go on looking for longer than the 50 milliseconds after which the
    // full id arrives.
    const DataDirectoryLock second(temporary.path());
    // The thread uses holder, so it must end before holder is destroyed.
    finishing.join();
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.problem(),
              "the data folder " + temporary.path().string() + " is in use by process 4242");
}

TEST(DataDirectoryLock, AHolderThatNeverNamesItselfIsAnotherProcess) {
    const TemporaryDirectory temporary;
    const StartingHolder holder(temporary.path());
    // The file stays empty, so the wait for an id has to end by itself and fall back to a general
    // wording.
    const DataDirectoryLock second(temporary.path());
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.problem(),
              "the data folder " + temporary.path().string() + " is in use by another process");
}

TEST(DataDirectoryLock, ALockThatIsALinkOrNotAFileIsRefusedAndWhatItNamesIsUntouched) {
    const TemporaryDirectory temporary;
    const auto victim = temporary.path() / "victim";
    TemporaryDirectory::writeText(victim, "keep me\n");
    const auto linked = temporary.path() / "linked";
    const auto piped = temporary.path() / "piped";
    std::filesystem::create_directories(linked);
    std::filesystem::create_directories(piped);
    // Following the link would open the victim, and writing an id or emptying the file would
    // destroy its text.
    std::filesystem::create_symlink(victim, linked / DataDirectoryLock::fileName);
    ASSERT_EQ(::mkfifo((piped / DataDirectoryLock::fileName).c_str(), 0600), 0);
    for (const auto& folder : {linked, piped}) {
        const DataDirectoryLock lock(folder);
        EXPECT_FALSE(lock.held()) << folder;
        EXPECT_EQ(lock.problem(), (folder / DataDirectoryLock::fileName).string() +
                                      " is not a regular file; remove it if no game uses the folder");
    }
    EXPECT_EQ(TemporaryDirectory::readText(victim), "keep me\n");
}

TEST(DataDirectoryLock, TheHolderNamesItselfAndLeavesTheFileEmptyWhenItLetsGo) {
    const TemporaryDirectory temporary;
    const auto file = temporary.path() / DataDirectoryLock::fileName;
    {
        const DataDirectoryLock lock(temporary.path());
        ASSERT_TRUE(lock.held()) << lock.problem();
        // The newline marks the id as complete for anyone reading it at the same time.
        EXPECT_EQ(TemporaryDirectory::readText(file), std::to_string(::getpid()) + "\n");
    }
    // Emptying the file keeps the next one who is refused from reading the id of a process that
    // has let go.
    EXPECT_EQ(TemporaryDirectory::readText(file), "");
}
