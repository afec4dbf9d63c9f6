"""The two loops, each of sixteen bars written in quavers."""

from instruments import bass, beat, bell, block, cymbal, drum, flute, gong, horn, lute, phrase, shaker, zither
from synth import at_level, in_hall, looped, mix

BARS = 16
# The broken chord and the bass line of a bar, by its root.
CHORDS = {
    "1": ("1, 5, 1 3 5 3 1 5,", "1,, - - 1,, 5,, - 1, -"),
    "2": ("2, 6, 2 3 6 3 2 6,", "2,, - - 2,, 6,, - 2, -"),
    "3": ("3, 5, 2 3 5 3 2 5,", "3,, - - 3,, 5,, - 3,, -"),
    "5": ("5,, 2, 5, 2 5 2 6, 5,", "5,, - - 5,, 2, - 5,, -"),
    "6": ("6,, 3, 6, 1 3 1 6, 3,", "6,, - - 6,, 3,, - 6,, -"),
}


def accompaniment(roots):
    """The scores of the broken chords and of the bass."""
    return [" ".join(lines) for lines in zip(*(CHORDS[root] for root in roots.split()))]


def finished(level, bar, *parts):
    return at_level(looped(in_hall(mix(*parts), 0.4, 1.1), BARS * bar), level)


def lobby():
    """An easy stroll: the zither has the tune, and the flute answers."""
    step = 60 / 104 / 2
    bar = 8 * step
    tune = """3' - 5' 3' 2' - 1' 2' | 3' - 1' 6 - - 5 6 | 2' - 2' 3' 6 - 1' 2' | 5 - - - . . 5 6
            | 1' - 3' 5' 6' - 5' 3' | 1' 2' 3' - 6 - - 1' | 2' 3' 2' 6 5 - 6 2' | 1' - - - . . . ."""
    answer = """6 - - 1' 3' - - - | 5' - 3' 2' 3' - - . | 2' - - 3' 6' - 5' 3' | 2' - - - - . 1' 2'
              | 3' - - 5' 3' 2' 1' - | 6 - 1' 3' 2' - - . | 5 - 6 1' 2' - 3' 2' | 1' - - - - - . ."""
    chords, low = accompaniment("1 6 2 5 1 6 5 1 6 3 2 5 1 2 5 1")
    return finished(
        -19,
        bar,
        (0, 0.9, phrase(zither, tune, step)),
        (8 * bar, 0.5, phrase(flute, answer, step)),
        (0, 0.3, phrase(zither, chords, step)),
        (0, 0.4, phrase(bass, low, step)),
        (0, 0.14, beat(block(), "..X...Xx..X...X." * 8, step)),
        (0, 0.1, beat(shaker(), "xX" * 4 * BARS, step)),
        (0, 0.25, beat(drum(98, 0.3), "X...x..." * BARS, step)),
        *((start * bar, 0.14, phrase(bell, "5' - 6' - 1'' - - -", step / 2)) for start in (7.5, 15.5)),
    )


def battle():
    """A chase: the lute over galloping drums, and then the horn."""
    step = 60 / 144 / 2
    bar = 8 * step
    tune = """6 6 1' 6 3' - 2' 1' | 6 6 5 6 3 - 5 6 | 1' 1' 2' 1' 5' - 3' 2' | 2' 3' 2' 6 5 - - 5
            | 6 6 1' 6 3' - 5' 6' | 5' 3' 2' 3' 1' - 6 1' | 2' 2' 3' 2' 5 6 1' 5 | 6 - 6 - 6 - . ."""
    call = """1' - - 5 1' - 3' - | 2' - - 6 5 - - . | 6 - - 1' 3' - 2' 1' | 3' - - - - - . .
            | 5' - - 3' 1' - 3' - | 2' - - 3' 6 - 1' 2' | 3' - 2' 1' 2' - 5 - | 6 - - - - - . ."""
    chords, low = accompaniment("6 6 1 5 6 1 5 6 1 5 6 3 1 2 5 6")
    return finished(
        -18,
        bar,
        (0, 0.95, phrase(lute, tune, step)),
        (4 * bar, 0.22, phrase(flute, tune.split("\n")[1], step)),
        (8 * bar, 0.62, phrase(horn, call, step)),
        (0, 0.32, phrase(lute, chords, step)),
        (0, 0.45, phrase(bass, low.replace("- -", "- ."), step)),
        (0, 0.5, beat(drum(), "X.....x.X..x...." * BARS, step / 2)),
        (0, 0.33, beat(drum(165, 0.16), ("....X.......X..x" * 3 + "....X...X.xxXxXX") * 4, step / 2)),
        (0, 0.12, beat(block(988), "..xx..X...xx..X." * BARS, step / 2)),
        (0, 0.13, beat(shaker(), "xX" * 4 * BARS, step)),
        (0, 0.2, beat(cymbal(0.9), "XxXx", 4 * bar)),
        (0, 0.3, gong("6,,", 2.5)),
        (8 * bar, 0.3, gong("1,", 2.5)),
    )


def all_music():
    return {"lobby_music": lobby(), "music": battle()}
