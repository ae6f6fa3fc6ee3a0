#pragma once

#include "platform/audio/SoundKind.h"

#include <cstdint>
#include <random>
#include <vector>

class Audio;

// The rules that keep many sounds pleasant: each kind starts at most its startsPerSecond and merges
// the requests between starts; one-shot sounds share the voices the loops leave, a new sound
// taking the quietest voice when all are busy (or giving way when it is quieter still); starts
// vary a little in pitch and volume; sounds from the world fade with their distance beyond the
// listener's view. Loops hold a voice each and play at the level set for them. Nothing is
// heard while muted. Requests wait for update(), which starts what is due.
class SoundMixer {
public:
    // What became of a kind's requests.
    struct Counts {
        long long requested = 0;
        long long started = 0;
        // Starts that found every voice busy with louder sounds.
        long long dropped = 0;
    };

    // At a distance of one view height beyond the view's edge a sound plays this loud, and no quieter further off.
    static constexpr float farthestGain = 0.15f;

    explicit SoundMixer(Audio& audio, std::uint32_t seed = 1);

    // A kind of sound; its number for request() and counts().
    int addKind(const SoundKind& kind);
    // A looped effect on a voice of its own, silent until its level is set; its number for setLoopLevel().
    int addLoop(int effect, float volume);
    // The kind is heard at full volume, wherever the listener looks.
    void request(int kind);
    // The kind is heard from height worldY in the factory.
    void request(int kind, float worldY);
    // The listener looks at the view centred at height centreY, halfHeight above and below it.
    void setListener(float centreY, float halfHeight);
    // level: 0 (silent) to 1.
    void setLoopLevel(int loop, float level);
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    // Starts the sounds that are due at now, in seconds of a steady clock.
    void update(double now);
    const Counts& counts(int kind) const { return kinds[static_cast<std::size_t>(kind)].counts; }
    // How loud a sound from worldY plays for the listener, from farthestGain to 1.
    float distanceGain(float worldY) const;

private:
    struct Kind {
        SoundKind sound;
        double seconds = 0.0;
        double lastStart = -1e9;
        int pending = 0;
        float pendingGain = 0.0f;
        Counts counts;
    };
    struct Voice {
        double endsAt = -1.0;
        float volume = 0.0f;
    };
    struct Loop {
        int effect;
        int voice;
        float volume;
        float level = 0.0f;
        bool playing = false;
    };

    void start(Kind& kind, double now);
    // The voice a sound of volume may take at now, or -1 when every voice plays a louder one.
    int voiceFor(float volume, double now) const;
    void applyLoop(Loop& loop);
    void applyMusic();
    // A number drawn evenly from 0 to 1.
    float unitRandom();

    Audio& audio;
    std::mt19937 random;
    std::vector<Kind> kinds;
    std::vector<Voice> voices;
    std::vector<Loop> loops;
    float listenerY = 0.0f;
    float listenerHalfHeight = 1e9f;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    bool muted_ = false;
};
