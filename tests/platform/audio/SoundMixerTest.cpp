/*
 * Drives a SoundMixer over a RecordingAudio, which keeps the starts and volumes it is asked for.
 * Requests gather in the mixer until an update at a given time in seconds, and the checks then
 * read the recorded starts and the mixer's counts. Time is passed in by hand, so no test waits for
 * a sound to end.
 */
#include "support/RecordingAudio.h"

#include "platform/audio/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double frame = 1.0 / 60.0;

// Volume varies downwards only, so a single start lies between 0.32 and 0.4; pitch varies both
// ways, from 0.95 to 1.05.
SoundKind tick(float startsPerSecond = 6.0f) {
    return {.effect = 0, .volume = 0.4f, .startsPerSecond = startsPerSecond, .pitchSpread = 0.05f, .volumeSpread = 0.2f};
}

} // namespace

TEST(SoundMixer, ABurstOfFiveHundredExitsInOneSecondStartsNoMoreThanTheLimitAndMergedStartsPlayLouder) {
    RecordingAudio audio(8, 0.05);
    SoundMixer mixer(audio);
    const int coin = mixer.addKind(tick(6.0f));
    // 500 exits spread over the 60 frames of one second, about eight a frame.
    int requested = 0;
    for (int f = 0; f < 60; ++f) {
        // Multiplying before dividing keeps the fractions from being lost: 8 requests after the
        // first frame, 16 after the second, 25 after the third and 500 after the last.
        for (; requested < (f + 1) * 500 / 60; ++requested) {
            mixer.request(coin, 0.0f);
        }
        mixer.update(f * frame);
    }
    EXPECT_EQ(mixer.counts(coin).requested, 500);
    EXPECT_LE(mixer.counts(coin).started, 6);
    // Six starts a second are ten frames apart, so the 60 frames have room for six; the lower
    // bound lets one slip.
    EXPECT_GE(mixer.counts(coin).started, 5);
    // Each start stands for many exits: louder than a single tick can be, yet never past full volume.
    for (const RecordingAudio::Start& start : audio.starts) {
        EXPECT_GT(start.volume, 0.4f);
        EXPECT_LE(start.volume, 1.0f);
    }

    RecordingAudio single;
    SoundMixer alone(single);
    alone.request(alone.addKind(tick()), 0.0f);
    alone.update(0.0);
    ASSERT_EQ(single.starts.size(), 1u);
    EXPECT_LE(single.starts[0].volume, 0.4f);
    EXPECT_GE(single.starts[0].volume, 0.4f * 0.8f);
}

TEST(SoundMixer, StartsVaryALittleInPitchAndVolume) {
    RecordingAudio audio(4, 0.01);
    SoundMixer mixer(audio);
    // A limit of 100 a second is above the 60 updates a second, so each of the 40 requests gets a
    // start of its own.
    const int coin = mixer.addKind(tick(100.0f));
    for (int f = 0; f < 40; ++f) {
        mixer.request(coin);
        mixer.update(f * frame);
    }
    ASSERT_EQ(audio.starts.size(), 40u);
    const auto [lowPitch, highPitch] = std::minmax_element(audio.starts.begin(), audio.starts.end(),
        [](const auto& a, const auto& b) { return a.pitch < b.pitch; });
    EXPECT_GE(lowPitch->pitch, 0.95f);
    EXPECT_LE(highPitch->pitch, 1.05f);
    // Without a least spread the bounds above would also hold for starts that are all alike.
    EXPECT_GT(highPitch->pitch - lowPitch->pitch, 0.02f);
    const auto [quiet, loud] = std::minmax_element(audio.starts.begin(), audio.starts.end(),
        [](const auto& a, const auto& b) { return a.volume < b.volume; });
    EXPECT_GE(quiet->volume, 0.4f * 0.8f);
    EXPECT_LE(loud->volume, 0.4f);
    EXPECT_GT(loud->volume - quiet->volume, 0.01f);
}

TEST(SoundMixer, WorldSoundsFadeWithTheirDistanceBeyondTheView) {
    RecordingAudio audio;
    SoundMixer mixer(audio);
    // The view reaches 20 to each side of -100: -120 and -80 still have full gain, -140 is 20 past
    // the edge, and from 40 past it the gain stays at its lowest.
    mixer.setListener(-100.0f, 20.0f);
    struct Case {
        float y;
        float gain;
    };
    for (const Case& c : {Case{-100.0f, 1.0f}, Case{-120.0f, 1.0f}, Case{-80.0f, 1.0f}, Case{-140.0f, 0.575f},
                          Case{-60.0f, 0.575f}, Case{-160.0f, SoundMixer::farthestGain},
                          Case{-400.0f, SoundMixer::farthestGain}}) {
        EXPECT_NEAR(mixer.distanceGain(c.y), c.gain, 1e-4f) << "at y " << c.y;
    }
    // A merged start plays as loud as its nearest request.
    const int hammer = mixer.addKind({.effect = 0, .volume = 0.5f, .volumeSpread = 0.0f});
    // The farther request comes first, so going by the first one would fail. With no volume spread
    // the result is exact: the gain at -130, raised by a quarter for the second request.
    mixer.request(hammer, -400.0f);
    mixer.request(hammer, -130.0f);
    mixer.update(0.0);
    ASSERT_EQ(audio.starts.size(), 1u);
    EXPECT_NEAR(audio.starts[0].volume, 0.5f * mixer.distanceGain(-130.0f) * 1.25f, 1e-4f);
}

TEST(SoundMixer, WhenEveryVoiceIsBusyANewSoundTakesTheQuietestOrGivesWay) {
    RecordingAudio audio(3, 10.0);
    SoundMixer mixer(audio);
    std::vector<int> kinds;
    for (float volume : {0.3f, 0.6f, 0.9f, 0.5f, 0.1f}) {
        kinds.push_back(mixer.addKind({.effect = 0, .volume = volume, .pitchSpread = 0.0f, .volumeSpread = 0.0f}));
    }
    for (int k = 0; k < 3; ++k) {
        mixer.request(kinds[static_cast<std::size_t>(k)]);
    }
    mixer.update(0.0);
    ASSERT_EQ(audio.starts.size(), 3u);
    // All three voices play: the 0.5 sound takes the voice of the 0.3 one, the 0.1 sound gives way.
    mixer.request(kinds[3]);
    mixer.request(kinds[4]);
    mixer.update(0.1);
    ASSERT_EQ(audio.starts.size(), 4u);
    EXPECT_EQ(audio.starts[3].voice, audio.starts[0].voice);
    EXPECT_EQ(mixer.counts(kinds[4]).dropped, 1);
    // Once the sounds have ended their voices are free again.
    mixer.request(kinds[4]);
    mixer.update(20.0);
    EXPECT_EQ(mixer.counts(kinds[4]).started, 1);
}

TEST(SoundMixer, MutingStopsWhatPlaysAndStartsNothingUntilTheSoundIsBack) {
    RecordingAudio audio(4, 10.0);
    SoundMixer mixer(audio);
    const int coin = mixer.addKind(tick(100.0f));
    const int grinder = mixer.addLoop(1, 0.5f);
    mixer.setMusicVolume(0.75f);
    mixer.setEffectsVolume(0.5f);
    mixer.setLoopLevel(grinder, 0.8f);
    // The loop starts as soon as it has a level, without an update, on the last of the voices 0 to
    // 3. Its volume is a product: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_EQ(audio.starts.back().voice, 3);
    EXPECT_TRUE(audio.starts.back().looped);
    EXPECT_FLOAT_EQ(audio.volumes[3], 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.75f);
    mixer.request(coin);
    mixer.update(0.0);
    ASSERT_EQ(audio.starts.size(), 2u);
    EXPECT_LT(audio.starts[1].voice, 3) << "one-shots keep off the loop's voice";

    mixer.setMuted(true);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(audio.volumes[3], 0.0f);
    EXPECT_FLOAT_EQ(audio.volumes[static_cast<std::size_t>(audio.starts[1].voice)], 0.0f);
    mixer.request(coin);
    mixer.update(1.0);
    EXPECT_EQ(audio.starts.size(), 2u);

    mixer.setMuted(false);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.75f);
    // The volumes set before the mute come back by themselves, and the count of starts stays at 2,
    // so the loop was silenced and not started anew.
    EXPECT_FLOAT_EQ(audio.volumes[3], 0.5f * 0.8f * 0.5f);
    mixer.update(2.0);
    EXPECT_EQ(audio.starts.size(), 2u) << "requests made while muted are not played later";
}
