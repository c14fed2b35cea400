"""Reads the voice scripts, effect lists and tunes."""

import os
import re
from collections import defaultdict
from dataclasses import dataclass, replace
from pathlib import Path

from audio import SoundError
from effects import Mix
from mastering import EFFECT, LOWEST, TUNE, VOICE, Style
from music import Score
from speech import VOICES, Speech


@dataclass(frozen=True)
class Place:
    file: Path
    line: int

    def __str__(self):
        return f"{os.path.relpath(self.file)}:{self.line}"


@dataclass(frozen=True)
class Sound:
    place: Place
    name: str
    resource: str
    style: Style
    recipe: object  # has `render`; its repr says all that decides how it sounds

    def file(self, resources):
        return resources / f"{self.resource}.ogg"


def make_sound(place, heading, style, recipe, language=None):
    """`heading` is a name, or a resource path that begins with a slash, and then options in square brackets."""
    name, options = re.fullmatch(r"(.*?)(?: *\[(.*)\])?", heading.strip()).groups("")
    for option in options.split():
        if option in ("loop", "once"):
            style = replace(style, loop=option == "loop")
        elif re.fullmatch(r"[+-]\d+dB", option):
            if int(option[:-2]) < LOWEST:
                raise SoundError(f"a clip may be set {-LOWEST} dB under the others at most, or the music hides it")
            style = replace(style, loudness=style.loudness + int(option[:-2]))
        else:
            raise SoundError(f"no option '{option}'; there are loop, once and levels such as -6dB")

    if not re.fullmatch(r"[^/.][^/]*|(/[^/.][^/]*)+", name):
        raise SoundError(f"'{name}' is neither a name nor a resource path")
    if not name.startswith("/"):
        resource = f"Sounds/MultiLanguage/{language}/{name}" if language else f"Sounds/NonLanguage/{name}"
    elif bool(language) == ("{language}" in name):
        resource = name[1:].replace("{language}", language or "")
    else:
        raise SoundError("the path of a voice line, and no other, holds {language}")
    return Sound(place, name, resource, style, recipe)


def split_lines(text):
    """Entries as (line number, text). An indented line goes on with the entry before it."""
    entries = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line[0].isspace() and entries:
            entries[-1][1] += " " + line.strip()
        else:
            entries.append([number, line.strip()])
    return entries


def split_tunes(text):
    """Tunes as (line number, text), without their comments."""
    tunes = []
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("X:"):
            tunes.append([number, "X:1\n"])
        elif tunes and line.strip() and not re.match(r"%(?!%)", line):
            tunes[-1][1] += line + "\n"
    return tunes


def read_voice(place, text, _earlier):
    fields = [field.strip() for field in text.split("|")]
    if len(fields) != 2 + len(VOICES):
        raise SoundError(f"a voice line is: name | speaker | {' | '.join(VOICES)}")
    heading, speaker, *texts = fields
    return [
        make_sound(place, heading, VOICE, Speech.parse(speaker, language, words), language)
        for language, words in zip(VOICES, texts)
    ]


def read_effect(place, text, earlier):
    heading, equals, recipe = text.partition(" = ")
    if not equals:
        raise SoundError("an effect is: name = recipe")
    return [make_sound(place, heading, EFFECT, Mix.parse(recipe, {sound.name: sound.recipe for sound in earlier}))]


def read_tune(place, text, _earlier):
    title = re.search(r"^T:(.*)", text, re.MULTILINE)
    if not title:
        raise SoundError("a tune needs its name in a T: line")
    return [make_sound(place, title[1], TUNE, Score.tune(text))]


FORMATS = {
    ".voices": (split_lines, read_voice),
    ".effects": (split_lines, read_effect),
    ".abc": (split_tunes, read_tune),
}


def read_file(file, problems):
    split, read = FORMATS[file.suffix]
    sounds = []
    for line, text in split(file.read_text(encoding="utf-8")):
        try:
            sounds += read(Place(file, line), text, sounds)
        except (SoundError, ValueError) as error:
            problems.append((Place(file, line), str(error)))
    return sounds


def duplicates(sounds):
    """The game looks a name up in any case and among voices and effects alike, so all share one set of names."""
    places = defaultdict(dict)
    for sound in sounds:
        for key in (sound.name.lower(), "/" + sound.resource.lower()):
            places[key][sound.place] = sound.name
    clashes = {}
    for users in places.values():
        for place, name in users.items():
            if others := [str(other) for other in users if other != place]:
                clashes[place] = f"'{name}' is also defined at {', '.join(others)}"
    return list(clashes.items())


def read_all(content):
    """Returns every sound, and the problems as (place, text)."""
    sounds, problems = [], []
    for file in sorted(content.rglob("*")):
        if file.suffix in FORMATS:
            sounds += read_file(file, problems)
    return sounds, problems + duplicates(sounds)
