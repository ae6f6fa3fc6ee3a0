#pragma once

#include "platform/loop/TimedTask.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <vector>

class GameTime;

// Runs timed tasks: each resumes once per frame, after the components' update, when what
// it waits for has come. A task with an owner object ends when the owner is destroyed or
// hidden, as a component's tasks end with it.
class TaskRunner {
public:
    using TaskId = std::uint64_t;

    // Runs the task at once up to its first wait, then keeps it until it ends.
    TaskId start(TimedTask task, const GameTime& time, ObjectRef<GameObject> owner = {});
    void stop(TaskId id);
    void stopAll(const GameObject& owner);
    bool isRunning(TaskId id) const;
    std::size_t running() const;

    // Resumes every task whose wait is over; the frame loop calls this once per frame.
    void resume(const GameTime& time);
    void dropTasksOfDestroyedOwners();
    void clear() { tasks.clear(); }

private:
    struct Entry {
        TaskId id;
        TimedTask task;
        ObjectRef<GameObject> owner;
        double resumeAt = 0.0;
        bool stopped = false;
    };
    // Runs the entry's task up to its next wait; false once it has ended.
    static bool advance(Entry& entry, const GameTime& time);
    static bool ready(const Entry& entry, const GameTime& time);
    static bool ownerGone(const Entry& entry);
    void compact();

    std::vector<Entry> tasks;
    TaskId nextId = 1;
};
