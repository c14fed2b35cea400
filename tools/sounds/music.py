"""Tunes and short scores: ABC to MIDI by abc2midi, played by FluidSynth."""

import re
import struct
from dataclasses import dataclass

from audio import Audio, SoundError, run

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# General MIDI's programs, from 0, eight to a line.
INSTRUMENTS = """
    piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet
    celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer
    organ jazz-organ rock-organ church-organ reed-organ accordion harmonica bandoneon
    guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdrive-guitar distortion-guitar harmonics
    bass finger-bass pick-bass fretless-bass slap-bass pop-bass synth-bass rubber-bass
    violin viola cello contrabass tremolo-strings pizzicato harp timpani
    strings slow-strings synth-strings soft-strings choir oohs synth-voice orchestra-hit
    trumpet trombone tuba muted-trumpet horn brass synth-brass soft-brass
    soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet
    piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina
    square-lead saw-lead calliope chiff charang voice-lead fifths bass-lead
    fantasia warm-pad polysynth choir-pad bowed-glass metal-pad halo sweep
    ice-rain soundtrack crystal atmosphere brightness goblins echoes sci-fi
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle-bell agogo steel-drum woodblock taiko tom synth-drum reverse-cymbal
    fret-noise breath seashore bird telephone helicopter applause gunshot
""".split()

# General MIDI's percussion keys.
DRUMS = {
    "kick": 36, "stick": 37, "snare": 38, "clap": 39, "hat": 42, "lowtom": 45, "openhat": 46, "crash": 49,
    "hightom": 50, "ride": 51, "tambourine": 54, "splash": 55, "cowbell": 56, "vibraslap": 58, "bongo": 60,
    "conga": 63, "maracas": 70, "whistle": 72, "guiro": 74, "claves": 75, "block": 76, "cuica": 78, "triangle": 81,
    "shaker": 82, "jingle": 83, "belltree": 84, "castanets": 85,
}  # fmt: skip


def program_number(match):
    if match[2] not in INSTRUMENTS:
        raise SoundError(f"no instrument '{match[2]}'; tools/sounds/music.py lists them")
    return f"{match[1]}{INSTRUMENTS.index(match[2])}"


def number_programs(abc):
    return re.sub(r"(MIDI[ =]+(?:program|chordprog|bassprog) +)([a-z][\w-]*)", program_number, abc)


def drum_note(match):
    if match[0] not in DRUMS:
        raise SoundError(f"no drum '{match[0]}'; there are {', '.join(DRUMS)}")
    octave, step = divmod(DRUMS[match[0]] - 60, 12)
    note = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()[step]
    return note + "," * -octave if octave <= 0 else note.lower() + "'" * (octave - 1)


def read_number(data, at):
    """A MIDI variable-length number, and the place after it."""
    number = 0
    while data[at] & 0x80:
        number = (number | data[at] & 0x7F) << 7
        at += 1
    return number | data[at], at + 1


def read_track(data):
    """Its last tick, and its changes of tempo as (tick, microseconds a beat). abc2midi writes every status byte."""
    tick, at, tempos = 0, 0, []
    while at < len(data):
        wait, at = read_number(data, at)
        tick += wait
        status = data[at]
        if status == 0xFF:
            size, body = read_number(data, at + 2)
            if data[at + 1] == 0x51:
                tempos.append((tick, int.from_bytes(data[body : body + size], "big")))
            at = body + size
        else:
            at += 2 if status >> 4 in (0xC, 0xD) else 3
    return tick, tempos


def written_seconds(midi):
    """How long the score is, without the ringing of its last notes."""
    (beat,) = struct.unpack_from(">H", midi, 12)
    at, end, tempos = 14, 0, []
    while at < len(midi):
        (size,) = struct.unpack_from(">I", midi, at + 4)
        last, changes = read_track(midi[at + 8 : at + 8 + size])
        end, tempos, at = max(end, last), tempos + changes, at + 8 + size
    end -= end % (beat // 4)  # abc2midi ends its tracks a few ticks late
    tempos.sort()
    stops = [tick for tick, _ in tempos[1:]] + [end]
    return sum((stop - tick) * tempo for (tick, tempo), stop in zip(tempos, stops)) / beat / 1e6


@dataclass(frozen=True)
class Score:
    abc: str
    reverb: float  # 0 to 1

    @staticmethod
    def tune(abc):
        return Score(number_programs(abc), reverb=0.6)

    @staticmethod
    def phrase(instrument, pace, notes):
        """`pace` is in notes a minute."""
        voice = f"program {instrument}"
        if instrument == "drums":
            voice, notes = "channel 10", re.sub(r"(?<![!a-z])[a-z]{3,}", drum_note, notes)
        head = f"X:1\nM:none\nL:1/4\nQ:1/4={pace}\n%%propagate-accidentals not\nK:C\n"
        return Score(number_programs(f"{head}%%MIDI {voice}\n%%MIDI beat 100 100 100 1\n{notes}\n"), reverb=0.3)

    def render(self, style, scratch):
        source, midi, raw = (scratch / f"score.{kind}" for kind in ("abc", "mid", "f32"))
        source.write_text(self.abc)
        said = run("abc2midi", source, "-o", midi).stdout.decode(errors="replace")
        if complaints := re.findall(r"^(?:Error|Warning).*", said, re.MULTILINE):
            raise SoundError("; ".join(complaints[:3]))
        settings = ["-o", "synth.dynamic-sample-loading=1", "-o", f"synth.reverb.level={self.reverb}"]
        output = ["-r", style.rate, "-T", "raw", "-O", "float", "-F", raw]
        run("fluidsynth", "-niq", "-g", 0.2, "-C", 0, *settings, *output, SOUND_FONT, midi)
        audio = Audio.from_sox(["-r", style.rate, "-c", 2, raw], style.rate, style.channels)
        return audio.folded(written_seconds(midi.read_bytes())) if style.loop else audio.trimmed(keep_lead_in=True)
