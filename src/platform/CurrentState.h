#pragma once

#include "platform/InstanceSlot.h"

// A base for one layer's class-level state of a run (T derives from CurrentState<T>): the state
// is current from before its first member is made until it is gone, and reaching it while none
// lives aborts with a message naming what.
template <class T, const char* what> class CurrentState {
public:
    CurrentState(const CurrentState&) = delete;
    CurrentState& operator=(const CurrentState&) = delete;

    static T& current() { return InstanceSlot<T>::required(what); }
    // Whether a run is on, so that a late answer of a service finds it.
    static bool exists() { return InstanceSlot<T>::get() != nullptr; }

protected:
    CurrentState() : slot(static_cast<T&>(*this)) {}
    ~CurrentState() = default;

private:
    InstanceSlot<T> slot;
};
