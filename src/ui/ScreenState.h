#pragma once

#include "platform/CurrentState.h"

#include <array>

// What a program error names when it reaches the state with no run.
inline constexpr char screenStateName[] = "the screens";

// The screens' class-level state for one run: the panel's, its tabs' and the top bar's fields
// and how the consent screens were reached.
class ScreenState : public CurrentState<ScreenState, screenStateName> {
public:
    // Per tab (in tab order): redraw every cell at the tab's next update.
    std::array<bool, 4> forceRefresh{};
    // How far the top bar sits below its authored height, leaving room for a banner.
    int yConstraint = 55;
    // The first start's hints show (FirstStepsHint): in a window played by hand, or for a picture of them.
    bool firstStepsHints = false;

    // How the consent selection was reached in this run.
    struct Consent {
        bool enteredFromSettingsPanel = false;
        bool enteredFromStartup = false;
    } consent;
};
