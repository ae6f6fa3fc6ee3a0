#pragma once

#include "platform/InstanceSlot.h"
#include "ui/TabGrid.h"

#include <optional>

// The Settings tab: the leaderboard (open it, or sign in), the maker's two social pages (the
// first visit to each pays 25 gold once), while consent rules apply to the player the privacy
// settings, the Statistics overlay, how often the window draws (each press steps to the next
// FrameRateChoice), how money is written (each press steps to the next NumberNotation and redraws
// every read-out) and the
// sound (SoundSettings: each volume steps down to Off and back to full, the mute cells switch).
// Its cells are built again each time the tab shows, so that the privacy entry appears once the
// advertising network has said that consent rules apply.
class PanelSettings : public TabGrid {
public:
    enum Entry {
        Leaderboard = 0,
        Facebook = 1,
        Twitter = 2,
        Privacy = 3,
        Statistics = 4,
        FrameRate = 5,
        Notation = 6,
        EffectsVolume = 7,
        MusicVolume = 8,
        Mute = 9,
        MuteInBackground = 10,
        entryCount = 11
    };

    // The tab of the current session, or null.
    static PanelSettings* self();
    // Redraw every cell at the tab's next frame; a class-level flag of the session.
    static bool& forceRefresh();
    static bool hasClickedFacebook();
    static bool hasClickedTwitter();

    using TabGrid::TabGrid;

    void buttonPressed(int entry);
    void Refresh(int entry);
    // The cell showing entry, or null (the privacy entry has none while it is not offered).
    GameObject* cellOf(int entry) const;
    // The position of entry's cell in the strip, or -1.
    int cellIndexOf(int entry) const;
    // Scrolls the strip to its last cells, or as far as it goes towards entry's cell, once they are laid out.
    void showLastCells() { cellDue = entryCount - 1; }
    void showCell(int entry) { cellDue = entry; }

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    InstanceSlot<PanelSettings> slot;
    void build();
    void SetText(int entry);
    void SetInfo(int entry);
    void stepFrameRate();
    void stepNotation();
    // Changes the sound setting of entry and has the sound cues play by it.
    void changeSound(int entry);
    // Moves the strip left until entry's cell is its first or the strip ends; false while its
    // cells are not laid out yet.
    bool scrollToCell(int entry);

    // The entry each cell shows, in cell order.
    std::vector<int> entries;
    bool rebuildDue = true;
    std::optional<int> cellDue;
};
