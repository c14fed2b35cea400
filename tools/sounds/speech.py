"""Spoken lines, by Festival."""

import re
from dataclasses import dataclass

from audio import HEADROOM, Audio, SoundError, run

VOICES = {"English": "cmu_us_slt_arctic_hts", "Russian": "msu_ru_nsh_clunits"}

# Festival gives up on a whole sentence for one sign that its voice does not know.
UNSPEAKABLE = {"English": r"[^A-Za-z0-9 .,!?:;'-]", "Russian": r"[^А-Яа-яЁё+ .,!?:;-]"}
PLAIN_SIGNS = str.maketrans({"—": ",", "–": ",", "…": ".", "’": "'", "«": "", "»": "", '"': ""})

# The pitch is in cents for each language, since the English voice is a woman's and the Russian a man's.
# name: (English pitch, Russian pitch, pace, further SoX effects)
SPEAKERS = {
    "nubba": (400, 700, 0.97, ""),
    "boy": (280, 600, 1.0, ""),
    "girl": (520, 820, 0.97, ""),
    "tiny": (800, 1050, 1.03, ""),
    "narrator": (80, 250, 0.93, ""),
    "woman": (0, 500, 0.95, ""),
    "man": (-450, 0, 0.97, ""),
    "elder": (-350, -80, 0.88, "tremolo 6 25"),
    "giant": (-750, -350, 0.88, ""),
    "robot": (100, 400, 0.95, "echo 0.8 0.8 9 0.7 tremolo 40 50"),
}

RUSSIAN_HASTE = 1.15  # that voice reads slowly

# Takes out rumble and evens the syllables, so that a small loudspeaker carries every word.
POLISH = "highpass 90 equalizer 3000 1q 2 compand 0.004,0.08 6:-80,-80,-38,-38,-18,-28 0 -38 0.004"


@dataclass(frozen=True)
class Speech:
    voice: str
    text: str
    effects: tuple

    @staticmethod
    def parse(speaker, language, text):
        """`speaker` is a preset's name, which SoX effects may follow."""
        name, *extra = speaker.split() or [""]
        if name not in SPEAKERS:
            raise SoundError(f"no speaker '{name}'; there are {', '.join(SPEAKERS)}")
        text = re.sub(r"\s+,", ",", re.sub(r"\s-\s", ", ", text).translate(PLAIN_SIGNS))
        if sign := re.search(UNSPEAKABLE[language], text):
            raise SoundError(f"the {language} voice cannot say '{sign[0]}'; spell it out")
        if not any(sign.isalnum() for sign in text):
            raise SoundError(f"the {language} text is empty")

        english, russian, pace, colour = SPEAKERS[name]
        cents, pace = (english, pace) if language == "English" else (russian, pace * RUSSIAN_HASTE)
        speed = 2 ** (cents / 1200)
        shift = f"speed {speed:.4f} rate 32000 tempo -s {pace / speed:.4f}"
        return Speech(VOICES[language], text, (*f"{POLISH} {shift} {colour}".split(), *extra))

    def render(self, style, scratch):
        wave = scratch / "speech.wav"
        said = run("text2wave", "-eval", f"(voice_{self.voice})", "-o", wave, feed=self.text.encode()).stderr
        if said:
            raise SoundError(f"Festival: {said.decode(errors='replace').strip()}")
        return Audio.from_sox([wave], style.rate, style.channels, ["norm", -HEADROOM, *self.effects]).trimmed()
