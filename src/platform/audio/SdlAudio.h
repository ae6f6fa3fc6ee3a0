#pragma once

#include "platform/audio/Audio.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

// The sound device through SDL_mixer. The mixer has no pitch of its own: play() takes the nearest
// of a few kept pitches, each made from the effect the first time it is asked for.
class SdlAudio : public Audio {
public:
    static constexpr int voices = 16;

    // Opens the sound device; null, with the reason in the log, where there is none.
    static std::unique_ptr<SdlAudio> open();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool audible() const override { return true; }
    int voiceCount() const override { return voices; }
    int loadEffect(const std::filesystem::path& file) override;
    double effectSeconds(int effect) const override;
    void play(int voice, int effect, float volume, float pitch, bool looped) override;
    void setVoiceVolume(int voice, float volume) override;
    void stop(int voice) override;
    bool loadMusic(const std::filesystem::path& file) override;
    void playMusic() override;
    void setMusicVolume(float volume) override;

private:
    struct Pitched {
        float pitch;
        std::vector<std::uint8_t> samples;
        Mix_Chunk* chunk;
    };
    struct Effect {
        double seconds;
        Mix_Chunk* original;
        std::vector<Pitched> pitches;
    };

    SdlAudio(int frequency, std::uint16_t format, int channels);
    // The effect at the kept pitch nearest pitch.
    Mix_Chunk* pitched(Effect& effect, float pitch);
    // The effect's samples played faster (pitch above 1) or slower, as signed 16-bit frames.
    std::vector<std::uint8_t> resampled(const Mix_Chunk& source, float pitch) const;

    int frequency;
    std::uint16_t format;
    int channels;
    std::vector<Effect> effects;
    Mix_Music* music = nullptr;
};
