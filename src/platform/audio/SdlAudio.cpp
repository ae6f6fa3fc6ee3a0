/*
 * Drives SDL_mixer for the game's sound. open() starts the audio subsystem and the mixer and is
 * the way to get an object; the destructor shuts both down. loadEffect() numbers effects by their
 * position in a list that only grows, so a number stays good for the object's life. play() turns
 * the wanted pitch into a chunk through pitched(), which calls resampled() the first time a pitch
 * is needed and keeps the result with the effect.
 */
#include "platform/audio/SdlAudio.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr int deviceFrequency = 44100;
constexpr int deviceChannels = 2;
constexpr int bufferFrames = 1024;
// The pitches each effect can be played at besides its own; SoundMixer's spreads stay within them.
constexpr std::array<float, 5> keptPitches{0.94f, 0.97f, 1.0f, 1.03f, 1.06f};

// Out-of-range volumes are clamped, then scaled to SDL_mixer's whole steps: MIX_MAX_VOLUME is 128,
// so 0.5 gives 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::write(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays silent");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(deviceFrequency, AUDIO_S16SYS, deviceChannels, bufferFrames) != 0) {
        Log::write(std::string("Audio: the sound device cannot be opened (") + Mix_GetError() + "); the game plays silent");
        // Undoes the steps already taken, last first, since no object exists whose destructor
        // would.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Effects are converted to the mixer's output form on loading, so lengths and resampling use
    // these values, not the requested constants.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(voices);
    Log::write(std::string("Audio: playing through ") + SDL_GetCurrentAudioDriver() + " at " +
               std::to_string(frequency) + " Hz");
    return std::unique_ptr<SdlAudio>(new SdlAudio(frequency, format, channels));
}

SdlAudio::SdlAudio(int frequency, std::uint16_t format, int channels)
    : frequency(frequency), format(format), channels(channels) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music) {
        Mix_FreeMusic(music);
    }
    for (Effect& effect : effects) {
        for (Pitched& pitched : effect.pitches) {
            // Frees only the chunk itself; its samples belong to the vector beside it.
            Mix_FreeChunk(pitched.chunk);
        }
        Mix_FreeChunk(effect.original);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::loadEffect(const std::filesystem::path& file) {
    Mix_Chunk* loaded = Mix_LoadWAV(file.string().c_str());
    if (!loaded) {
        Log::write("Audio: " + file.string() + " cannot be played (" + Mix_GetError() + ")");
        return -1;
    }
    // A 16-bit stereo frame takes 4 bytes, so 88200 bytes at 44100 Hz last 0.5 seconds.
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    effects.push_back({static_cast<double>(loaded->alen) / frameBytes / frequency, loaded, {}});
    return static_cast<int>(effects.size()) - 1;
}

Mix_Chunk* SdlAudio::pitched(Effect& effect, float pitch) {
    const float kept = *std::min_element(keptPitches.begin(), keptPitches.end(),
                                         [pitch](float a, float b) { return std::abs(a - pitch) < std::abs(b - pitch); });
    // The exact comparison works because kept is copied from the table. resampled() reads 16-bit
    // samples only, so an effect in another format plays at its own pitch.
    if (kept == 1.0f || format != AUDIO_S16SYS) {
        return effect.original;
    }
    for (const Pitched& made : effect.pitches) {
        if (made.pitch == kept) {
            return made.chunk;
        }
    }
    Pitched made{kept, resampled(*effect.original, kept), nullptr};
    // The chunk points into samples without copying them. Moving made into the list keeps the
    // vector's buffer, so the pointer stays good; a copy would break it.
    made.chunk = Mix_QuickLoad_RAW(made.samples.data(), static_cast<Uint32>(made.samples.size()));
    effect.pitches.push_back(std::move(made));
    return effect.pitches.back().chunk;
}

std::vector<std::uint8_t> SdlAudio::resampled(const Mix_Chunk& source, float pitch) const {
    const std::size_t frames = source.alen / (sizeof(Sint16) * static_cast<std::size_t>(channels));
    std::vector<Sint16> in(frames * static_cast<std::size_t>(channels));
    std::memcpy(in.data(), source.abuf, in.size() * sizeof(Sint16));
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    std::vector<std::uint8_t> bytes(outFrames * static_cast<std::size_t>(channels) * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(bytes.data());
    for (std::size_t i = 0; i < outFrames; ++i) {
        // The position in the source: at pitch 1.03 output frame 50 falls at about 51.5, halfway
        // between frames 51 and 52.
        const double at = static_cast<double>(i) * pitch;
        const std::size_t before = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t after = std::min(before + 1, frames - 1);
        const double share = at - static_cast<double>(before);
        for (int c = 0; c < channels; ++c) {
            const double a = in[before * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            const double b = in[after * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<Sint16>(std::lround(a + (b - a) * share));
        }
    }
    return bytes;
}

double SdlAudio::effectSeconds(int effect) const {
    return effect >= 0 && effect < static_cast<int>(effects.size()) ? effects[static_cast<std::size_t>(effect)].seconds
                                                                     : 0.0;
}

void SdlAudio::play(int voice, int effect, float volume, float pitch, bool looped) {
    // The -1 of a failed load ends here. A voice of -1 must too, as SDL_mixer reads it as all
    // channels or any free one.
    if (effect < 0 || effect >= static_cast<int>(effects.size()) || voice < 0 || voice >= voices) {
        return;
    }
    Mix_Chunk* chunk = pitched(effects[static_cast<std::size_t>(effect)], pitch);
    Mix_Volume(voice, mixerVolume(volume));
    Mix_PlayChannel(voice, chunk, looped ? -1 : 0);
}

void SdlAudio::setVoiceVolume(int voice, float volume) { Mix_Volume(voice, mixerVolume(volume)); }

void SdlAudio::stop(int voice) { Mix_HaltChannel(voice); }

bool SdlAudio::loadMusic(const std::filesystem::path& file) {
    // Loaded before the old music is freed, so a failure leaves the old one in place.
    Mix_Music* loaded = Mix_LoadMUS(file.string().c_str());
    if (!loaded) {
        Log::write("Audio: " + file.string() + " cannot be played (" + Mix_GetError() + ")");
        return false;
    }
    if (music) {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
    music = loaded;
    return true;
}

void SdlAudio::playMusic() {
    // -1 repeats without end; with no music loaded the call does nothing.
    if (music && Mix_PlayMusic(music, -1) != 0) {
        Log::write(std::string("Audio: the music cannot be played (") + Mix_GetError() + ")");
    }
}

void SdlAudio::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }
