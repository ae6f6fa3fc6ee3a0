#pragma once

// What the camera scroller needs to know about the bottom panel.
class PanelView {
public:
    virtual ~PanelView() = default;

    // True while one of the panel's overlays covers the screen.
    virtual bool isShowingOverlay() const = 0;
    // The panel's top edge, in pixels from the bottom of the screen.
    virtual float getPanelYPos() const = 0;
    // Screen height over panel height.
    virtual float getPanelHeightRatio() const = 0;
};
