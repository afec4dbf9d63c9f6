"""Every effect by name: its level in decibels, and its parts as (start, gain, signal)."""

from instruments import (
    bass, beat, bell, block, cymbal, drum, flute, gong, horn, lute, marimba, metal, phrase, run, swoop, whoosh, zither,
)
from synth import at_level, in_hall, mix, trimmed

# What is heard many times a minute stays well below what marks an occasion.
CONSTANT, COMMON, NOTABLE, GRAND = -22, -19, -16, -13


def dry(level, *parts):
    return at_level(trimmed(mix(*parts)), level)


def roomy(level, *parts):
    return at_level(trimmed(in_hall(mix(*parts), 0.4, 0.7)), level)


def sparkle(notes="1'' 3'' 2'' 5'' 3'' 6''"):
    return run(bell, notes, 0.055, 0.45)


def interface():
    return {
        "button": dry(CONSTANT, (0, 1, swoop("3", "1'", 0.07)), (0, 0.5, block(1175))),
        "menu": dry(CONSTANT, (0, 0.25, whoosh(1200, 2600, 0.1)), (0.01, 1, run(marimba, "5 1'", 0.055, 0.2))),
        "GetCoin": dry(COMMON, (0, 0.7, bell("5'", 0.2)), (0.07, 1, bell("1''", 0.5)), (0, 0.2, metal(3520, 0.1))),
        "ui_coin_out": dry(
            CONSTANT,
            (0, 0.4, whoosh(900, 3000, 0.22)),
            *((0.04 * index, 0.7, metal(ring, 0.14)) for index, ring in enumerate((1976, 2637, 2349, 2960))),
        ),
        "ui_coin_reward": dry(CONSTANT - 2, (0, 1, bell("5''", 0.24)), (0, 0.3, metal(2349, 0.08))),
        "target_reach": roomy(NOTABLE, (0, 0.7, drum(147, 0.2)), (0, 0.6, run(bell, "1' 5' 1''", 0.03, 0.8))),
        "Equip": dry(
            COMMON,
            (0, 0.4, whoosh(1500, 4000, 0.1, 0.8)),
            (0.08, 0.8, drum(165, 0.15)),
            (0.08, 0.5, metal(880, 0.12)),
            (0.14, 0.7, metal(1175, 0.35)),
        ),
        "EquipTakOff": dry(
            COMMON, (0, 0.6, metal(988, 0.14)), (0.03, 0.6, whoosh(2800, 600, 0.22, 0.25)), (0.19, 0.6, block(440))
        ),
    }


def growth():
    return {
        "UpCharacter": roomy(NOTABLE, (0, 1, run(zither, "1 3 5 1'", 0.055, 0)), (0.22, 0.9, bell("3'", 0.7))),
        "UpStage": roomy(
            GRAND,
            (0, 0.6, run(zither, "5, 6, 1 2 3 5 6", 0.045, 0)),
            (0.34, 1, drum()),
            (0.34, 0.7, gong("1,", 1.4)),
            (0.34, 0.6, run(bell, "1' 5' 1''", 0.02, 1.1)),
        ),
        "EquipUpStage": roomy(
            NOTABLE,
            (0, 0.8, beat(metal(1175, 0.3), "xX", 0.17)),
            (0, 0.5, beat(drum(147, 0.14), "xX", 0.17)),
            (0.33, 0.45, sparkle("5' 1'' 3'' 5''")),
        ),
        "UuLockHero": roomy(
            GRAND,
            (0, 0.8, beat(drum(110, 0.2), "xxxxXX", 0.06)),
            (0, 0.4, whoosh(400, 3500, 0.42, 0.85)),
            (0.4, 0.9, gong("1,", 1.9)),
            (0.4, 0.7, phrase(horn, "1 - 5, 1 5 - - - - - - -", 0.1)),
            (0.8, 0.4, horn("3", 0.8)),
            (0.8, 0.25, sparkle()),
        ),
    }


def chests():
    return {
        "OpenBox": roomy(
            NOTABLE,
            (0, 0.8, block(587)),
            (0.06, 0.5, metal(1319, 0.1)),
            (0.08, 0.4, whoosh(400, 2400, 0.25)),
            (0.16, 0.6, run(bell, "1' 3' 5' 6' 1''", 0.06, 0.7)),
        ),
        "ui_box": roomy(
            NOTABLE,
            (0, 0.45, whoosh(2000, 350, 0.28, 0.8)),
            (0.25, 1, beat(drum(73, 0.3), "Xx", 0.17)),
            (0.25, 0.6, beat(block(294), "Xx", 0.17)),
            (0.28, 0.12, beat(metal(2637, 0.1), "Xx.xx", 0.05)),
        ),
        "ui_card_out": dry(COMMON, (0, 0.8, swoop("5,", "5", 0.14)), (0.02, 0.7, whoosh(700, 3800, 0.3, 0.3))),
        "ui_card_fly": dry(CONSTANT, (0, 1, whoosh(900, 3200, 0.2, 0.6)), (0.16, 0.3, block(1480))),
        "ui_card_end": roomy(COMMON, (0, 0.7, zither("1'", 0)), (0, 0.2, cymbal(0.4)), (0.02, 0.5, sparkle())),
    }


def combat():
    return {
        "Recruit": dry(COMMON - 1, (0, 1, swoop("1", "5", 0.09)), (0.07, 0.9, marimba("1'", 0.24))),
        "Attack_WJ": dry(
            COMMON, (0, 0.8, whoosh(2600, 700, 0.13)), (0.07, 1, drum(123, 0.16)), (0.07, 0.25, metal(1480, 0.14))
        ),
        "Attack_Archer": dry(CONSTANT, (0, 1, lute("5,", 0)), (0.02, 0.6, whoosh(4000, 1500, 0.2, 0.2))),
        "Attack_Knight": dry(
            COMMON, (0, 0.7, whoosh(800, 3000, 0.12, 0.7)), (0.1, 0.8, metal(740, 0.3)), (0.1, 0.6, drum(147, 0.12))
        ),
        "Attack_Mage": dry(
            COMMON, (0, 0.6, swoop("5", "5'", 0.25)), (0, 0.6, whoosh(500, 2500, 0.3)), (0.1, 0.3, sparkle("3'' 6''"))
        ),
        "Attack_Warrior": dry(
            COMMON, (0, 0.8, whoosh(1300, 300, 0.18, 0.6)), (0.13, 1, drum(82, 0.25)), (0.13, 0.5, block(330))
        ),
        "RainOfArrow_Full": dry(
            COMMON,
            *((0.09 * index, 0.6, whoosh(4200 - 170 * index, 1300, 0.3)) for index in range(8)),
            (0.3, 0.6, beat(block(370), "X..x.X...xX..x.X", 0.04)),
        ),
    }


def matches():
    return {
        "GameStart": roomy(
            GRAND,
            (0, 1, beat(drum(), "X..X..xxX", 0.075)),
            (0.6, 0.9, gong("6,,", 1.8)),
            (0.45, 0.6, phrase(horn, "3 6 - - - -", 0.15)),
        ),
        "AttackWin": roomy(
            GRAND - 1,
            (0, 0.8, beat(drum(110, 0.25), "X.X", 0.09)),
            (0, 0.7, phrase(horn, "3 5 6 - - -", 0.09)),
            (0.18, 0.4, bell("6'", 0.7)),
            (0.18, 0.3, cymbal()),
        ),
        "GameWin": roomy(
            GRAND,
            (0, 0.8, phrase(horn, "1 2 3 5 - 3 5 6 1' - - - - - - -", 0.125)),
            (0, 0.45, phrase(lute, "1' 2' 3' 5' - 3' 5' 6'", 0.125)),
            (0, 0.7, beat(drum(), "X..X..xxX", 0.125)),
            (1, 0.35, run(horn, "3 5", 0, 1)),
            (1, 0.6, gong("1,", 1.8)),
            (1, 0.3, cymbal(1)),
            (1.1, 0.25, sparkle()),
        ),
        "GameLose": roomy(
            NOTABLE,
            (0, 0.8, phrase(flute, "6 - 5 3 - 2 1 - 6, - - - -", 0.16)),
            (0, 0.5, phrase(zither, "1 - - 5, - - 3, -", 0.16)),
            (1.28, 0.5, bass("6,,", 1)),
            (1.28, 0.35, gong("6,,", 1.5)),
        ),
    }


def all_effects():
    return interface() | growth() | chests() | combat() | matches()
