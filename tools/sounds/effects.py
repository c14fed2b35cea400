"""Effects: layers of synthesis, score and speech, mixed."""

import re
from dataclasses import dataclass, replace

from audio import HEADROOM, Audio, SoundError
from music import Score
from speech import Speech

SEAM = 0.1  # seconds by which the two ends of a loop overlap

LAYER = re.compile(r"(?:@(?P<at>[\d.]+) +)?(?:(?P<level>[+-][\d.]+)dB +)?(?P<source>.*?)(?: > (?P<effects>.*))?")


@dataclass(frozen=True)
class Synthesis:
    effects: tuple

    def render(self, style, scratch):
        return Audio.from_sox(["-r", style.rate, "-n"], style.rate, style.channels, self.effects)


@dataclass(frozen=True)
class Layer:
    source: object
    at: float  # seconds
    level: float  # of its peak against the other layers', in decibels
    effects: tuple

    @staticmethod
    def parse(text, earlier):
        parts = LAYER.fullmatch(text.strip())
        source = parse_source(parts["source"], earlier)
        effects = tuple((parts["effects"] or "").split())
        return Layer(source, float(parts["at"] or 0), float(parts["level"] or 0), effects)

    def render(self, style, scratch):
        return self.source.render(style, scratch).through(self.effects).peaking_at(self.level - HEADROOM)


@dataclass(frozen=True)
class Mix:
    layers: tuple
    effects: tuple

    @staticmethod
    def parse(text, earlier):
        """`earlier` holds the recipes that `like` may name."""
        layers, _, effects = text.partition(" >> ")
        return Mix(tuple(Layer.parse(layer, earlier) for layer in layers.split(" + ")), tuple(effects.split()))

    def render(self, style, scratch):
        mix = Audio.silence(style.rate, style.channels)
        for layer in self.layers:
            mix = mix.plus(layer.render(replace(style, loop=False), scratch), layer.at)
        mix = mix.through(self.effects)
        if not style.loop:
            return mix.trimmed()
        if mix.seconds < 3 * SEAM:
            raise SoundError(f"a loop must last {3 * SEAM:.1f} s or more")
        return mix.faded(SEAM, SEAM, curve=0.5).folded(mix.seconds - SEAM)


# SoX draws these shapes as a flat line, which no one hears, when they sweep downwards by `/`.
FLAT_WHEN_FALLING = re.compile(r"\b(square|triangle|sawtooth|trapezium|exp) +(\d+(?:\.\d+)?)/(\d+(?:\.\d+)?)\b")


def parse_synthesis(text):
    for shape, start, end in FLAT_WHEN_FALLING.findall(text):
        if float(end) < float(start):
            raise SoundError(f"SoX makes '{shape} {start}/{end}' silent; sweep down with '{shape} {start}-{end}'")
    return Synthesis(tuple(text.split()))


def parse_source(text, earlier):
    if text.startswith("synth "):
        return parse_synthesis(text)
    if like := re.fullmatch(r"like (.+)", text):
        if like[1] not in earlier:
            raise SoundError(f"no effect '{like[1]}' above this line")
        return earlier[like[1]]
    if say := re.fullmatch(r"say (\w+): (.+)", text):
        return Speech.parse(say[1], "English", say[2])
    if phrase := re.fullmatch(r"([\w-]+) (\d+): (.+)", text):
        return Score.phrase(*phrase.groups())
    raise SoundError(f"'{text}' is none of 'synth ...', 'INSTRUMENT PACE: NOTES', 'say SPEAKER: TEXT' and 'like NAME'")
