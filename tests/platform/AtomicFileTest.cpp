/*
 * Tests a file writer that fills a staging file first and then renames it over the target, so that
 * a stop or a full disk leaves the former content whole. Further tests cover reads with a size
 * limit, keeping a file under a second name, setting files aside under a time stamp, and refusing
 * what is not a regular file. Failures come back as a result with an error text, and each test
 * works in its own temporary folder. The conditions are made with POSIX means: a resource limit, a
 * signal setting and a named pipe.
 */
#include "support/TemporaryDirectory.h"

#include "platform/AtomicFile.h"
#include "session/GameSession.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

std::vector<std::uint8_t> bytes(std::size_t count, std::uint8_t value) { return std::vector<std::uint8_t>(count, value); }

// Lowers the process's file size limit so that writes past it fail, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past the limit raises SIGXFSZ, whose default action ends the process. Ignored,
        // the signal lets the write fail with an error instead, so this has to come before the
        // limit is lowered.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        // Only the soft limit is lowered. An ordinary process may not raise its hard limit again,
        // so the destructor could not undo that.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit is restored before the signal handler, so that the low limit is never in force
    // together with the default action.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

TEST(AtomicFile, WriteReplacesTheFileAndLeavesNoStagingFile) {
    TemporaryDirectory directory;
    const auto target = directory.path() / "file";
    ASSERT_TRUE(AtomicFile::write(target, bytes(10, 1)).ok());
    // The second content is shorter, so anything left over from the first ten bytes would show.
    ASSERT_TRUE(AtomicFile::write(target, bytes(3, 2)).ok());
    EXPECT_EQ(TemporaryDirectory::read(target), bytes(3, 2));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::stagingPath(target)));
}

TEST(AtomicFile, AStopBetweenWritingAndRenamingLeavesTheOldContent) {
    TemporaryDirectory directory;
    const auto target = directory.path() / "file";
    ASSERT_TRUE(AtomicFile::write(target, bytes(100, 1)).ok());

    // stage does the work of write up to the rename, which leaves the disk as a stop at that point
    // would.
    ASSERT_TRUE(AtomicFile::stage(target, bytes(200, 2)).ok());
    EXPECT_EQ(TemporaryDirectory::read(target), bytes(100, 1));

    // The next write after such a stop replaces the stale staging file.
    ASSERT_TRUE(AtomicFile::write(target, bytes(50, 3)).ok());
    // 50 bytes are fewer than the 200 in the stale staging file, so a staging file that was not
    // emptied would show here.
    EXPECT_EQ(TemporaryDirectory::read(target), bytes(50, 3));
}

TEST(AtomicFile, AWriteThatRunsOutOfSpaceFailsAndLeavesTheOldContent) {
    TemporaryDirectory directory;
    const auto target = directory.path() / "file";
    ASSERT_TRUE(AtomicFile::write(target, bytes(100, 1)).ok());
    AtomicFile::Result result;
    {
        // The limit holds for the whole process, so it is lifted before the checks. At 512 bytes a
        // write of 4096 can begin but not finish, which makes it fail part of the way through.
        FileSizeLimit limit(512);
        result = AtomicFile::write(target, bytes(4096, 2));
    }
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("write"), std::string::npos) << result.error;
    EXPECT_EQ(TemporaryDirectory::read(target), bytes(100, 1));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::stagingPath(target)));
}

TEST(AtomicFile, AFileKeptUnderAnotherNameStaysAsItWasWhenTheOriginalIsReplaced) {
    TemporaryDirectory directory;
    const auto original = directory.path() / "file";
    const auto kept = directory.path() / "file.kept";
    ASSERT_TRUE(AtomicFile::write(kept, bytes(7, 9)).ok());
    ASSERT_TRUE(AtomicFile::write(original, bytes(10, 1)).ok());

    ASSERT_TRUE(AtomicFile::keepAs(original, kept).ok()) << "what was kept before is replaced";
    // The replacement must put a new file under the name. If both names shared one file, writing
    // into it in place would change the kept content too.
    ASSERT_TRUE(AtomicFile::write(original, bytes(3, 2)).ok());
    EXPECT_EQ(TemporaryDirectory::read(kept), bytes(10, 1));
    EXPECT_EQ(TemporaryDirectory::read(original), bytes(3, 2));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::stagingPath(kept)));

    // The kept file has to survive a missing original, so it may not be removed before the new
    // copy is ready.
    EXPECT_FALSE(AtomicFile::keepAs(directory.path() / "missing", kept).ok());
    EXPECT_EQ(TemporaryDirectory::read(kept), bytes(10, 1)) << "a failed keep changes nothing";
}

TEST(AtomicFile, CreatesMissingDirectoriesForTheOwnerOnly) {
    TemporaryDirectory directory;
    const auto target = directory.path() / "a" / "b" / "file";
    ASSERT_TRUE(AtomicFile::write(target, bytes(1, 7)).ok());
    EXPECT_EQ(TemporaryDirectory::read(target), bytes(1, 7));
    struct stat status {};
    ASSERT_EQ(::stat((directory.path() / "a").c_str(), &status), 0);
    // The mask leaves only the permission bits. The outermost created folder is checked, as it
    // bars others from all that lies below.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(AtomicFile, ReadTellsMissingFromReadFromTooLarge) {
    TemporaryDirectory directory;
    const auto target = directory.path() / "file";
    EXPECT_EQ(AtomicFile::read(target, 10).status, AtomicFile::Contents::Status::Missing);

    TemporaryDirectory::write(target, bytes(10, 4));
    const AtomicFile::Contents fits = AtomicFile::read(target, 10);
    EXPECT_EQ(fits.status, AtomicFile::Contents::Status::Read);
    EXPECT_EQ(fits.bytes, bytes(10, 4));

    // The limit is inclusive: ten bytes fit a limit of 10. With 9 the read gives no bytes at all,
    // not the first nine.
    const AtomicFile::Contents tooLarge = AtomicFile::read(target, 9);
    EXPECT_EQ(tooLarge.status, AtomicFile::Contents::Status::TooLarge);
    EXPECT_TRUE(tooLarge.bytes.empty());
}

TEST(AtomicFile, SetAsideKeepsEveryFileBesideItselfUnderTheTimeItWasSetAside) {
    TemporaryDirectory directory;
    // The time in the name comes from the session's clock: 1798000000 seconds is 04:26:40 in UTC,
    // hence 042640.
    GameSession session({.clock = std::make_shared<ManualClock>(1'798'000'000.0)});
    const auto target = directory.path() / "file";
    EXPECT_EQ(AtomicFile::setAsidePath(target).filename(), "file.20261223-042640.corrupt");
    TemporaryDirectory::write(target, bytes(5, 9));
    EXPECT_TRUE(AtomicFile::setAside(target));
    EXPECT_FALSE(std::filesystem::exists(target));
    // The file has already been moved away, so there is nothing left to set aside.
    EXPECT_FALSE(AtomicFile::setAside(target));
    TemporaryDirectory::write(target, bytes(3, 4));
    // The clock has not moved, so this copy would get the same name as the first; the added -2
    // keeps both.
    EXPECT_TRUE(AtomicFile::setAside(target));

    const std::vector<std::filesystem::path> kept = TemporaryDirectory::setAsideCopies(target);
    ASSERT_EQ(kept.size(), 2u);
    // The later copy is listed first because the order follows the names, and '-' comes before '.'
    // in ASCII.
    EXPECT_EQ(kept[0].filename(), "file.20261223-042640-2.corrupt");
    EXPECT_EQ(TemporaryDirectory::read(kept[0]), bytes(3, 4));
    EXPECT_EQ(TemporaryDirectory::read(kept[1]), bytes(5, 9));
}

TEST(AtomicFile, OnlyRegularFilesAreReadOrReplaced) {
    TemporaryDirectory directory;
    const auto pipe = directory.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so the
    // kind of file has to be settled before any content is read.
    for (const auto& file : {pipe, std::filesystem::path("/dev/zero")}) {
        const AtomicFile::Contents contents = AtomicFile::read(file, 1024);
        EXPECT_EQ(contents.status, AtomicFile::Contents::Status::Failed) << file;
        EXPECT_EQ(contents.error, file.string() + " is not a regular file");
    }
    const AtomicFile::Result written = AtomicFile::write(pipe, bytes(3, 1));
    EXPECT_EQ(written.error, pipe.string() + " is not a regular file, so it is not replaced");
    struct stat status {};
    ASSERT_EQ(::stat(pipe.c_str(), &status), 0);
    // A rename would have put a regular file in the pipe's place, so the path must still name a
    // pipe.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::stagingPath(pipe)));
}
