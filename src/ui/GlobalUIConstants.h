#pragma once

#include "platform/math/Color.h"
#include "platform/Rgba.h"

// The colours of the tabs, the top bar and the overlays.
struct GlobalUIConstants {
    // The action can be taken now.
    static constexpr Rgba buttonColorActive{255, 150, 20, 255};
    // The action cannot be taken now.
    static constexpr Rgba buttonColorInactive{128, 128, 128, 255};
    // A doubled-reward button whose advert is not available.
    static constexpr Rgba buttonColorInactiveAlphad{255, 150, 20, 44};
    // A tab button's label: that of the tab showing, and those of the others.
    static constexpr Color tabTextSelected{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color tabTextUnselected{0.45f, 0.45f, 0.45f, 1.0f};
    // An achievement's gather buttons, as they can be pressed and as they cannot.
    static constexpr Color gatherOn{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Color gatherOff{0.5f, 0.5f, 0.5f, 0.175f};
    static constexpr Color gather2xOn{1.0f, 0.5882f, 0.0784f, 1.0f};
    static constexpr Color gather2xOff{1.0f, 0.5882f, 0.0784f, 0.175f};
};
