#pragma once

#include <cstdio>
#include <cstdlib>

// The one current instance of T, held for as long as its owner lives: claiming makes the owner
// the current one (replacing any other), and the slot gives it up when it is destroyed while
// still current. A member of the owner, so no owner writes its own registration pair.
template <class T> class InstanceSlot {
public:
    InstanceSlot() = default;
    // Claims at once for owner.
    explicit InstanceSlot(T& owner) { claim(owner); }
    ~InstanceSlot() { release(); }
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    // The owner becomes the current instance.
    void claim(T& instance) {
        owner = &instance;
        current = owner;
    }

    // The owner stops being the current instance before the slot goes.
    void release() {
        if (owner && current == owner) {
            current = nullptr;
        }
    }

    // The current instance, or null when none lives.
    static T* get() { return current; }
    // The current instance; reaching it when none lives is a programming error and aborts with
    // a message naming what was reached.
    static T& required(const char* what) {
        if (!current) {
            std::fprintf(stderr, "pelletworks: %s was reached with no game session\n", what);
            std::abort();
        }
        return *current;
    }

private:
    T* owner = nullptr;
    static inline T* current = nullptr;
};
