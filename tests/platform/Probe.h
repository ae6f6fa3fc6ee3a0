/*
 * Turns hook calls into data a test can compare. Lifecycle and application hooks append a word to
 * one shared list, so their order can be checked, while fixed steps, contacts and taps only raise
 * counters. Where a hook has an action, the action runs after the hook is recorded, so it already
 * sees its own call.
 */
#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

// A component that records the hooks it receives and runs optional actions in them.
class Probe : public Component {
public:
    std::vector<std::string> calls;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onFixedUpdate;
    std::function<void(Probe&, const Contact&)> onContact;
    int taps = 0;
    // Counted instead of being added to calls, so an expected list such as awake, enable, start,
    // update holds however many fixed steps a frame runs.
    int fixedSteps = 0;
    int contacts = 0;

protected:
    void awake() override { calls.push_back("awake"); }
    void onEnable() override { calls.push_back("enable"); }
    void onDisable() override { calls.push_back("disable"); }
    void start() override {
        calls.push_back("start");
        if (onStart) {
            onStart(*this);
        }
    }
    void update() override {
        calls.push_back("update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void fixedUpdate() override {
        ++fixedSteps;
        if (onFixedUpdate) {
            onFixedUpdate(*this);
        }
    }
    void onDestroy() override { calls.push_back("destroy"); }
    void onTap() override { ++taps; }
    bool listensToContacts() const override { return true; }
    void onContactStay(const Contact& contact) override {
        ++contacts;
        if (onContact) {
            onContact(*this, contact);
        }
    }
    void onApplicationPause(bool paused) override { calls.push_back(paused ? "paused" : "resumed"); }
    void onApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void onApplicationQuit() override { calls.push_back("quit"); }
};
