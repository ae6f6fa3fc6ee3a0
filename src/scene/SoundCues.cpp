/*
 * Turns game events into mixer requests and keeps the grinder loop, listener and mute state up to
 * date. awake() registers for events, start() loads the sounds and applies the settings, and from
 * then on happened() either requests a sound at once or, for ground balls, counts them for the
 * next update(). The cue table and kinds run in parallel, so a cue's index finds its mixer kind.
 * Volume and mute changes go through applySettings() and applyMute().
 */
#include "scene/SoundCues.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/GameScene.h"
#include "scene/Grinder.h"
#include "scene/SceneUi.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Ties one event to its file and mixing values. The effect number is left out of the table and
// filled in on a copy when loading. A startsPerSecond of 1/30 means one start in thirty seconds.
struct Cue {
    GameEvent event;
    const char* file;
    SoundKind kind;
    // Heard at full volume wherever the camera looks, though it happened at a place.
    bool everywhere = false;
};

// Each sound's file and how it mixes: its volume, starts a second, pitch and volume spread.
const std::array<Cue, 10> cues{{
    {GameEvent::BallExited, "coin.wav", {.volume = 0.3f, .startsPerSecond = 6.0f, .pitchSpread = 0.05f, .volumeSpread = 0.25f}},
    {GameEvent::HammerStruck, "hammer.wav", {.volume = 0.45f, .startsPerSecond = 4.0f, .pitchSpread = 0.05f}},
    {GameEvent::LargeBallTapped, "break.wav", {.volume = 0.55f, .startsPerSecond = 8.0f, .pitchSpread = 0.04f}},
    {GameEvent::Purchase, "purchase.wav", {.volume = 0.5f, .startsPerSecond = 6.0f, .pitchSpread = 0.02f}},
    {GameEvent::CashGathered, "gather.wav", {.volume = 0.55f, .startsPerSecond = 3.0f, .pitchSpread = 0.02f}},
    {GameEvent::IdleIncomeGathered, "gather-idle.wav", {.volume = 0.65f, .startsPerSecond = 1.0f, .pitchSpread = 0.0f}},
    {GameEvent::RewardPaid, "reward.wav", {.volume = 0.55f, .startsPerSecond = 2.0f, .pitchSpread = 0.0f}},
    {GameEvent::Prestige, "prestige.wav", {.volume = 0.65f, .startsPerSecond = 0.5f, .pitchSpread = 0.0f, .volumeSpread = 0.0f}},
    {GameEvent::ButtonPressed, "button.wav", {.volume = 0.3f, .startsPerSecond = 12.0f, .pitchSpread = 0.03f}},
    {GameEvent::ProductionJammed, "jam.wav", {.volume = 0.3f, .startsPerSecond = 1.0f / 30.0f, .pitchSpread = 0.0f, .volumeSpread = 0.0f}, true},
}};

constexpr char grinderFile[] = "grinder.wav";
constexpr float grinderVolume = 0.3f;
// Balls ground a second at which the grinders' loop plays at its full level.
constexpr float busiestGrindingRate = 8.0f;
constexpr char musicFile[] = "music.ogg";

} // namespace

SoundCues::SoundCues(Audio& audio, std::filesystem::path soundFolder)
    : audio(audio), soundFolder(std::move(soundFolder)), mixer_(audio) {}

void SoundCues::awake() {
    // Without a GameScene on the same object no game events arrive, but button clicks still do.
    game = gameObject().getComponent<GameScene>();
    if (game) {
        game->setEventListener(this);
    }
    scene().ui().onControlClicked().addListener([this] { happened(GameEvent::ButtonPressed, std::nullopt); });
}

void SoundCues::start() {
    loadSounds();
    // Applied before the music starts, so it begins at the stored volume and mute state.
    applySettings();
    if (audio.loadMusic(soundFolder / musicFile)) {
        audio.playMusic();
    }
}

void SoundCues::loadSounds() {
    for (const Cue& cue : cues) {
        SoundKind kind = cue.kind;
        kind.effect = audio.loadEffect(soundFolder / cue.file);
        // A failed file still adds an entry, since skipping it would shift later cues onto the
        // wrong sounds.
        kinds.push_back(kind.effect >= 0 ? mixer_.addKind(kind) : -1);
    }
    const int grinder = audio.loadEffect(soundFolder / grinderFile);
    if (grinder >= 0) {
        grinderLoop = mixer_.addLoop(grinder, grinderVolume);
    }
}

void SoundCues::onDestroy() {
    if (game) {
        // The scene holds a plain pointer to this listener, so it must be cleared before the
        // component goes.
        game->setEventListener(nullptr);
    }
}

void SoundCues::happened(GameEvent event, std::optional<Vector3> at) {
    if (!audio.audible()) {
        return;
    }
    // Grinding has no single sound; the count drives the loop's level in followGrinders().
    if (event == GameEvent::BallGround) {
        ++groundThisFrame;
        return;
    }
    const auto cue = std::find_if(cues.begin(), cues.end(), [event](const Cue& c) { return c.event == event; });
    const std::size_t index = static_cast<std::size_t>(cue - cues.begin());
    // The size test covers events that arrive before start(), while kinds is still empty.
    if (cue == cues.end() || index >= kinds.size() || kinds[index] < 0) {
        return;
    }
    // A known place is passed as its height only, the axis along which the listener moves.
    if (at && !cue->everywhere) {
        mixer_.request(kinds[index], at->y);
    } else {
        mixer_.request(kinds[index]);
    }
}

void SoundCues::update() {
    if (!audio.audible()) {
        return;
    }
    // The listener is placed first, so the grinders' distance gain is worked out for this frame's
    // camera.
    followCamera();
    followGrinders();
    mixer_.update(scene().time().unscaledTime());
}

void SoundCues::followCamera() {
    if (const Camera* view = scene().mainCamera()) {
        mixer_.setListener(view->transform().position().y, view->orthographicSize());
    }
}

void SoundCues::followGrinders() {
    const float seconds = static_cast<float>(scene().time().unscaledDeltaTime());
    if (seconds > 0.0f) {
        // Exponential smoothing with a time constant of one second, whatever the frame rate. One
        // ball in a frame of 1/60 second counts as 60 a second, but follow is about 0.0165, so the
        // rate rises from 0 to about 1.
        const float follow = 1.0f - std::exp(-seconds);
        grindingRate += (static_cast<float>(groundThisFrame) / seconds - grindingRate) * follow;
    }
    // Reset even without a loop or elapsed time, so no count carries over into the next frame.
    groundThisFrame = 0;
    if (grinderLoop < 0) {
        return;
    }
    // The first grinder's height stands for them all; without one the loop plays with no distance
    // loss.
    const Grinder* grinder = game ? game->grinders()[0] : nullptr;
    const float distance = grinder ? mixer_.distanceGain(grinder->transform().position().y) : 1.0f;
    // A rate of 4 against the busiest 8 gives half level before distance; higher rates stop at 1.
    mixer_.setLoopLevel(grinderLoop, std::min(grindingRate / busiestGrindingRate, 1.0f) * distance);
}

void SoundCues::applySettings() {
    settings = SoundSettings::stored();
    mixer_.setEffectsVolume(static_cast<float>(settings.effectsPercent) / 100.0f);
    mixer_.setMusicVolume(static_cast<float>(settings.musicPercent) / 100.0f);
    applyMute();
}

void SoundCues::toggleMute() {
    // Reads the stored settings again first, so storing does not overwrite changes saved elsewhere
    // with this component's older copy.
    settings = SoundSettings::stored();
    settings.muted = !settings.muted;
    // Must come before applySettings(), which reloads from the store and would otherwise undo the
    // toggle.
    settings.store();
    applySettings();
    SceneUi::current().forceRefreshSettingsTab();
}

void SoundCues::applyMute() {
    // The player's mute wins in any case; the background mute needs its setting and either a
    // minimised window or lost focus. Both handlers below come here, so regaining focus alone does
    // not unmute while paused is still set.
    mixer_.setMuted(settings.muted || (settings.muteInBackground && (paused || !focused)));
}

void SoundCues::onApplicationPause(bool pausedNow) {
    paused = pausedNow;
    applyMute();
}

void SoundCues::onApplicationFocus(bool focusedNow) {
    focused = focusedNow;
    applyMute();
}
