"""Signal building blocks. A signal is a mono float array at RATE; times are seconds, frequencies hertz.

Filters work on the whole spectrum, so they wrap around: filtered noise is a seamless loop as it stands, and
one-shots are filtered first and given their envelope afterwards.
"""
import numpy as np

RATE = 44100


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def unit(x):
    """Scales to an RMS of 1, so that layers can be balanced by plain factors."""
    return x / (np.sqrt(np.mean(x * x)) + 1e-12)


def peak(x):
    return x / (np.max(np.abs(x)) + 1e-12)


def note(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def vary(rng, value, spread=0.1):
    return value * (1 + rng.uniform(-spread, spread))


def band(x, low=0.0, high=0.0, order=2):
    """Keeps what lies between low and high; 0 leaves that side open."""
    f = np.fft.rfftfreq(len(x), 1 / RATE) + 1e-6
    gain = np.ones_like(f)
    if low:
        gain /= np.sqrt(1 + (low / f) ** (2 * order))
    if high:
        gain /= np.sqrt(1 + (f / high) ** (2 * order))
    return np.fft.irfft(np.fft.rfft(x) * gain, len(x))


def resonate(x, centres, octaves=0.15, floor=0.1):
    """Emphasises fixed resonances, as a cavity or a throat does."""
    f = np.log2(np.fft.rfftfreq(len(x), 1 / RATE) + 1)
    gain = floor + sum(np.exp(-0.5 * ((f - np.log2(c)) / octaves) ** 2) for c in centres)
    return np.fft.irfft(np.fft.rfft(x) * gain, len(x))


def noise(rng, seconds, low=0.0, high=0.0, order=2):
    return unit(band(rng.standard_normal(samples(seconds)), low, high, order))


def curve(seconds, points):
    """Passes through evenly spaced points."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(points)), points)


def glide(seconds, frequencies):
    return np.exp(curve(seconds, np.log(frequencies)))


def sweep_filter(x, centres, octaves=0.5):
    """A band-pass whose centre travels through the given frequencies."""
    size, hop = 512, 128
    padded = np.pad(x, (size, size + hop))
    starts = np.arange(0, len(padded) - size, hop)
    window = np.hanning(size)
    spectra = np.fft.rfft(padded[starts[:, None] + np.arange(size)] * window)
    path = np.interp((starts - size / 2) / len(x), np.linspace(0, 1, len(centres)), np.log2(centres))
    f = np.log2(np.fft.rfftfreq(size, 1 / RATE) + 1)
    frames = np.fft.irfft(spectra * np.exp(-0.5 * ((f - path[:, None]) / octaves) ** 2)) * window
    out = np.zeros(len(padded))
    for start, frame in zip(starts, frames):
        out[start:start + size] += frame
    return unit(out[size:size + len(x)])


def sweep_noise(rng, seconds, centres, octaves=0.5):
    return sweep_filter(rng.standard_normal(samples(seconds)), centres, octaves)


def decay(seconds, tau, attack=0.0005):
    """A struck envelope that is at 0 on both ends."""
    t = clock(seconds)
    return np.exp(-t / tau) * np.minimum(1, t / attack) * np.clip((t[-1] - t) / (0.2 * seconds), 0, 1)


def swell(seconds, top=0.5, sharpness=2.0):
    u = np.linspace(0, 1, samples(seconds))
    return np.sin(np.pi / 2 * np.where(u < top, u / top, (1 - u) / (1 - top))) ** sharpness


def burst(rng, tau, low=0.0, high=0.0, attack=0.0003):
    seconds = tau * 7 + attack
    return noise(rng, seconds, low, high) * decay(seconds, tau, attack)


def tone(frequency, harmonics=(1.0,)):
    """An oscillator that follows a frequency curve, with harmonics kept below aliasing."""
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(a * np.sin(k * phase) * (k * frequency < 0.45 * RATE) for k, a in enumerate(harmonics, 1) if a)


def saw(count):
    return [1 / k for k in range(1, count + 1)]


def hum(seconds, frequency, harmonics=(1.0,), vibrato=0.0):
    """A steady tone rounded to a whole number of cycles, so that it loops. Vibrato is a zero-mean curve."""
    whole = max(1, round(frequency * seconds)) / seconds
    return tone(whole * (np.ones(samples(seconds)) + vibrato), harmonics)


def wander(rng, seconds, rate):
    """A smooth, looping, zero-mean random curve within -1..1."""
    return peak(noise(rng, seconds, rate / 8, rate, 4))


def ring(frequency, tau, attack=0.0004):
    seconds = tau * 6.5
    return np.sin(2 * np.pi * frequency * clock(seconds)) * decay(seconds, tau, attack)


def thump(start, end, tau):
    """A sine that drops in pitch: the weight of a blow."""
    seconds = tau * 6.5
    return tone(end + (start - end) * np.exp(-clock(seconds) / (tau * 0.6))) * decay(seconds, tau, 0.001)


def mix(*layers):
    """Sums signals of any length; a layer is a signal or a (start time, signal) pair."""
    placed = [(int(x[0] * RATE), x[1]) if isinstance(x, tuple) else (0, x) for x in layers]
    out = np.zeros(max(start + len(x) for start, x in placed))
    for start, x in placed:
        out[start:start + len(x)] += x
    return out


def wrap(x, seconds):
    """Folds what sounds past the end of a loop back onto its start."""
    length = samples(seconds)
    return np.pad(x, (0, -len(x) % length)).reshape(-1, length).sum(axis=0)


def scatter(rng, count, seconds, grain, falloff=0.0):
    """Sprinkles grain() over a time span; with a falloff they come early and get quieter."""
    times = rng.uniform(0, 1, count) ** (1.7 if falloff else 1)
    return mix(*[(u * seconds, grain() * rng.uniform(0.3, 1) * np.exp(-falloff * u)) for u in times])


def drive(x, amount):
    return np.tanh(peak(x) * amount) / np.tanh(amount)


def reverb(rng, x, tau, wet, high=4000):
    response = burst(rng, tau, 120, high, attack=0.015)
    response /= np.sqrt(np.sum(response ** 2))
    length = len(x) + len(response)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(response, size))[:length]
    return mix(x, wet * tail)


def replay(loop, seconds, speeds):
    """Plays a loop at a changing speed, like a tape."""
    return np.interp(np.cumsum(glide(seconds, speeds)) % len(loop), np.arange(len(loop)), loop)


def loudness(x):
    """The loudest 150 ms in dB, with the lows weighted down as the ear does."""
    window = samples(0.15)
    energy = np.cumsum(band(np.pad(x, window), 110, 0, 1) ** 2)
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window + 1e-12)


def master(x, decibels, is_loop):
    """Brings a signal to the given loudness, rounding off peaks instead of clipping them."""
    ceiling = 0.76  # Room for the encoder's overshoot.
    if is_loop:
        x = band(x, 25)
    else:
        x = band(np.pad(x, (0, 4096)), 25)[:len(x)]
        x = x[:np.nonzero(np.abs(peak(x)) > 0.002)[0][-1] + 1]
        t = np.arange(len(x)) / RATE
        x = x * np.clip(t / 0.0003, 0, 1) * np.clip((t[-1] - t) / 0.01, 0, 1)
    x, gain = peak(x), 1.0
    for _ in range(5):
        gain = min(3.0, gain * 10 ** ((decibels - loudness(ceiling * np.tanh(x * gain))) / 20))
    x = ceiling * np.tanh(x * gain)
    return start_at_calm_point(x) if is_loop else x


def start_at_calm_point(loop):
    """Turns a loop so that its seam lies where the signal is near 0, which the encoder keeps best."""
    unrest = sum(np.abs(np.roll(loop, shift)) / (1 + abs(shift)) for shift in range(-8, 9))
    return np.roll(loop, -int(np.argmin(unrest[:samples(0.5)])))
