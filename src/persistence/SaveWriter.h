#pragma once

#include "model/PlayStatistics.h"
#include "persistence/SaveExtras.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Writes the save file on a thread of its own, in the order the saves were made, so that no
// frame waits on the disk. Of several saves waiting at once only the latest is written: it holds
// all the others do.
class SaveWriter {
public:
    struct Save {
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes;
        // Written beside the save file, just before it.
        SaveExtras::Values extras;
        // When the save was made, in seconds since 1970: the time an unreadable file that it
        // replaces is set aside under, so that the writer's thread reads no clock.
        double madeAt = 0;
        // Written to their own file after the save file, unless that file must not be overwritten.
        PlayStatistics::Counters statistics{};
        bool writeStatistics = false;
    };
    // Runs on the writer's thread, one save at a time.
    using Write = std::function<void(const Save&)>;

    explicit SaveWriter(Write write);
    // Writes the save still waiting, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void post(Save save);
    // Returns once every save posted so far is written.
    void waitUntilWritten();
    // Saves written so far; fewer than posted when several waited at once.
    long long writes() const { return written; }

private:
    void run();

    Write write;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Save> waiting;
    bool writing = false;
    bool stopping = false;
    std::atomic<long long> written = 0;
    std::thread thread;
};
