#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/Audio."""

from pathlib import Path

from effects import all_effects
from music import all_music
from synth import save

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Audio"

if __name__ == "__main__":
    FOLDER.mkdir(exist_ok=True)
    for name, signal in (all_effects() | all_music()).items():
        save(signal, FOLDER / f"{name}.wav")
