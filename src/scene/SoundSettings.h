#pragma once

#include <string>

// How loud the game plays, as the player chose in the settings tab and the preferences keep.
struct SoundSettings {
    static constexpr int defaultEffectsPercent = 100;
    static constexpr int defaultMusicPercent = 75;

    int effectsPercent = defaultEffectsPercent;
    int musicPercent = defaultMusicPercent;
    bool muted = false;
    bool muteInBackground = true;

    // The stored settings; a volume outside 0 to 100 reads as its default.
    static SoundSettings stored();
    void store() const;
    // The volume after percent, round the steps the settings cells go through: 100, 75, 50, 25, 0.
    static int nextVolume(int percent);
    // "75%", or "Off" at 0.
    static std::string volumeLabel(int percent);
};
