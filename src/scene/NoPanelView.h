#pragma once

#include "scene/PanelView.h"

#include <limits>

// Stands in while there is no bottom panel: no overlay, and a panel of no height.
class NoPanelView : public PanelView {
public:
    bool isShowingOverlay() const override { return false; }
    float getPanelYPos() const override { return 0.0f; }
    float getPanelHeightRatio() const override { return std::numeric_limits<float>::infinity(); }
};
