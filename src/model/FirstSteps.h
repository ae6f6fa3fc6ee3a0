#pragma once

#include <cstdint>
#include <optional>

// The hints of a first start, one after another, each done by doing what it asks: buy the first
// generator, gather the cash it earns, break a large ball, and open the Upgrades tab once a machine is full.
// The preferences keep how many are done, so that a data folder shows them once; skipping ends
// them all.
class FirstSteps {
public:
    enum Step { BuyGenerator = 0, GatherCash = 1, BreakLargeBall = 2, UpgradeFullMachine = 3, count = 4 };

    // What the player has done so far and what the screens show, as read in one frame.
    struct Observed {
        double gathers = 0;
        std::int64_t generatorLevels = 0;
        double ballsTapped = 0;
        bool machineFull = false;
        bool upgradesTabOpen = false;
    };

    // The step due; count once every step is done or the hints were skipped.
    static Step due();
    static void skip();
    // The hint's line for a step.
    static const char* text(Step step);
    // Whether the due step's hint shows with what is observed: the last one waits for a full machine.
    static bool shows(const Observed& now);

    // Takes this frame's observation: the due step is done once the player has done what it asks
    // since it became due (since this object first saw it due). A factory first seen with a
    // generator bought or a gather made before any step was done ends the hints.
    void observe(const Observed& now);

private:
    static void store(int done);
    static bool didWhatItAsks(Step step, const Observed& since, const Observed& now);

    std::optional<Observed> since;
};
