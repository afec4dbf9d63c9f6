"""The curves behind the battle tables, and the reference player that the opponents are matched to.

docs/balance.md explains what they aim at.
"""

import collections
import csv
import pathlib

TABLE_FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Data" / "GameData"

MAX_PLAYER_LEVEL = 100
MAX_HERO_LEVEL = 600
MAX_FOLLOWER_LEVEL = 6000

# The reference player finishes third, earns half as much again outside matches and spends it all.
REFERENCE_PLACE = 2
REFERENCE_INCOME = 0.95 * 1.5
REFERENCE_HERO_SHARE = 0.25
HERO_PAGE_LEVEL = 3

Progress = collections.namedtuple("Progress", "matches follower_level hero_level")


def read_table(name):
    """The data rows of a hand-written table, each a dict by column name."""
    with open(TABLE_FOLDER / f"{name}.csv", encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file))[1:]


FOLLOWERS = read_table("SoldiersConfig")
HEROES = read_table("HeroConfig")


def lerp(start, end, share):
    return start + (end - start) * min(max(share, 0), 1)


def round_price(value):
    """A multiple of five with at most three significant digits."""
    step = max(5, 10 ** (len(str(int(value))) - 3))
    return round(value / step) * step


def stat_growth(level):
    """Attack and life of any unit, as a multiple of its level-1 figures."""
    return (1 + (level - 1) / 25) ** 1.2


def computer_hero_share(level):
    """Computer heroes start weaker, then make up for the equipment and bonuses they never get."""
    return lerp(0.7, 1.3, (level - 1) / (MAX_HERO_LEVEL - 1))


def computer_hero_level(strength):
    """The level at which a computer hero has `strength` times the level-1 figures of its kind."""
    least, most = 1.0, float(MAX_HERO_LEVEL)
    for _ in range(40):
        middle = (least + most) / 2
        least, most = (middle, most) if stat_growth(middle) * computer_hero_share(middle) < strength else (least, middle)
    return least


def upgrade_price(unit, level):
    """Coins that take a follower or a hero from `level` to the next."""
    return round_price(float(unit["Gold"]) * (1 + (level - 1) / 8) ** 1.5)


def break_seconds(level):
    return min(10 + level // 20 * 5, 120)


def base_coin(player_level):
    steps = player_level - 1
    return round_price(500 + 100 * steps + 4 * steps**2)


def stars_by_place(player_level):
    """The first match always reaches level 2; after it no result skips a level."""
    if player_level == 1:
        return [6] * 12
    if player_level <= 10:
        return [5, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1]
    if player_level <= 20:
        return [4, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0]
    if player_level <= 60:
        return [3, 2, 2, 1, 1, 1, 0, 0, 0, 0, -1, -1]
    return [3, 2, 2, 1, 1, 0, 0, 0, 0, -1, -1, -1]


def level_of_stars(stars):
    return max(stars - 1, 0) // 5 + 1 if stars <= 300 else (stars - 301) // 7 + 61


def open_kinds(player_level):
    return [kind for kind, row in enumerate(FOLLOWERS) if int(row["UnLockLevel"]) <= player_level]


class Purse:
    """Coins set aside for some units, always spent on the cheapest next level."""

    def __init__(self, units):
        self.units = units
        self.levels = [1] * len(units)
        self.coins = 0

    def spend(self, coins, choices):
        self.coins += coins
        while True:
            price, choice = min((upgrade_price(self.units[i], self.levels[i]), i) for i in choices)
            if price > self.coins:
                return
            self.coins -= price
            self.levels[choice] += 1


def reference_career():
    """The reference player's Progress on reaching each player level."""
    followers, hero = Purse(FOLLOWERS), Purse(HEROES[:1])
    career = {}
    stars = matches = 0
    while len(career) < MAX_PLAYER_LEVEL:
        level = level_of_stars(stars)
        kinds = open_kinds(level)
        career.setdefault(level, Progress(matches, followers.levels[0], hero.levels[0]))
        coins = base_coin(level) * REFERENCE_INCOME
        for_hero = coins * REFERENCE_HERO_SHARE if level >= HERO_PAGE_LEVEL else 0
        hero.spend(for_hero, [0])
        followers.spend(coins - for_hero, kinds)
        stars += stars_by_place(level)[REFERENCE_PLACE]
        matches += 1
    return career


def even_duel_strength():
    """What each of two computer heroes must have, as a multiple of its level-1 figures, to make the first duel level
    even for the reference player as the arena opens: he brings his hero and a second one still at level 1."""
    arena = next(row for row in read_table("Menu") if row["ID"] == "BattlePk")
    hero_level = reference_career()[int(arena["UnLockLevel"])].hero_level
    return (stat_growth(hero_level) + stat_growth(1)) / 2


def opponent_pressure(player_level):
    """The opponents' unit levels as a share of the reference player's."""
    return lerp(0.6, 1.1, (player_level - 1) / (MAX_PLAYER_LEVEL - 1))


def beginner_help(player_level):
    """1 in the first match, fading to nothing by the third tier."""
    return lerp(1, 0, (player_level - 1) / 20)


if __name__ == "__main__":
    print("player level, matches played, follower level, hero level, base gold, follower price")
    for level, progress in reference_career().items():
        print(level, *progress, base_coin(level), upgrade_price(FOLLOWERS[0], progress.follower_level))
