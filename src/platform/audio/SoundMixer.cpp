/*
 * Turns sound requests into voices on an Audio backend. request() only counts and notes the
 * loudest gain; update() goes through the kinds and hands those whose interval has passed to
 * start(), which settles volume and pitch and asks voiceFor() for a voice. Loops and music do not
 * wait for update() and change at once through applyLoop() and applyMusic(). Voices are split by
 * number: one-shots from 0 up, loops from the top down.
 */
#include "platform/audio/SoundMixer.h"

#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

SoundMixer::SoundMixer(Audio& audio, std::uint32_t seed)
    : audio(audio), random(seed), voices(static_cast<std::size_t>(audio.voiceCount())) {}

int SoundMixer::addKind(const SoundKind& kind) {
    Kind added;
    added.sound = kind;
    added.seconds = kind.effect >= 0 ? audio.effectSeconds(kind.effect) : 0.0;
    kinds.push_back(added);
    return static_cast<int>(kinds.size()) - 1;
}

int SoundMixer::addLoop(int effect, float volume) {
    // With 16 voices the first loop gets 15 and the second 14, leaving 0 to 13 for one-shots.
    const int voice = audio.voiceCount() - 1 - static_cast<int>(loops.size());
    loops.push_back({effect, voice, volume});
    return static_cast<int>(loops.size()) - 1;
}

void SoundMixer::request(int kind) {
    Kind& k = kinds[static_cast<std::size_t>(kind)];
    ++k.counts.requested;
    ++k.pending;
    k.pendingGain = 1.0f;
}

void SoundMixer::request(int kind, float worldY) {
    Kind& k = kinds[static_cast<std::size_t>(kind)];
    ++k.counts.requested;
    ++k.pending;
    // Merged requests play at the gain of the loudest; one without a place sets it to 1, which no
    // distance exceeds.
    k.pendingGain = std::max(k.pendingGain, distanceGain(worldY));
}

void SoundMixer::setListener(float centreY, float halfHeight) {
    listenerY = centreY;
    listenerHalfHeight = std::max(halfHeight, 1e-3f);
}

float SoundMixer::distanceGain(float worldY) const {
    const float beyondView = std::abs(worldY - listenerY) - listenerHalfHeight;
    if (beyondView <= 0.0f) {
        return 1.0f;
    }
    // With the view centred at 0 and a half height of 5, a sound at 10 is 5 beyond the edge: share
    // 0.5, gain 0.575.
    const float share = std::min(beyondView / (2.0f * listenerHalfHeight), 1.0f);
    return 1.0f - (1.0f - farthestGain) * share;
}

void SoundMixer::setLoopLevel(int loop, float level) {
    Loop& l = loops[static_cast<std::size_t>(loop)];
    l.level = std::clamp(level, 0.0f, 1.0f);
    applyLoop(l);
}

void SoundMixer::setEffectsVolume(float volume) {
    effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (Loop& loop : loops) {
        applyLoop(loop);
    }
}

void SoundMixer::setMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    applyMusic();
}

void SoundMixer::setMuted(bool muted) {
    if (muted == muted_) {
        return;
    }
    muted_ = muted;
    // One-shots are cut off and their slots cleared to count as free; loops run on at volume 0.
    if (muted) {
        const int oneShotVoices = audio.voiceCount() - static_cast<int>(loops.size());
        for (int v = 0; v < oneShotVoices; ++v) {
            audio.stop(v);
            voices[static_cast<std::size_t>(v)] = {};
        }
    }
    for (Loop& loop : loops) {
        applyLoop(loop);
    }
    applyMusic();
}

void SoundMixer::update(double now) {
    for (Kind& kind : kinds) {
        if (kind.pending == 0) {
            continue;
        }
        if (muted_ || effectsVolume <= 0.0f || kind.sound.effect < 0) {
            // Requests are thrown away here, so they do not burst out once sound returns.
            kind.pending = 0;
            kind.pendingGain = 0.0f;
            continue;
        }
        if (now - kind.lastStart >= 1.0 / kind.sound.startsPerSecond) {
            start(kind, now);
        }
    }
}

void SoundMixer::start(Kind& kind, double now) {
    const SoundKind& sound = kind.sound;
    // Four requests at a mergedGain of 0.25 give 1 + 0.25 * 2 = 1.5. update() passes only kinds
    // with something pending, which log2 needs.
    const float merged =
        std::min(1.0f + sound.mergedGain * std::log2(static_cast<float>(kind.pending)), sound.maxMergedGain);
    const float volume = std::min(
        sound.volume * (1.0f - sound.volumeSpread * unitRandom()) * kind.pendingGain * merged * effectsVolume, 1.0f);
    const float pitch = 1.0f + sound.pitchSpread * (2.0f * unitRandom() - 1.0f);
    kind.pending = 0;
    kind.pendingGain = 0.0f;
    // Set before a voice is sought, so a dropped start uses up its interval too.
    kind.lastStart = now;
    const int voice = voiceFor(volume, now);
    if (voice < 0) {
        ++kind.counts.dropped;
        return;
    }
    audio.play(voice, sound.effect, volume, pitch, false);
    voices[static_cast<std::size_t>(voice)] = {now + kind.seconds / pitch, volume};
    ++kind.counts.started;
}

int SoundMixer::voiceFor(float volume, double now) const {
    const int oneShotVoices = audio.voiceCount() - static_cast<int>(loops.size());
    int quietest = -1;
    for (int v = 0; v < oneShotVoices; ++v) {
        const Voice& voice = voices[static_cast<std::size_t>(v)];
        if (voice.endsAt <= now) {
            return v;
        }
        if (quietest < 0 || voice.volume < voices[static_cast<std::size_t>(quietest)].volume) {
            quietest = v;
        }
    }
    // An equal volume also wins the voice, so the newer sound replaces the older.
    return quietest >= 0 && voices[static_cast<std::size_t>(quietest)].volume <= volume ? quietest : -1;
}

void SoundMixer::applyLoop(Loop& loop) {
    const float volume = muted_ ? 0.0f : loop.volume * loop.level * effectsVolume;
    // The loop starts at its first audible volume; after that only the volume changes, so a
    // silenced loop runs on unheard.
    if (!loop.playing && volume > 0.0f) {
        audio.play(loop.voice, loop.effect, volume, 1.0f, true);
        loop.playing = true;
    } else if (loop.playing) {
        audio.setVoiceVolume(loop.voice, volume);
    }
}

void SoundMixer::applyMusic() { audio.setMusicVolume(muted_ ? 0.0f : musicVolume); }

float SoundMixer::unitRandom() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); }
