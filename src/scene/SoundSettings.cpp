/*
 * Reads and writes the player's sound choices as whole numbers in the platform's preferences, and
 * supplies the stepping and the text for a volume control.
 */
#include "scene/SoundSettings.h"

#include "model/PreferenceKeys.h"
#include "platform/Platform.h"

namespace {

constexpr int volumeStep = 25;

int storedPercent(const char* key, int fallback) {
    const int value = Platform::preferences().getInt(key, fallback);
    // A number outside the range is replaced, not clamped: a stored 130 for the music reads as 75,
    // not as 100.
    return value >= 0 && value <= 100 ? value : fallback;
}

} // namespace

SoundSettings SoundSettings::stored() {
    KeyValueStore& preferences = Platform::preferences();
    return {storedPercent(PreferenceKeys::effectsVolume, defaultEffectsPercent),
            storedPercent(PreferenceKeys::musicVolume, defaultMusicPercent),
            preferences.getInt(PreferenceKeys::soundMuted, 0) != 0,
            preferences.getInt(PreferenceKeys::muteInBackground, 1) != 0};
}

void SoundSettings::store() const {
    KeyValueStore& preferences = Platform::preferences();
    preferences.setInt(PreferenceKeys::effectsVolume, effectsPercent);
    preferences.setInt(PreferenceKeys::musicVolume, musicPercent);
    preferences.setInt(PreferenceKeys::soundMuted, muted ? 1 : 0);
    preferences.setInt(PreferenceKeys::muteInBackground, muteInBackground ? 1 : 0);
}

// Taking 1 off before the division makes an exact step move on: 75 gives 74 / 25 = 2 and so 50. At
// 0 it wraps round to 100.
int SoundSettings::nextVolume(int percent) {
    // A stored value between two steps goes down to the step below it.
    return percent <= 0 ? 100 : (percent - 1) / volumeStep * volumeStep;
}

std::string SoundSettings::volumeLabel(int percent) {
    return percent <= 0 ? "Off" : std::to_string(percent) + "%";
}
