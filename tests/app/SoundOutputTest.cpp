/*
 * Runs the built program as a child process and judges its sound by the raw samples that SDL's
 * disk driver leaves in a file. Each case starts in its own temporary directory, so neither
 * settings nor recordings carry over between them. A muted run must still write samples, all zero,
 * while a run with audio off must leave none.
 */
#include "model/PreferenceKeys.h"
#include "platform/FileKeyValueStore.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Loudness {
    // Counts single 16-bit values, so one stereo frame adds two.
    std::size_t samples = 0;
    std::int16_t peak = 0;
    // Relative to full scale, unlike the raw peak: 0.01 is a raw level of about 328.
    double rms = 0.0;
};

// Plays a window on SDL's dummy display for the game seconds given, its sound written by SDL's disk
// driver into a file; how loud that file is.
Loudness playAndListen(const std::filesystem::path& data, const std::string& extraArguments = "") {
    const std::filesystem::path heard = data / "heard.raw";
    // The extra arguments stay outside the quotes so that the shell splits them into separate
    // words.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + heard.string() +
                                "' '" PELLETWORKS_EXECUTABLE "' --seconds 3 --seed 5 --data-dir '" + data.string() +
                                "' " + extraArguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream file(heard, std::ios::binary);
    std::vector<std::int16_t> samples;
    // A file that was never created ends this loop at once, which gives the zero samples the
    // audio-off case expects.
    for (std::int16_t sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        samples.push_back(sample);
    }
    Loudness loudness{samples.size(), 0, 0.0};
    double sum = 0.0;
    for (std::int16_t sample : samples) {
        loudness.peak = std::max<std::int16_t>(loudness.peak, static_cast<std::int16_t>(std::abs(sample)));
        sum += static_cast<double>(sample) * sample;
    }
    loudness.rms = samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
    return loudness;
}

} // namespace

TEST(SoundOutput, AWindowRunIsHeardWhilePlayingAndSilentWhenMutedOrAskedToBe) {
    // 44100 stereo frames a second for about three seconds.
    constexpr std::size_t aboutTwoSeconds = 2 * 44100 * 2;
    {
        const TemporaryDirectory playing;
        const Loudness heard = playAndListen(playing.path());
        EXPECT_GT(heard.samples, aboutTwoSeconds);
        EXPECT_GT(heard.rms, 0.01);
        EXPECT_LT(heard.peak, 32767) << "nothing clips";
    }
    {
        const TemporaryDirectory muted;
        // The setting must be stored before the launch, in the directory the program receives as
        // its data directory.
        FileKeyValueStore(muted.path() / FileKeyValueStore::fileName).setInt(PreferenceKeys::soundMuted, 1);
        const Loudness heard = playAndListen(muted.path());
        EXPECT_GT(heard.samples, aboutTwoSeconds);
        EXPECT_EQ(heard.peak, 0);
    }
    {
        const TemporaryDirectory off;
        const Loudness heard = playAndListen(off.path(), "--audio off");
        EXPECT_EQ(heard.samples, 0u) << "the sound device is never opened";
    }
}
