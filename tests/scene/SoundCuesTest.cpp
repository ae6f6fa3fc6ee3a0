/*
 * Plays game events into an audio output that records instead of sounding, and checks which
 * effects start and how loudly. Events are raised on the game object, the sound cues react as
 * frames run, and the tests compare the list of starts before and after. Limits on repeated
 * sounds, focus, muting and distance from the camera are each seen through that list.
 */
#include "scene/SoundCues.h"

#include "model/Brain.h"
#include "model/PreferenceKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/GameScene.h"
#include "support/HeadlessGame.h"
#include "support/RecordingAudio.h"

#include <gtest/gtest.h>

namespace {

// The factory with its sound cues playing into a recording output.
class SoundCuesTest : public HeadlessGame {
protected:
    // The component is added ahead of the first frame, so it starts along with the rest of the
    // scene. The game object owns it; the fixture keeps a plain pointer.
    void beforeFirstFrame() override {
        cues = &game->gameObject().addComponent<SoundCues>(audio, PELLETWORKS_ASSET_DIR "/sound");
    }

    // Counts the sounds one event starts: it notes the length of the list, raises the event
    // without a position, and runs one frame so that the cue can be played.
    long long started(GameEvent event) {
        const std::size_t before = audio.starts.size();
        game->happened(event, std::nullopt);
        frames(1);
        return static_cast<long long>(audio.starts.size() - before);
    }

    RecordingAudio audio{16, 0.05};
    SoundCues* cues = nullptr;
};

TEST_F(SoundCuesTest, FiveHundredExitsInOneSecondStartAtMostTheCoinsLimit) {
    const std::size_t before = audio.starts.size();
    for (int f = 0; f < 60; ++f) {
        // Twenty frames of 9 and forty of 8 make 180 + 320 = 500 events over the 60 frames.
        for (int i = 0; i < (f < 20 ? 9 : 8); ++i) {
            game->happened(GameEvent::BallExited, Vector3{0.0f, -300.0f, 0.0f});
        }
        frames(1);
    }
    const long long coins = static_cast<long long>(audio.starts.size() - before);
    EXPECT_GE(coins, 3);
    EXPECT_LE(coins, 6);
}

TEST_F(SoundCuesTest, TheModelsEventsAndTheButtonsPlayAndNothingPlaysWithoutTheFocusOrWhenMuted) {
    // Thirty quiet frames between steps keep one cue from running into the next, so that a count
    // of 0 or 1 belongs to the step being tested.
    frames(30);
    EXPECT_EQ(started(GameEvent::Purchase), 1);
    Brain::world().setBank(1e9);
    frames(30);
    const std::size_t before = audio.starts.size();
    ASSERT_TRUE(Brain::world().buy(Components::world::type::gravity));
    frames(1);
    EXPECT_GT(audio.starts.size(), before) << "a purchase in the model is heard";
    frames(30);
    EXPECT_EQ(started(GameEvent::ButtonPressed), 1);

    scene->sendApplicationFocus(false);
    frames(30);
    EXPECT_EQ(started(GameEvent::CashGathered), 0);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.0f);
    scene->sendApplicationFocus(true);
    frames(1);
    EXPECT_EQ(started(GameEvent::CashGathered), 1);

    // Toggling also stores the choice: the preference becomes 1 while muted. The second toggle
    // below brings the sounds back.
    cues->toggleMute();
    EXPECT_EQ(preferences->getInt(PreferenceKeys::soundMuted, 0), 1);
    frames(30);
    EXPECT_EQ(started(GameEvent::RewardPaid), 0);
    cues->toggleMute();
    EXPECT_EQ(started(GameEvent::RewardPaid), 1);

    preferences->setInt(PreferenceKeys::muteInBackground, 0);
    // The preference was written behind the component's back, so it has to be told to read its
    // settings again before focus is lost.
    cues->applySettings();
    scene->sendApplicationFocus(false);
    frames(30);
    EXPECT_EQ(started(GameEvent::Prestige), 1) << "the switch lets the game play on in the background";
}

TEST_F(SoundCuesTest, TheFullFactoryToneIsHeardWhereverTheCameraLooksWhileAStrikeFarFromTheViewIsFaint) {
    frames(30);
    const std::size_t before = audio.starts.size();
    // Five view heights away from where the camera looks.
    const Vector3 view = scene->find("Main Camera")->transform().position();
    const Vector3 farAway{view.x, view.y + 300.0f, 0.0f};
    game->happened(GameEvent::HammerStruck, farAway);
    game->happened(GameEvent::ProductionJammed, farAway);
    frames(1);
    // The effects load in the order of the cue table: the hammer's second, the tone's tenth.
    const auto volumeOf = [&](int effect) {
        // The search begins at the earlier length of the list, so older starts are skipped. An
        // effect that never started gives -1, which fails the check for a volume above zero.
        for (std::size_t i = before; i < audio.starts.size(); ++i) {
            if (audio.starts[i].effect == effect) {
                return audio.starts[i].volume;
            }
        }
        return -1.0f;
    };
    EXPECT_GT(volumeOf(1), 0.0f);
    // Effects are numbered from 0, so the second is 1 and the tenth is 9. The distant strike must
    // stay below 0.45 x 0.2 = 0.09, while the tone keeps its 0.3 at the same distance.
    EXPECT_LT(volumeOf(1), 0.45f * 0.2f);
    EXPECT_FLOAT_EQ(volumeOf(9), 0.3f);
}

} // namespace
