"""Renders the text sources in content/**/sounds/ to Ogg files in content/resources/. See docs/content.md."""

import argparse
import os
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import mastering
import sources
from audio import SoundError

BUDGET_MB = 25


def render(sound, resources):
    """Returns whether it worked, and the line to print."""
    try:
        with tempfile.TemporaryDirectory() as scratch:
            audio = sound.recipe.render(sound.style, Path(scratch))
            figures = mastering.publish(audio, sound, resources, Path(scratch))
        return True, f"{figures}  {sound.resource}"
    except SoundError as error:
        return False, f"{sound.place}: {sound.resource}: {error}"


def measure(sound, resources):
    """Returns whether it is level, and the line to print."""
    try:
        heard_loudness, heard_peak, faults = mastering.measure(sound, resources)
    except SoundError as error:
        return False, f"{sound.place}: {sound.resource}: {error}"
    if faults:
        return False, f"{sound.place}: {sound.resource}: {'; '.join(faults)}"
    figures = f"{heard_loudness:6.1f} LUFS (of {sound.style.loudness:5.1f}), peak {heard_peak:5.1f} dBTP"
    return True, f"{figures}  {sound.resource}"


def for_each(task, sounds, resources, jobs):
    """Runs `task` (render or measure) on every sound, `jobs` at a time, printing the lines of those that pass as
    they come; returns the lines of those that fail."""
    failures = []
    with ProcessPoolExecutor(jobs) as pool:
        for passed, line in pool.map(task, sounds, [resources] * len(sounds)):
            if passed:
                print(line, flush=True)
            else:
                failures.append(line)
    return failures


def orphans(sounds, resources):
    wanted = {sound.file(resources) for sound in sounds}
    return sorted(set(resources.rglob("*.ogg")) - wanted)


def parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/sounds", description=__doc__)
    parser.add_argument("only", nargs="?", type=Path, help="a folder or source file to keep to")
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parents[2] / "content")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--check", action="store_true", help="render nothing; fail if anything is out of date")
    parser.add_argument("--prune", action="store_true", help="delete the Ogg files that have no source")
    parser.add_argument("--levels", action="store_true", help="measure the stored files too; fail if one is not level")
    arguments = parser.parse_args()
    if arguments.only and not arguments.only.exists():
        parser.error(f"{arguments.only} does not exist")
    return arguments


def main():
    arguments = parse_arguments()
    content = arguments.content.resolve()
    resources = content / "resources"
    scope = (arguments.only or content).resolve()

    sounds, problems = sources.read_all(content)
    failures = [f"{place}: {text}" for place, text in problems if place.file.is_relative_to(scope)]
    refused = {place for place, _ in problems}
    chosen = [sound for sound in sounds if sound.place.file.is_relative_to(scope) and sound.place not in refused]
    stale = [sound for sound in chosen if not mastering.is_current(sound, resources)]
    if arguments.check:
        failures += [f"{sound.place}: {sound.resource} is out of date; run `make sounds`" for sound in stale]
    else:
        failures += for_each(render, stale, resources, arguments.jobs)
    if arguments.levels:
        failures += for_each(measure, [sound for sound in chosen if sound not in stale], resources, arguments.jobs)

    # The file of a source that could not be read would pass for an orphan.
    for file in [] if problems else orphans(sounds, resources):
        if arguments.prune:
            file.unlink()
        else:
            failures.append(f"{os.path.relpath(file)} has no source; `make sounds FLAGS=--prune` deletes it")

    megabytes = sum(file.stat().st_size for file in resources.rglob("*.ogg")) / 1e6
    if megabytes > BUDGET_MB:
        failures.append(f"The sounds take more than {BUDGET_MB} MB")
    print(f"{len(stale)} of {len(chosen)} sounds were out of date; all sounds take {megabytes:.1f} MB")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
