/*
 * One mutex guards the waiting save and both flags, and one condition variable serves both sides:
 * post and the destructor wake run, and run wakes waitUntilWritten.
 */
#include "persistence/SaveWriter.h"

// thread is the last member declared, so everything run uses exists before it starts.
SaveWriter::SaveWriter(Write write) : write(std::move(write)), thread([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void SaveWriter::post(Save save) {
    {
        const std::lock_guard lock(mutex);
        // The statistics of a save still waiting go with the one that replaces it: it holds them too.
        save.writeStatistics = save.writeStatistics || (waiting && waiting->writeStatistics);
        waiting = std::move(save);
    }
    changed.notify_all();
}

void SaveWriter::waitUntilWritten() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
}

void SaveWriter::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return waiting || stopping; });
        if (!waiting) {
            return;
        }
        const Save save = std::move(*waiting);
        waiting.reset();
        writing = true;
        // post can leave the next save during the slow write; writing stays true meanwhile, so
        // waitUntilWritten keeps waiting.
        lock.unlock();
        write(save);
        ++written;
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}
