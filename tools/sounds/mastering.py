"""Brings a rendered sound to its level and stores it as Ogg Vorbis, marked with the digest of its source."""

import hashlib
import shutil
from dataclasses import dataclass

import loudness
from audio import Audio, SoundError, amplitude, decibels, run

# Raise it when a change to this tool should render everything again.
REVISION = 3

TRUE_PEAK = -1.0  # dBTP that no stored clip exceeds, so that no player's decoder clips it
TOLERANCE = 0.5  # LU by which a stored clip may miss its loudness
LOWEST = -8  # dB by which an option may set a clip under its kind; any lower and it is lost under the music
MOST_LIMITING = 12  # dB; past that, a knock is flattened into a buzz
SHORTEST_RELEASE = 0.005  # seconds in which the limiter lets go; any sooner and it distorts
MOST_RUMBLE = 5  # LU by which a clip may be quieter on a phone's loudspeaker than on headphones


@dataclass(frozen=True)
class Style:
    rate: int
    channels: int
    quality: int  # Vorbis, -1 to 10
    loudness: float  # LUFS
    loop: bool = False


VOICE = Style(rate=22050, channels=1, quality=1, loudness=-16)
EFFECT = Style(rate=32000, channels=1, quality=2, loudness=-18)
TUNE = Style(rate=32000, channels=2, quality=1, loudness=-19, loop=True)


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


def rumble_fault(heard, heard_loudness):
    lost = heard_loudness - loudness.integrated(heard, on_small_speaker=True)
    if lost > MOST_RUMBLE:
        return f"a phone's loudspeaker plays it {lost:.0f} LU quieter, as it is mostly rumble; give it a higher layer"
    return None


def levelled(audio, sound, draft):
    """Encodes the sound at its loudness, its peaks limited where that would take them over the ceiling.
    Returns it as a player will hear it, its loudness and true peak, and how many decibels the limiter took off."""
    target = sound.style.loudness
    gain = target - loudness.integrated(audio)
    ceiling = TRUE_PEAK - 0.5  # for the samples; the peaks between them and the encoder's add the rest
    release = 0.08  # seconds
    tried = None  # the gain and loudness of the try before
    for _ in range(16):
        loud = audio.scaled(amplitude(gain))
        squeezed = max(decibels(loud.peak) - ceiling, 0)
        if squeezed > MOST_LIMITING and release > SHORTEST_RELEASE:
            release, gain, tried = release / 2, gain - (squeezed - MOST_LIMITING + 1), None
            continue
        if squeezed > MOST_LIMITING:
            raise SoundError(f"it is too peaky to reach {target} LUFS: give it a longer body, or a lower level option")
        if squeezed:
            loud = loudness.limited(loud, ceiling, release=release, loop=sound.style.loop)
        heard = encode(loud, sound, draft)
        heard_loudness, heard_peak = loudness.integrated(heard), loudness.true_peak(heard)
        if heard_peak > TRUE_PEAK:
            ceiling -= max(heard_peak - TRUE_PEAK, 0.2)
            tried = None
            continue
        if abs(heard_loudness - target) <= TOLERANCE / 2:
            if rumble := rumble_fault(heard, heard_loudness):
                raise SoundError(rumble)
            return heard, heard_loudness, heard_peak, squeezed
        # Where the limiter takes back most of a raise, it lets go sooner: a short knock is all peak.
        slope = 1
        if tried and gain != tried[0]:
            slope = min(max((heard_loudness - tried[1]) / (gain - tried[0]), 0.25), 1)
            if slope < 0.5 and squeezed:
                release = max(release / 2, SHORTEST_RELEASE)
        tried = gain, heard_loudness
        gain += (target - heard_loudness) / slope
    raise SoundError(f"it cannot be brought to {target} LUFS under {TRUE_PEAK} dBTP")


def publish(audio, sound, resources, scratch):
    """Returns the figures of the stored file."""
    if not sound.style.loop:
        audio = audio.faded(0.001, 0.01)
    if decibels(audio.peak) < -90:
        raise SoundError("it is silent")
    draft = scratch / "draft.ogg"
    heard, heard_loudness, heard_peak, squeezed = levelled(audio, sound, draft)

    file = sound.file(resources)
    file.parent.mkdir(parents=True, exist_ok=True)
    shutil.move(draft, file)
    kilobytes = file.stat().st_size / 1000
    limited = f", limited {squeezed:4.1f} dB" if squeezed else ""
    figures = f"{heard.seconds:6.2f} s {heard_loudness:6.1f} LUFS, peak {heard_peak:5.1f} dBTP"
    return f"{figures} {kilobytes:4.0f} kB{limited}"


def measure(sound, resources):
    """The stored file's loudness and true peak, and what is wrong with them, if anything."""
    heard = Audio.from_sox([sound.file(resources)], sound.style.rate, sound.style.channels)
    heard_loudness, heard_peak = loudness.integrated(heard), loudness.true_peak(heard)
    faults = []
    if abs(heard_loudness - sound.style.loudness) > TOLERANCE:
        faults.append(f"its loudness is {heard_loudness:.1f} LUFS instead of {sound.style.loudness}")
    if heard_peak > TRUE_PEAK:
        faults.append(f"it peaks at {heard_peak:.1f} dBTP, over {TRUE_PEAK}")
    if rumble := rumble_fault(heard, heard_loudness):
        faults.append(rumble)
    return heard_loudness, heard_peak, faults
