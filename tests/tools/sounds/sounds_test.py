import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]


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
            ("a.abc", "X:1\nT:a\nK:C\n%%MIDI program kazoo\nc", "no instrument 'kazoo'"),
        ]:
            with self.subTest(text):
                (self.content / name).write_text(text, encoding="utf-8")
                self.assertIn(complaint, self.complaints())
                self.assertEqual(self.complaints(self.content / "sounds"), "")
                (self.content / name).unlink()


if __name__ == "__main__":
    unittest.main()
