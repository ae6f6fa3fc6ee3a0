#pragma once

#include "platform/audio/SoundMixer.h"
#include "platform/scene/Component.h"
#include "scene/GameEventListener.h"
#include "scene/SoundSettings.h"

#include <filesystem>
#include <vector>

class Audio;
class GameScene;

// What the game sounds like: on the scene controller's object, it plays a sound for each thing
// the game tells (a ball leaving, a hammer strike, a tapped ball, a purchase, a gather, a reward,
// a prestige, a button, the generators held for a full factory), the grinders' loop as loud as
// they are busy, and the music; through a SoundMixer, with the volumes of SoundSettings. The
// sound is muted while the window is minimised or without the focus, when the settings ask.
// With a silent output it does nothing each frame.
class SoundCues : public Component, public GameEventListener {
public:
    // The sounds come from soundFolder; the output is handed in and outlives the component.
    SoundCues(Audio& audio, std::filesystem::path soundFolder);

    void happened(GameEvent event, std::optional<Vector3> at) override;
    // Plays as the stored settings say, from this frame on.
    void applySettings();
    // Mutes every sound or lets it play again, and keeps the choice.
    void toggleMute();
    const SoundMixer& mixer() const { return mixer_; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

private:
    void loadSounds();
    void followCamera();
    void followGrinders();
    void applyMute();

    Audio& audio;
    std::filesystem::path soundFolder;
    SoundMixer mixer_;
    GameScene* game = nullptr;
    // The mixer's kind of each cue, in cue order; -1 for a cue whose file did not load.
    std::vector<int> kinds;
    int grinderLoop = -1;
    // Balls ground a second, followed with a lag of about a second.
    float grindingRate = 0.0f;
    int groundThisFrame = 0;
    SoundSettings settings;
    // The window is minimised; the window has the focus.
    bool paused = false;
    bool focused = true;
};
