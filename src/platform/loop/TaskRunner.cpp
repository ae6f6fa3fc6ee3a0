/*
 * Runs coroutine tasks on the calling thread: start takes a task up to its first wait, and each
 * resume pass continues those whose wait is over. Entries are erased only at the end of that pass,
 * so indices stay valid while tasks run.
 */
#include "platform/loop/TaskRunner.h"

#include "platform/loop/GameTime.h"

#include <algorithm>

TaskRunner::TaskId TaskRunner::start(TimedTask task, const GameTime& time, ObjectRef<GameObject> owner) {
    Entry entry{nextId++, std::move(task), std::move(owner)};
    const TaskId id = entry.id;
    // A task that finishes without waiting is never stored, so isRunning is false for the id
    // returned.
    if (advance(entry, time)) {
        tasks.push_back(std::move(entry));
    }
    return id;
}

// Stopping only marks the task, so that a task may stop tasks (itself included) while the
// runner is resuming them.
void TaskRunner::stop(TaskId id) {
    for (Entry& entry : tasks) {
        entry.stopped = entry.stopped || entry.id == id;
    }
}

void TaskRunner::stopAll(const GameObject& owner) {
    for (Entry& entry : tasks) {
        entry.stopped = entry.stopped || entry.owner.get() == &owner;
    }
}

bool TaskRunner::isRunning(TaskId id) const {
    return std::any_of(tasks.begin(), tasks.end(), [id](const Entry& e) { return e.id == id && !e.stopped; });
}

std::size_t TaskRunner::running() const {
    return static_cast<std::size_t>(std::count_if(tasks.begin(), tasks.end(), [](const Entry& e) { return !e.stopped; }));
}

bool TaskRunner::ownerGone(const Entry& entry) {
    // A task without an owner runs until it ends or is stopped. One whose owner is destroyed or
    // inactive is stopped for good by resume, not paused.
    if (entry.owner.isEmpty()) {
        return false;
    }
    const GameObject* owner = entry.owner.get();
    return !owner || !owner->activeInHierarchy();
}

bool TaskRunner::ready(const Entry& entry, const GameTime& time) {
    const auto& promise = entry.task.handle.promise();
    switch (promise.wait) {
    case TimedTask::promise_type::Wait::Seconds:
        return time.time() >= entry.resumeAt;
    case TimedTask::promise_type::Wait::Until:
        return !promise.condition || promise.condition();
    default:
        return true;
    }
}

bool TaskRunner::advance(Entry& entry, const GameTime& time) {
    auto handle = entry.task.handle;
    if (!handle || handle.done()) {
        return false;
    }
    handle.resume();
    auto& promise = handle.promise();
    if (promise.error) {
        // The stored error is cleared as it is rethrown, and leaves through start or resume.
        std::rethrow_exception(std::exchange(promise.error, nullptr));
    }
    if (handle.done()) {
        return false;
    }
    if (promise.wait == TimedTask::promise_type::Wait::Seconds) {
        // Counted from the game time of this resume: a 0.5 second wait begun at 2.0 is due at 2.5,
        // and if a frame at 2.51 picks it up, the next wait counts from 2.51.
        entry.resumeAt = time.time() + promise.seconds;
    }
    return true;
}

void TaskRunner::resume(const GameTime& time) {
    // Tasks started during this pass already ran up to their first wait.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks[i].stopped || ownerGone(tasks[i])) {
            tasks[i].stopped = true;
            continue;
        }
        if (!ready(tasks[i], time)) {
            continue;
        }
        // Resuming may start tasks and grow the list, so the entry is moved out meanwhile.
        Entry entry = std::move(tasks[i]);
        const bool alive = advance(entry, time);
        // A task that stops itself by id marks the slot in the list, not the local entry, so the
        // flag is read before the entry is moved back over it.
        const bool stoppedMeanwhile = tasks[i].stopped;
        tasks[i] = std::move(entry);
        tasks[i].stopped = stoppedMeanwhile || !alive;
    }
    compact();
}

// Only marks the entries; they leave the list at the end of the next resume.
void TaskRunner::dropTasksOfDestroyedOwners() {
    for (Entry& entry : tasks) {
        entry.stopped = entry.stopped || (!entry.owner.isEmpty() && !entry.owner.get());
    }
}

void TaskRunner::compact() {
    std::erase_if(tasks, [](const Entry& e) { return e.stopped; });
}
