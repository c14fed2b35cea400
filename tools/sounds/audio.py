"""Samples in memory, and the outside programs that make and change them."""

import math
import operator
import subprocess
from array import array
from dataclasses import dataclass, replace

# SoX clips at full scale between two effects, so every chain runs this many decibels down.
HEADROOM = 18


class SoundError(Exception):
    """Something that the author of a source can put right."""


def run(*command, feed=b""):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode != 0:
        said = (done.stderr or done.stdout).decode(errors="replace").strip().splitlines()
        raise SoundError(" ".join(said[:3]) or f"{command[0]} failed")
    return done


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def amplitude(level):
    return 10 ** (level / 20)


@dataclass(frozen=True)
class Audio:
    samples: array  # floats, channels interleaved
    rate: int
    channels: int = 1

    @staticmethod
    def silence(rate, channels):
        return Audio(array("f"), rate, channels)

    @staticmethod
    def from_sox(source, rate, channels, effects=(), feed=b""):
        command = ["sox", "-R", "-V1", *source, "-t", "f32", "-r", rate, "-c", channels, "-", *effects]
        return Audio(array("f", run(*command, feed=feed).stdout), rate, channels)

    @property
    def seconds(self):
        return len(self.samples) / self.channels / self.rate

    @property
    def peak(self):
        return max(map(abs, self.samples), default=0)

    @property
    def as_sox_input(self):
        return ["-t", "f32", "-r", self.rate, "-c", self.channels, "-"]

    def index(self, seconds):
        return round(seconds * self.rate) * self.channels

    def scaled(self, factor):
        return replace(self, samples=array("f", [sample * factor for sample in self.samples]))

    def peaking_at(self, level):
        if decibels(self.peak) < -90:
            raise SoundError("it is silent")
        return self.scaled(amplitude(level) / self.peak)

    def through(self, effects):
        """The result of a chain of SoX effects, at no particular level."""
        if not effects:
            return self
        feed = self.peaking_at(-HEADROOM).samples.tobytes()
        return Audio.from_sox(self.as_sox_input, self.rate, self.channels, effects, feed)

    def plus(self, other, at=0):
        start = self.index(at)
        end = start + len(other.samples)
        mixed = self.samples + array("f", [0]) * (end - len(self.samples))
        mixed[start:end] = array("f", map(operator.add, mixed[start:end], other.samples))
        return replace(self, samples=mixed)

    def trimmed(self, keep_lead_in=False):
        """Without the silence at its ends."""
        floor = self.peak * amplitude(-48)
        audible = [i // self.channels for i, sample in enumerate(self.samples) if abs(sample) > floor]
        if not audible:
            raise SoundError("it is silent")
        first = 0 if keep_lead_in else audible[0]
        return replace(self, samples=self.samples[first * self.channels : (audible[-1] + 1) * self.channels])

    def faded(self, rise, fall, curve=1):
        """With ramps of so many seconds at its ends. A `curve` of 0.5 keeps the power even where two overlap."""
        samples = array("f", self.samples)
        rising, falling = (min(self.index(seconds), len(samples) // 2) for seconds in (rise, fall))
        for i in range(rising):
            samples[i] *= (i / rising) ** curve
        for i in range(falling):
            samples[-1 - i] *= (i / falling) ** curve
        return replace(self, samples=samples)

    def folded(self, seconds):
        """A loop of that length: whatever rings on past its end sounds under its beginning."""
        length = self.index(seconds)
        loop = replace(self, samples=array("f", [0]) * length)
        for start in range(0, len(self.samples), length):
            loop = loop.plus(replace(self, samples=self.samples[start : start + length]))
        return loop
