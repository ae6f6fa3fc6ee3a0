/*
 * Records audio calls and tracks the current volume of each voice, so a test can check both the
 * history and the present state without sound. Effects are not read from disk; they only receive
 * numbers in the order they are loaded.
 */
#pragma once

#include "platform/audio/Audio.h"

#include <vector>

// An output that plays nothing and keeps every call: the starts, the voices' volumes, the music's volume.
class RecordingAudio : public Audio {
public:
    struct Start {
        int voice;
        int effect;
        float volume;
        float pitch;
        bool looped;
    };

    explicit RecordingAudio(int voices = 8, double effectSeconds = 0.5) : voices(voices), seconds(effectSeconds) {
        // One entry per voice, silent at first. The voice numbers passed later index this list
        // directly, so they must lie from 0 to voices - 1.
        volumes.assign(static_cast<std::size_t>(voices), 0.0f);
    }

    bool audible() const override { return true; }
    int voiceCount() const override { return voices; }
    // The first effect gets 0, the next 1, and loading the same path again gives a new number.
    int loadEffect(const std::filesystem::path&) override { return effects++; }
    // Every effect has the same length, whatever its number.
    double effectSeconds(int) const override { return seconds; }
    void play(int voice, int effect, float volume, float pitch, bool looped) override {
        starts.push_back({voice, effect, volume, pitch, looped});
        volumes[static_cast<std::size_t>(voice)] = volume;
    }
    void setVoiceVolume(int voice, float volume) override { volumes[static_cast<std::size_t>(voice)] = volume; }
    void stop(int voice) override {
        stopped.push_back(voice);
        volumes[static_cast<std::size_t>(voice)] = 0.0f;
    }
    bool loadMusic(const std::filesystem::path&) override { return true; }
    void playMusic() override {}
    void setMusicVolume(float volume) override { musicVolume = volume; }

    std::vector<Start> starts;
    std::vector<int> stopped;
    std::vector<float> volumes;
    // Negative until a volume is set, so a test can tell an untouched music volume from one set to
    // 0.
    float musicVolume = -1.0f;

private:
    int voices;
    double seconds;
    int effects = 0;
};
