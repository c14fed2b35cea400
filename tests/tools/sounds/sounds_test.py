import math
import shutil
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools/sounds"))

import loudness  # noqa: E402
from audio import Audio, decibels  # noqa: E402


def sine(frequency, level, seconds=2, rate=32000, phase=0.0):
    size = round(seconds * rate)
    top = 10 ** (level / 20)
    return Audio(array("f", [top * math.sin(2 * math.pi * frequency * i / rate + phase) for i in range(size)]), rate)


class SoundsTest(unittest.TestCase):
    def setUp(self):
        self.content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for folder in ("sounds", "resources/TestSounds"):
            shutil.copytree(ROOT / "tests/content" / folder, self.content / folder)
        self.tones = self.content / "sounds/tones.effects"

    def complaints(self, *arguments):
        command = [sys.executable, "-B", ROOT / "tools/sounds", "--check", "--content", self.content, *arguments]
        done = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(done.returncode != 0, bool(done.stderr))
        return done.stderr

    def test_only_a_changed_recipe_is_out_of_date(self):
        self.tones.write_text("# moved down a line\n" + self.tones.read_text())
        self.assertEqual(self.complaints(), "")
        self.tones.write_text(self.tones.read_text().replace("sine 800", "sine 900"))
        self.assertRegex(self.complaints(), r"^\S+: TestSounds/two steps is out of date[^\n]*\n$")

    def test_a_file_without_a_source_is_pruned_only_when_all_sources_can_be_read(self):
        tone = self.content / "resources/TestSounds/tone.ogg"
        self.tones.write_text("/TestSounds/tone = sinth 1")
        self.complaints("--prune")
        self.assertTrue(tone.exists())
        self.tones.write_text("")
        self.assertIn("tone.ogg has no source", self.complaints())
        self.assertEqual(self.complaints("--prune"), "")
        self.assertFalse(tone.exists())

    def test_mistakes_are_named_with_their_line_and_only_within_the_chosen_folder(self):
        (self.content / "ding.effects").write_text("Ding = celesta 100: c")
        for name, text, complaint in [
            ("a.voices", "ding | boy | Hi | Привет", "a.voices:1: 'ding' is also defined at"),
            ("a.voices", "\nhi | boy | Hi", "a.voices:2: a voice line is"),
            ("a.voices", "hi | boy | Two | 2", "the Russian voice cannot say '2'"),
            ("a.effects", "/../out = synth 1", "neither a name nor a resource path"),
            ("a.effects", "a = like b", "no effect 'b'"),
            ("a.effects", "a = synth 1 sine 300/200 + synth 1 square 300/200", "sweep down with 'square 300-200'"),
            ("a.abc", "X:1\nT:a\nK:C\n%%MIDI program kazoo\nc", "no instrument 'kazoo'"),
        ]:
            with self.subTest(text):
                (self.content / name).write_text(text, encoding="utf-8")
                self.assertIn(complaint, self.complaints())
                self.assertEqual(self.complaints(self.content / "sounds"), "")
                (self.content / name).unlink()


class LoudnessTest(unittest.TestCase):
    def test_measures_as_the_standard_does_at_every_rate(self):
        # A full-scale 1 kHz sine in one channel is -3.01 LUFS; stereo counts both channels.
        for rate in (22050, 32000, 48000):
            with self.subTest(rate=rate):
                tone = sine(1000, -20, rate=rate)
                self.assertAlmostEqual(loudness.integrated(tone), -23.01, delta=0.05)
                both = array("f", [sample for sample in tone.samples for _ in range(2)])
                self.assertAlmostEqual(loudness.integrated(Audio(both, rate, 2)), -20.0, delta=0.05)

    def test_pauses_and_a_short_clip_do_not_lower_the_loudness(self):
        # Counted whole, the two seconds of silence would take 1.8 LU off.
        tone = sine(1000, -20)
        paused = tone.plus(sine(1000, -20), at=4)
        self.assertAlmostEqual(loudness.integrated(paused), loudness.integrated(tone), delta=0.5)
        self.assertAlmostEqual(loudness.integrated(sine(1000, -20, seconds=0.15)), -23.01, delta=0.2)
        self.assertEqual(loudness.integrated(Audio(array("f", [0.0]) * 32000, 32000)), -math.inf)

    def test_the_true_peak_lies_between_samples(self):
        # A quarter of the rate, sampled at 45 degrees, shows only 0.707 of its height in its samples.
        tone = sine(8000, -6, phase=math.pi / 4)
        self.assertAlmostEqual(decibels(tone.peak), -9.0, delta=0.1)
        self.assertAlmostEqual(loudness.true_peak(tone), -6.0, delta=0.3)

    def test_the_limiter_holds_the_peaks_and_leaves_the_rest(self):
        tone = sine(300, -20)
        clicks = array("f", tone.samples)
        for at in (16000, 16100, 16200):
            clicks[at] = 0.9
        held = loudness.limited(Audio(clicks, tone.rate), -12)
        self.assertLess(decibels(held.peak), -11.999)
        self.assertEqual(held.samples[:15900], clicks[:15900])
        self.assertEqual(held.samples[40000:], clicks[40000:])


    def test_a_loop_is_limited_across_its_seam(self):
        # A peak at the very end of a loop is followed, as it plays, by its beginning.
        tone = sine(300, -20, seconds=0.5)
        clicks = array("f", tone.samples)
        clicks[-1] = 0.9
        once = loudness.limited(Audio(clicks, tone.rate), -12)
        looped = loudness.limited(Audio(clicks, tone.rate), -12, loop=True)
        self.assertEqual(once.samples[:100], clicks[:100])
        self.assertTrue(all(abs(held) < abs(plain) for held, plain in zip(looped.samples[1:100], clicks[1:100])))
        self.assertLess(decibels(looped.peak), -11.999)


class LevellingTest(unittest.TestCase):
    def test_a_peaky_clip_is_limited_to_reach_its_loudness_under_the_ceiling(self):
        content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (content / "sounds").mkdir()
        (content / "sounds/peaky.effects").write_text(
            "/TestSounds/knock = synth 0.004 square 900 + @0.004 -20dB synth 0.8 sine 300 fade q 0 0.8 0.3\n"
            "/TestSounds/hum [loop +6dB] = synth 2 sine 200 tremolo 4 40\n"
        )
        render = [sys.executable, "-B", ROOT / "tools/sounds", "--content", content, "--jobs", "2"]
        done = subprocess.run(render, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertRegex(done.stdout, r"-18\.\d LUFS.*limited.*TestSounds/knock")
        measured = subprocess.run([*render, "--check", "--levels"], capture_output=True, text=True)
        self.assertEqual(measured.returncode, 0, measured.stderr)
        self.assertRegex(measured.stdout, r"-12\.\d LUFS \(of -12\.0\).*TestSounds/hum")

        # A clip made quieter or clipped after it was stored is found.
        knock = content / "resources/TestSounds/knock.ogg"
        subprocess.run(["sox", knock, content / "quiet.ogg", "vol", "0.5"], check=True)
        shutil.move(content / "quiet.ogg", knock)
        measured = subprocess.run([*render, "--check", "--levels"], capture_output=True, text=True)
        self.assertIn("knock: its loudness is -24", measured.stderr)

        # A stored file that no longer decodes is reported with the rest.
        knock.write_bytes(knock.read_bytes()[:1000])
        measured = subprocess.run([*render, "--check", "--levels"], capture_output=True, text=True)
        self.assertNotIn("Traceback", measured.stderr)
        self.assertRegex(measured.stderr, r"peaky.effects:1: /?TestSounds/knock: sox FAIL")

        # A click and nearly nothing else would need so much limiting that it turned into a buzz.
        tick = "/TestSounds/tick = synth 0.004 square 900 + @0.004 -40dB synth 1 sine 300\n"
        (content / "sounds/peaky.effects").write_text(tick)
        done = subprocess.run(render, capture_output=True, text=True)
        self.assertIn("TestSounds/tick: it is too peaky to reach -18 LUFS", done.stderr)

    def test_a_clip_of_rumble_alone_is_refused_since_a_tablet_would_hardly_play_it(self):
        content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (content / "a.effects").write_text("/TestSounds/rumble = synth 1 brownnoise lowpass 150\n")
        render = [sys.executable, "-B", ROOT / "tools/sounds", "--content", content, "--jobs", "1"]
        done = subprocess.run(render, capture_output=True, text=True)
        self.assertIn("rumble: a phone's loudspeaker plays it", done.stderr)
        rumble_and_hiss = "/TestSounds/rumble = synth 1 brownnoise lowpass 150 + -6dB synth 1 pinknoise\n"
        (content / "a.effects").write_text(rumble_and_hiss)
        self.assertEqual(subprocess.run(render, capture_output=True, text=True).stderr, "")

    def test_an_option_cannot_bury_a_clip(self):
        content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (content / "a.effects").write_text("hush [-9dB] = synth 1 sine 300\n")
        done = subprocess.run([sys.executable, "-B", ROOT / "tools/sounds", "--check", "--content", content],
                              capture_output=True, text=True)
        self.assertIn("a.effects:1: a clip may be set 8 dB under the others at most", done.stderr)


if __name__ == "__main__":
    unittest.main()
