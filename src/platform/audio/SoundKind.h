#pragma once

// How SoundMixer plays one kind of sound. Requests closer together than the kind allows
// starts merge into the next start, which plays louder for each doubling of their number.
struct SoundKind {
    int effect = -1;
    // At full effects volume, heard from the listener's view.
    float volume = 1.0f;
    float startsPerSecond = 4.0f;
    // Each start's pitch lies within 1 +- pitchSpread, its volume within (1 - volumeSpread) to 1 of its own.
    float pitchSpread = 0.03f;
    float volumeSpread = 0.15f;
    // Added to the volume for each doubling of the requests merged into one start, up to maxMergedGain times.
    float mergedGain = 0.25f;
    float maxMergedGain = 1.5f;
};
