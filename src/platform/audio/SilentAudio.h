#pragma once

#include "platform/audio/Audio.h"

// The output of headless runs, tests and machines without a sound device: it loads nothing and
// plays nothing, while the game's sound cues run as they would.
class SilentAudio : public Audio {
public:
    static constexpr int voices = 16;

    bool audible() const override { return false; }
    int voiceCount() const override { return voices; }
    int loadEffect(const std::filesystem::path&) override { return effects++; }
    double effectSeconds(int) const override { return 0.0; }
    void play(int, int, float, float, bool) override {}
    void setVoiceVolume(int, float) override {}
    void stop(int) override {}
    bool loadMusic(const std::filesystem::path&) override { return true; }
    void playMusic() override {}
    void setMusicVolume(float) override {}

private:
    int effects = 0;
};
