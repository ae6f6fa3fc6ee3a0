/*
 * Checks that posted saves are written in order on another thread and that a newer save takes the
 * place of one still waiting. A Gate holds the write callback in its first call, so the test can
 * post more saves at a known moment before letting it go on. The callback notes the first byte of
 * each save, which shows the posts that were really written.
 */
#include "persistence/SaveWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Holds the writer inside its first write until the test opens the gate.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool entered = false;

    void waitInside() {
        std::unique_lock lock(mutex);
        entered = true;
        // Both sides share one condition variable, so notify_all is used and each side waits on
        // its own flag.
        opened.notify_all();
        opened.wait(lock, [this] { return open; });
    }
    void waitUntilEntered() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return entered; });
    }
    void letThrough() {
        const std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

TEST(SaveWriter, SavesAreWrittenInTheirOrderAndOfThoseWaitingOnlyTheLatest) {
    Gate gate;
    std::vector<std::uint8_t> written;
    SaveWriter writer([&](const SaveWriter::Save& save) {
        // Only the first write is held, since written is no longer empty once it returns.
        if (written.empty()) {
            gate.waitInside();
        }
        written.push_back(save.bytes.at(0));
    });
    writer.post({"save", {1}, {}});
    gate.waitUntilEntered();
    // The first save is being written: the next three wait, and the last holds them all.
    writer.post({"save", {2}, {}});
    writer.post({"save", {3}, {}});
    writer.post({"save", {4}, {}});
    gate.letThrough();
    // The callback appends on the writer's thread, so written may be read only after this wait.
    writer.waitUntilWritten();
    EXPECT_EQ(written, (std::vector<std::uint8_t>{1, 4}));
}

TEST(SaveWriter, StoppingWritesTheSaveStillWaiting) {
    std::vector<std::uint8_t> written;
    {
        // The gate is declared before the writer and so destroyed after it, while the callback may
        // still need it as the writer stops.
        Gate gate;
        SaveWriter writer([&](const SaveWriter::Save& save) {
            if (written.empty()) {
                gate.waitInside();
            }
            written.push_back(save.bytes.at(0));
        });
        writer.post({"save", {7}, {}});
        gate.waitUntilEntered();
        writer.post({"save", {8}, {}});
        gate.letThrough();
    }
    EXPECT_EQ(written, (std::vector<std::uint8_t>{7, 8}));
}

} // namespace
