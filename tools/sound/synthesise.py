#!/usr/bin/env python3
"""Makes the game's sounds from nothing but arithmetic: every effect as a 16-bit mono WAV and the
music as an Ogg Vorbis loop (through oggenc), into assets/sound/. The same script with --check
prints each file's figures: length, peak, RMS, spectral centroid and, for loops, the jump where
the end joins the start.

    tools/sound/synthesise.py [--out assets/sound] [--check]
"""

import argparse
import pathlib
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 44100
EFFECT_PEAK = 0.7  # about -3 dBFS
MUSIC_PEAK = 0.5  # about -6 dBFS
LOOPS = ("grinder.wav", "music.ogg")


def seconds(length):
    return np.arange(int(round(length * RATE))) / RATE


def envelope(t, attack, decay):
    """A soft linear-in-dB rise over attack seconds, then an exponential fall with time constant decay."""
    rise = np.clip(t / attack, 0.0, 1.0) ** 2 if attack > 0 else np.ones_like(t)
    return rise * np.exp(-np.maximum(t - attack, 0.0) / decay)


def fade_out(signal, length):
    n = min(len(signal), int(length * RATE))
    signal[-n:] *= np.linspace(1.0, 0.0, n) ** 2
    return signal


def lowpass(signal, cutoff):
    """A one-pole low-pass filter, run forward and backward so that it shifts nothing in time."""
    a = np.exp(-2.0 * np.pi * cutoff / RATE)
    for _ in range(2):
        out = np.empty_like(signal)
        state = 0.0
        for i, x in enumerate(signal):
            state = (1.0 - a) * x + a * state
            out[i] = state
        signal = out[::-1]
    return signal


def band_noise(n, low, high, rng):
    """Noise with its spectrum between low and high Hz; made by an inverse FFT, it repeats every n samples."""
    spectrum = np.zeros(n // 2 + 1, dtype=complex)
    freqs = np.fft.rfftfreq(n, 1.0 / RATE)
    band = (freqs >= low) & (freqs <= high)
    spectrum[band] = np.exp(2j * np.pi * rng.random(band.sum())) / np.sqrt(np.maximum(freqs[band], 1.0))
    noise = np.fft.irfft(spectrum, n)
    return noise / np.max(np.abs(noise))


def bell(t, frequency, decay, partials=((1.0, 1.0), (2.0, 0.35), (3.01, 0.12), (4.2, 0.05))):
    tone = np.zeros_like(t)
    for ratio, level in partials:
        tone += level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t * ratio / decay)
    return tone


def place(buffer, sound, at):
    start = int(at * RATE)
    end = min(len(buffer), start + len(sound))
    buffer[start:end] += sound[: end - start]


def normalise(signal, peak):
    return signal * (peak / np.max(np.abs(signal)))


# The effects -----------------------------------------------------------------------------------

def coin(rng):
    """A ball leaving through the funnel: a short, round tick in the upper middle range."""
    t = seconds(0.09)
    tone = bell(t, 1760.0, 0.025, ((1.0, 1.0), (2.0, 0.18), (2.76, 0.06)))
    return lowpass(tone * envelope(t, 0.002, 0.03), 5000.0)


def hammer(rng):
    """A hammer strike: a low thud that drops in pitch under a short dull knock."""
    t = seconds(0.28)
    pitch = 120.0 * np.exp(-t / 0.08) + 55.0
    thud = np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * envelope(t, 0.003, 0.07)
    knock = lowpass(rng.standard_normal(len(t)), 500.0) * envelope(t, 0.001, 0.012)
    return fade_out(thud + 1.2 * knock, 0.05)


def grinder(rng):
    """Grinder teeth at work, a 2-second loop: a gritty band of noise pulsing eight times a second."""
    n = int(2.0 * RATE)
    t = np.arange(n) / RATE
    grit = band_noise(n, 180.0, 1400.0, rng)
    rumble = 0.5 * np.sin(2 * np.pi * 47.0 * t) + 0.25 * np.sin(2 * np.pi * 94.5 * t)
    pulse = 0.65 + 0.35 * np.sin(2 * np.pi * 8.0 * t) ** 2
    return (grit * pulse + 0.3 * rumble) * 0.8


def break_ball(rng):
    """A large ball broken by a tap: a soft pop with a short crackle after it."""
    t = seconds(0.22)
    pop = np.sin(2 * np.pi * (420.0 * np.exp(-t / 0.04) + 180.0) * t) * envelope(t, 0.002, 0.04)
    crackle = band_noise(len(t), 600.0, 3200.0, rng) * envelope(t, 0.001, 0.05)
    return fade_out(pop + 0.6 * crackle, 0.04)


def purchase(rng):
    """A purchase: two rising bell notes, a fifth apart."""
    out = np.zeros(int(0.55 * RATE))
    for at, frequency in ((0.0, 659.25), (0.09, 987.77)):
        t = seconds(0.46)
        place(out, bell(t, frequency, 0.18) * envelope(t, 0.004, 10.0), at)
    return fade_out(out, 0.08)


def coins(count, spacing, base, rng):
    t = seconds(0.12)
    out = np.zeros(int((count * spacing + 0.3) * RATE))
    scale = (1.0, 1.125, 1.25, 1.5, 1.667, 2.0)
    for i in range(count):
        frequency = base * scale[i % len(scale)] * (1.0 + 0.01 * rng.standard_normal())
        level = 0.6 + 0.4 * (i + 1) / count
        place(out, level * bell(t, frequency, 0.04) * envelope(t, 0.002, 1.0), i * spacing)
    return fade_out(lowpass(out, 6000.0), 0.1)


def gather(rng):
    """Cash gathered into the bank: a handful of quick ticks rising up a major scale."""
    return coins(6, 0.05, 1046.5, rng)


def gather_idle(rng):
    """Idle income gathered: a longer run of ticks over a warm chord that swells and fades."""
    ticks = coins(12, 0.06, 880.0, rng)
    t = seconds(len(ticks) / RATE)
    chord = sum(np.sin(2 * np.pi * f * t) for f in (440.0, 554.37, 659.25)) / 3
    return ticks + 0.35 * chord * envelope(t, 0.15, 0.35)


def reward(rng):
    """A reward paid: a three-note major arpeggio of bells with the octave held at the end."""
    out = np.zeros(int(1.0 * RATE))
    for at, frequency in ((0.0, 523.25), (0.11, 659.25), (0.22, 783.99), (0.33, 1046.5)):
        t = seconds(0.65)
        place(out, bell(t, frequency, 0.3) * envelope(t, 0.005, 10.0), at)
    return fade_out(out, 0.15)


def prestige(rng):
    """A prestige: a chord that rises an octave and blooms, with a shimmer of high bells."""
    t = seconds(2.4)
    sweep = 1.0 + 1.0 / (1.0 + np.exp(-(t - 0.8) * 5.0))
    chord = np.zeros_like(t)
    for frequency in (261.63, 329.63, 392.0, 493.88):
        chord += np.sin(2 * np.pi * np.cumsum(frequency * sweep) / RATE)
    chord *= envelope(t, 0.4, 1.0) / 4
    shimmer = np.zeros_like(t)
    for i, frequency in enumerate((1046.5, 1318.5, 1568.0, 2093.0)):
        s = seconds(1.0)
        place(shimmer, 0.3 * bell(s, frequency, 0.25), 1.0 + 0.12 * i)
    return fade_out(chord + shimmer, 0.4)


def button(rng):
    """A button press: a very short, soft wooden click."""
    t = seconds(0.05)
    click = np.sin(2 * np.pi * 1100.0 * t) * envelope(t, 0.001, 0.008)
    body = np.sin(2 * np.pi * 380.0 * t) * envelope(t, 0.001, 0.015)
    return fade_out(click + 0.6 * body, 0.015)


def jam(rng):
    """The generators held because the factory is full: two soft falling tones, gentle rather than shrill."""
    out = np.zeros(int(0.7 * RATE))
    for at, frequency in ((0.0, 440.0), (0.25, 349.23)):
        t = seconds(0.3)
        tone = np.sin(2 * np.pi * frequency * t) + 0.3 * np.sin(2 * np.pi * 2 * frequency * t)
        place(out, tone * envelope(t, 0.02, 0.09), at)
    return fade_out(out, 0.1)


EFFECTS = {
    "coin.wav": coin,
    "hammer.wav": hammer,
    "grinder.wav": grinder,
    "break.wav": break_ball,
    "purchase.wav": purchase,
    "gather.wav": gather,
    "gather-idle.wav": gather_idle,
    "reward.wav": reward,
    "prestige.wav": prestige,
    "button.wav": button,
    "jam.wav": jam,
}


# The music -------------------------------------------------------------------------------------

BEAT = 60.0 / 76.0
BAR = 4 * BEAT
# Cmaj7, Am7, Fmaj7, G6 by their notes' frequencies, two bars each.
CHORDS = (
    (130.81, 164.81, 196.0, 246.94),
    (110.0, 130.81, 164.81, 196.0),
    (87.31, 130.81, 174.61, 220.0),
    (98.0, 146.83, 196.0, 164.81),
)
PENTATONIC = (523.25, 587.33, 659.25, 783.99, 880.0, 1046.5)


def loop_add(buffer, sound, at):
    """Adds sound at `at` seconds, wrapping its tail round to the start so that the loop has no seam."""
    start = int(round(at * RATE)) % len(buffer)
    index = (start + np.arange(len(sound))) % len(buffer)
    np.add.at(buffer, index, sound)


def pad(frequencies, length):
    t = seconds(length + 1.5)
    tone = sum(np.sin(2 * np.pi * f * t) + 0.2 * np.sin(2 * np.pi * 2 * f * t + 0.3) for f in frequencies)
    shape = np.clip(t / 0.9, 0, 1) ** 2 * np.clip((length + 1.5 - t) / 1.5, 0, 1) ** 2
    return tone * shape / len(frequencies)


def pluck(frequency, rng):
    t = seconds(1.6)
    tone = bell(t, frequency, 0.5, ((1.0, 1.0), (2.0, 0.25), (3.0, 0.08)))
    return tone * envelope(t, 0.006, 10.0) * (0.8 + 0.2 * rng.random())


def music(rng):
    """A calm loop of 72 seconds: soft pads through four chords, a slow bass and a pentatonic melody."""
    rounds = 3
    total = rounds * len(CHORDS) * 2 * BAR
    out = np.zeros(int(round(total * RATE)))
    for r in range(rounds):
        for c, chord in enumerate(CHORDS):
            at = (r * len(CHORDS) + c) * 2 * BAR
            loop_add(out, 0.5 * pad(chord[1:], 2 * BAR), at)
            for beat in (0, 3, 4, 6):
                t = seconds(2.0)
                bass = np.sin(2 * np.pi * chord[0] / 2 * t) * envelope(t, 0.02, 0.6)
                loop_add(out, 0.45 * bass, at + beat * BEAT)
            if r == 0 and c < 2:
                continue
            steps = rng.choice([2, 3, 4], p=[0.3, 0.4, 0.3])
            for s in sorted(rng.choice(16, size=steps * 2, replace=False)):
                note = PENTATONIC[rng.integers(len(PENTATONIC))]
                loop_add(out, 0.28 * pluck(note, rng), at + s * BEAT / 2)
    return out


# Files -----------------------------------------------------------------------------------------

def write_wav(path, signal):
    samples = np.round(np.clip(signal, -1.0, 1.0) * 32767).astype("<i2")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(samples.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as file:
        data = np.frombuffer(file.readframes(file.getnframes()), dtype="<i2").astype(float) / 32768
        return data.reshape(-1, file.getnchannels()).mean(axis=1), file.getframerate()


def write_ogg(path, signal):
    with tempfile.TemporaryDirectory() as scratch:
        source = pathlib.Path(scratch) / "music.wav"
        write_wav(source, signal)
        subprocess.run(["oggenc", "--quiet", "--quality", "3", "--serial", "1", "-o", str(path), str(source)],
                       check=True)


def read_ogg(path):
    with tempfile.TemporaryDirectory() as scratch:
        decoded = pathlib.Path(scratch) / "decoded.wav"
        subprocess.run(["oggdec", "--quiet", "-o", str(decoded), str(path)], check=True)
        return read_wav(decoded)


def figures(path):
    signal, rate = read_ogg(path) if path.suffix == ".ogg" else read_wav(path)
    spectrum = np.abs(np.fft.rfft(signal))
    freqs = np.fft.rfftfreq(len(signal), 1.0 / rate)
    centroid = float((freqs * spectrum).sum() / spectrum.sum())
    line = (f"{path.name:16} {len(signal) / rate:7.3f} s  {path.stat().st_size / 1024:7.1f} KiB  "
            f"peak {20 * np.log10(np.max(np.abs(signal))):6.1f} dBFS  "
            f"RMS {20 * np.log10(np.sqrt(np.mean(signal ** 2))):6.1f} dBFS  centroid {centroid:6.0f} Hz")
    if path.name in LOOPS:
        steps = np.abs(np.diff(signal))
        seam = abs(signal[0] - signal[-1])
        line += f"  seam {seam:.4f} (steps: median {np.median(steps):.4f}, max {steps.max():.4f})"
    else:
        line += f"  start {abs(signal[0]):.4f} end {abs(signal[-1]):.4f}"
    return line


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = pathlib.Path(__file__).resolve().parents[2]
    parser.add_argument("--out", type=pathlib.Path, default=root / "assets" / "sound")
    parser.add_argument("--check", action="store_true", help="print the figures of the files already made")
    arguments = parser.parse_args()
    if not arguments.check:
        arguments.out.mkdir(parents=True, exist_ok=True)
        for index, (name, make) in enumerate(EFFECTS.items()):
            write_wav(arguments.out / name, normalise(make(np.random.default_rng(index + 1)), EFFECT_PEAK))
        write_ogg(arguments.out / "music.ogg", normalise(music(np.random.default_rng(76)), MUSIC_PEAK))
    for path in sorted(arguments.out.iterdir()):
        print(figures(path))
    total = sum(path.stat().st_size for path in arguments.out.iterdir())
    print(f"all together {total / 1024:.1f} KiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
