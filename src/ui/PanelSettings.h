#pragma once

#include "platform/InstanceSlot.h"
#include "ui/TabGrid.h"

// The Settings tab: the leaderboard (open it, or sign in), the maker's two social pages (the
// first visit to each pays 25 gold once), while consent rules apply to the player the privacy
// settings, and how often the window draws (each press steps to the next FrameRateChoice). Its cells are built again each time the tab shows, so that the privacy
// entry appears once the advertising network has said that consent rules apply.
class PanelSettings : public TabGrid {
public:
    enum Entry { Leaderboard = 0, Facebook = 1, Twitter = 2, Privacy = 3, FrameRate = 4, entryCount = 5 };

    // The tab of the current session, or null.
    static PanelSettings* self();
    // Redraw every cell at the tab's next frame; a class-level flag of the session.
    static bool& forceRefresh();
    static bool hasClickedFacebook();
    static bool hasClickedTwitter();

    using TabGrid::TabGrid;

    void buttonPressed(const std::string& message);
    void Refresh(int entry);
    // The cell showing entry, or null (the privacy entry has none while it is not offered).
    GameObject* cellOf(int entry) const;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    InstanceSlot<PanelSettings> slot;
    void build();
    // The position of entry's cell in the strip, or -1.
    int cellIndexOf(int entry) const;
    void SetText(int entry);
    void SetInfo(int entry);
    void stepFrameRate();

    // The entry each cell shows, in cell order.
    std::vector<int> entries;
    bool rebuildDue = true;
};
