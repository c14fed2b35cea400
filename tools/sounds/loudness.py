"""Loudness as the ear hears it and the true peak, by the broadcast measure: K-weighted, gated, in LUFS and dBTP."""

import math
import operator
from array import array
from collections import deque
from dataclasses import replace

from audio import HEADROOM, Audio, amplitude, decibels

BLOCK = 0.4  # seconds over which the ear sums loudness
STEP = 0.1  # seconds between the starts of two blocks
ABSOLUTE_GATE = -70  # LUFS; a block below it is silence
RELATIVE_GATE = -10  # LU under the mean of the blocks that sound; a block below it is a pause
OVERSAMPLING = 4  # enough to find the peaks between samples to a fraction of a decibel
SMALL_SPEAKER = 200  # hertz under which a phone's loudspeaker gives less and less


def k_weighting(rate):
    """The two filters of the measure, as SoX `biquad` effects for that sample rate: a shelf of +4 dB above
    about 1.7 kHz, for the head, and a high-pass at about 38 Hz, since the ear hardly hears the lowest notes."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    high = 10 ** (3.999843853973347 / 20)
    band = high**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0]
    shelf += [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]

    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    high_pass = [1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return ["biquad", *(f"{c:.12g}" for c in shelf), "biquad", *(f"{c:.12g}" for c in high_pass)]


def _through_at_scale(audio, effects, rate=None):
    """SoX clips at full scale between effects, so it gets the samples well below; returns them and that scale."""
    scale = amplitude(-HEADROOM) / audio.peak
    feed = audio.scaled(scale).samples.tobytes()
    return Audio.from_sox(audio.as_sox_input, rate or audio.rate, audio.channels, effects, feed), scale


def integrated(audio, on_small_speaker=False):
    """The loudness in LUFS of the blocks that sound, pauses left out; a clip shorter than a block is one block.
    `on_small_speaker` leaves out what a phone's or a tablet's loudspeaker hardly plays."""
    if decibels(audio.peak) < -120:
        return -math.inf
    small = ["highpass", SMALL_SPEAKER] if on_small_speaker else []
    weighted, scale = _through_at_scale(audio, [*small, *k_weighting(audio.rate)])
    frames = len(weighted.samples) // weighted.channels
    step = round(STEP * audio.rate)
    # The power of each step, summed over the channels.
    steps = []
    for start in range(0, frames - step + 1, step):
        part = weighted.samples[start * weighted.channels : (start + step) * weighted.channels]
        steps.append(sum(map(operator.mul, part, part)) / step)
    per_block = round(BLOCK / STEP)
    if len(steps) < per_block:
        everything = weighted.samples
        powers = [sum(map(operator.mul, everything, everything)) / max(frames, 1)]
    else:
        powers = [sum(steps[i : i + per_block]) / per_block for i in range(len(steps) - per_block + 1)]

    def lufs(power):
        return -0.691 + 10 * math.log10(max(power, 1e-30)) - 20 * math.log10(scale)

    sounding = [power for power in powers if lufs(power) > ABSOLUTE_GATE]
    if not sounding:
        return -math.inf
    gate = lufs(sum(sounding) / len(sounding)) + RELATIVE_GATE
    kept = [power for power in sounding if lufs(power) > gate]
    return lufs(sum(kept) / len(kept))


def true_peak(audio):
    """The highest level in dBTP that the waveform reaches between its samples as well as at them."""
    if decibels(audio.peak) < -120:
        return -math.inf
    rate = OVERSAMPLING * audio.rate
    upsampled, scale = _through_at_scale(audio, ["rate", "-v", rate], rate)
    return max(decibels(upsampled.peak / scale), decibels(audio.peak))


def limited(audio, ceiling, lookahead=0.0015, release=0.08, loop=False):
    """With its peaks held under `ceiling` (dBFS): the gain falls smoothly in the `lookahead` seconds before a peak
    and comes back within about `release` seconds after it, so short peaks are tamed without a click.
    A `loop` is limited as it plays, round and round, so that its gain matches where its end meets its beginning."""
    if loop:
        size = len(audio.samples)
        thrice = limited(replace(audio, samples=audio.samples * 3), ceiling, lookahead, release)
        return replace(audio, samples=thrice.samples[size : 2 * size])
    top = amplitude(ceiling)
    channels = audio.channels
    frames = len(audio.samples) // channels
    need = [1.0] * frames
    for i in range(frames):
        frame = audio.samples[i * channels : (i + 1) * channels]
        loudest = max(map(abs, frame))
        if loudest > top:
            need[i] = top / loudest

    ahead = max(1, round(lookahead * audio.rate))
    back = 1 - math.exp(-1 / (release * audio.rate))
    # The least gain needed over the next `ahead` frames, let rise slowly, then averaged over `ahead` frames:
    # the average at a peak then takes in only gains that the peak itself asks for, or less.
    window = deque()
    held = 1.0
    running = 0.0
    recent = deque()
    smooth = array("f", [1.0]) * frames
    for i in range(frames + ahead - 1):
        if i < frames:
            while window and window[-1][1] >= need[i]:
                window.pop()
            window.append((i, need[i]))
        start = i - ahead + 1
        if start < 0:
            continue
        while window[0][0] < start:
            window.popleft()
        held = min(window[0][1], held + (1 - held) * back)
        held = 1.0 if held > 0.9999 else held  # a thousandth of a decibel is no change
        running += held
        recent.append(held)
        if len(recent) > ahead:
            running -= recent.popleft()
        smooth[start] = running / len(recent)
    samples = array("f", audio.samples)
    for i in range(frames):
        if smooth[i] < 1:
            for c in range(channels):
                samples[i * channels + c] *= smooth[i]
    return replace(audio, samples=samples)
