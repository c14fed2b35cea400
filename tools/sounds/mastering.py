"""Brings a rendered sound to its level and stores it as Ogg Vorbis, marked with the digest of its source."""

import hashlib
import math
import operator
import shutil
from dataclasses import dataclass

from audio import HEADROOM, Audio, SoundError, amplitude, decibels, run

# Raise it when a change to this tool should render everything again.
REVISION = 1

CEILING = -1.5  # decibels below full scale; the encoder overshoots a little
QUIETEST = -40


@dataclass(frozen=True)
class Style:
    rate: int
    channels: int
    quality: int  # Vorbis, -1 to 10
    loudness: float  # decibels, as `loudness` measures them
    loop: bool = False


VOICE = Style(rate=22050, channels=1, quality=1, loudness=-16)
EFFECT = Style(rate=32000, channels=1, quality=2, loudness=-18)
TUNE = Style(rate=32000, channels=2, quality=1, loudness=-19, loop=True)


def loudness(audio):
    """The mean power of the stretches that are not pauses, weighted roughly as the ear does."""
    weighted = audio.through(["highpass", 60, "treble", 4, 1500]).samples
    size = audio.index(0.1)
    blocks = (weighted[start : start + size] for start in range(0, len(weighted), size))
    powers = [sum(map(operator.mul, block, block)) / size for block in blocks]
    gate = max(powers) / 30
    sounding = [power for power in powers if power >= gate]
    return decibels(math.sqrt(sum(sounding) / len(sounding)) * audio.peak) + HEADROOM


def mark(sound):
    digest = hashlib.sha256(repr((REVISION, sound.style, sound.recipe)).encode()).hexdigest()
    return f"SOURCE={digest[:16]}"


def is_current(sound, resources):
    try:
        with sound.file(resources).open("rb") as file:
            return mark(sound).encode() in file.read(512)
    except FileNotFoundError:
        return False


def encode(audio, sound, file):
    """Returns the sound as a player will hear it."""
    options = ["-C", sound.style.quality, "--comment", mark(sound)]
    run("sox", "-R", "-V1", *audio.as_sox_input, *options, file, feed=audio.samples.tobytes())
    return Audio.from_sox([file], audio.rate, audio.channels)


def publish(audio, sound, resources, scratch):
    """Returns the figures of the stored file."""
    if not sound.style.loop:
        audio = audio.faded(0.001, 0.01)
    level = min(decibels(audio.peak) + sound.style.loudness - loudness(audio), CEILING)
    draft = scratch / "draft.ogg"
    while (heard := encode(audio.peaking_at(level), sound, draft)).peak > amplitude(-0.3):
        level -= 1
    heard_loudness = loudness(heard)
    if heard_loudness < QUIETEST:
        raise SoundError(f"it can hardly be heard ({heard_loudness:.0f} dB); make it longer or less low")

    file = sound.file(resources)
    file.parent.mkdir(parents=True, exist_ok=True)
    shutil.move(draft, file)
    kilobytes = file.stat().st_size / 1000
    return f"{heard.seconds:6.2f} s {heard_loudness:6.1f} dB, peak {decibels(heard.peak):5.1f} {kilobytes:4.0f} kB"
