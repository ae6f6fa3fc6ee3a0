/*
 * Turns the player's choice of frame rate into settings for FrameTiming through a table indexed by
 * the choice, which itself is kept as an integer in the preferences.
 */
#include "scene/FrameRateChoice.h"

#include "model/PreferenceKeys.h"
#include "platform/Platform.h"
#include "platform/StoredChoice.h"
#include "platform/loop/FrameTiming.h"

#include <array>

namespace {

struct Rates {
    const char* label;
    double framesPerSecond;
    // 0: every frame.
    double drawnPerSecond;
    double drawnPerSecondWithoutFocus;
};

// The rows stand in the order of the Choice values that index them; a row left out at the end
// would give a null label and zero rates.
constexpr std::array<Rates, FrameRateChoice::count> rates{{
    {"60 fps", 60.0, 0.0, 30.0},
    {"60 always", 60.0, 0.0, 0.0},
    {"30 fps", 60.0, 30.0, 30.0},
    {"Saver", 30.0, 30.0, 30.0},
}};

} // namespace

FrameRateChoice::Choice FrameRateChoice::stored() {
    return storedChoice(PreferenceKeys::frameRate, count, Standard);
}

void FrameRateChoice::store(Choice choice) { Platform::preferences().setInt(PreferenceKeys::frameRate, choice); }

// Saver, 3, wraps round to Standard: 4 % 4 is 0.
FrameRateChoice::Choice FrameRateChoice::next(Choice choice) { return static_cast<Choice>((choice + 1) % count); }

const char* FrameRateChoice::label(Choice choice) { return rates[static_cast<std::size_t>(choice)].label; }

void FrameRateChoice::apply(Choice choice, FrameTiming& timing) {
    const Rates& chosen = rates[static_cast<std::size_t>(choice)];
    timing.targetFrameRate = chosen.framesPerSecond;
    timing.drawnFramesPerSecond = chosen.drawnPerSecond;
    timing.unfocusedDrawnFramesPerSecond = chosen.drawnPerSecondWithoutFocus;
}
