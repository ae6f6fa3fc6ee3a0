#pragma once

#include <filesystem>

// The sound output: effects loaded once and played on a fixed number of voices, and one
// streamed music loop. Voices and volumes are chosen by the caller (SoundMixer); a backend
// only does as it is told. Volumes run from 0 (silent) to 1; a pitch of 1 plays an effect as made.
class Audio {
public:
    virtual ~Audio() = default;

    // Whether anything can be heard: false for the silent backend, which plays nothing.
    virtual bool audible() const = 0;
    // The number of voices effects can play on at once, numbered from 0.
    virtual int voiceCount() const = 0;
    // Loads the effect in file; its number, or -1 with the reason in the log.
    virtual int loadEffect(const std::filesystem::path& file) = 0;
    // How long a loaded effect plays at pitch 1, in seconds.
    virtual double effectSeconds(int effect) const = 0;
    // Plays effect on voice, cutting off what the voice played; looped until stopped, or once.
    virtual void play(int voice, int effect, float volume, float pitch, bool looped) = 0;
    virtual void setVoiceVolume(int voice, float volume) = 0;
    virtual void stop(int voice) = 0;
    // Loads the music in file, played as an endless loop once started; false with the reason in the log.
    virtual bool loadMusic(const std::filesystem::path& file) = 0;
    virtual void playMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};
