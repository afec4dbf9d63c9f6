#!/usr/bin/env python3
"""Regenerates the large battle tables in assets/Data/GameData from battle_curves.py.

Level-1 figures come from the hand-written SoldiersConfig, HeroConfig, HeroSkill and ConfigEquip, so run this again
after changing one of those.
"""

import random

import battle_curves as curves
from battle_curves import FOLLOWERS, HEROES, MAX_FOLLOWER_LEVEL, MAX_HERO_LEVEL, MAX_PLAYER_LEVEL, lerp
from nicknames import nicknames

FOLLOWER_COLUMNS = "Warrior Archer Knight Mage Giant".split()
HERO_COLUMNS = "DW LB DC ZY ZGL CC SMY XQ GY ZhouYu GGY GLB GZY GZGL".split()

OPPONENT_COUNT = 11
OPPONENT_HEROES = range(1, 11)
LINE_UPS_PER_LEVEL = 7
DUEL_LEVELS = 128
# Where every player starts, and never falls below.
FIRST_DUEL_LEVEL = 5
LINE_UPS_PER_DUEL_LEVEL = 3
DEFENCE_STAGES = 20
NAME_COUNT = 5902

BREAK_EVERY = 20
FIRST_STAR_LEVEL = 301
AWAKENING_LEVELS = [10, 30, 60, 100, 150]
AWAKENING_FRAGMENTS = {1: [5, 15, 30, 60, 100], 2: [4, 10, 20, 40, 70], 3: [3, 8, 15, 30, 50]}

# By a skill's place among its hero's three: the stone it takes, and how many for levels 2 to 10.
SKILL_STONES = [
    ("A1010", [1, 3, 4, 6, 8, 10, 13, 16, 20]),
    ("A1011", [1, 1, 2, 2, 3, 4, 5, 6, 8]),
    ("A1012", [1, 1, 1, 2, 2, 2, 3, 3, 4]),
]
# The skill guide's gift, one small stone and these coins, must pay for level 2 of any hero's first skill.
GUIDED_SKILL_COINS = 100
# By quality: how many levels pass before a level costs one more copy.
LEVELS_PER_EXTRA_COPY = [2, 3, 5, 8]
OBTAINABLE_EQUIPMENT = 29


def cell(value):
    if isinstance(value, (list, tuple)):
        return "|".join(cell(item) for item in value)
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def write(name, columns, rows):
    """`columns` maps each column's name to its description."""
    lines = [[cell(value) for value in row] for row in [columns.keys(), columns.values(), *rows]]
    for line in lines:
        if len(line) != len(columns) or any("," in text for text in line):
            raise ValueError(f"{name}: malformed row {line}")
    text = "".join(",".join(line) + "\n" for line in lines)
    (curves.TABLE_FOLDER / f"{name}.csv").write_bytes(text.encode("utf-8"))


def numbered(count, make_row):
    return [[f"A{number}", *make_row(number)] for number in range(1, count + 1)]


def unit_columns(prefix, suffixes, units):
    return {prefix + suffix: unit["Name"] for suffix, unit in zip(suffixes, units)}


def write_stats(prefix, suffixes, units, levels, growth):
    for stat, base in [("Attack", "Damage"), ("Life", "Life")]:
        rows = numbered(levels, lambda level: [round(float(unit[base]) * growth(level)) for unit in units])
        write(prefix + stat, {"ID": "level", **unit_columns(stat, suffixes, units)}, rows)


def write_unit_stats():
    def computer_growth(level):
        return curves.stat_growth(level) * curves.computer_hero_share(level)

    write_stats("Soldier", FOLLOWER_COLUMNS, FOLLOWERS, MAX_FOLLOWER_LEVEL + 1, curves.stat_growth)
    write_stats("Hero", HERO_COLUMNS, HEROES, MAX_HERO_LEVEL + 1, curves.stat_growth)
    write_stats("AI_", HERO_COLUMNS, HEROES, MAX_HERO_LEVEL, computer_growth)


def write_follower_prices():
    def row(level):
        gems = 3 + level // 5
        has_break = level % BREAK_EVERY == 0 and level < MAX_FOLLOWER_LEVEL
        pause = [gems + 5, curves.break_seconds(level)] if has_break else [0, ""]
        return [*(curves.upgrade_price(unit, level) for unit in FOLLOWERS), gems, *pause]

    columns = {
        "ID": "level that the step leaves",
        **unit_columns("Coin", FOLLOWER_COLUMNS, FOLLOWERS),
        "GemUp": "diamonds instead of coins",
        "BreakUp": "diamonds that skip the break",
        "CDTime": "seconds of the break or empty",
    }
    write("SoldierLevel", columns, numbered(MAX_FOLLOWER_LEVEL + 1, row))


def star_up_fragments(star):
    return 5 * star


def hero_step(level):
    """Every twentieth step is a break, or a star-up in the upper half; the others cost coins."""
    if level == 1:
        return [0, 0, "", 0, ""]
    if (level - 1) % BREAK_EVERY:
        return [curves.upgrade_price(HEROES[0], level - 1), 0, "", 0, ""]
    if level < FIRST_STAR_LEVEL:
        return [0, 0, "", 5 + level // BREAK_EVERY, curves.break_seconds(level)]
    fragments = star_up_fragments((level - FIRST_STAR_LEVEL) // BREAK_EVERY + 1)
    return [0, fragments, fragments, 0, ""]


def write_hero_steps():
    columns = {
        "ID": "level that the step reaches",
        "CoinNum": "coins",
        "UpDebrisNum": "fragments or 0",
        "DebrisNum": "fragments of a star-up or empty",
        "GemNum": "diamonds that skip the break",
        "CDTime": "seconds of the break or empty",
    }
    write("HeroUpgrade", columns, numbered(MAX_HERO_LEVEL, hero_step))
    columns = {"ID": "level that the step reaches", **unit_columns("Debris", HERO_COLUMNS[:10], HEROES)}
    write("HeroLevel", columns, numbered(100, lambda level: [2 * (level - 1)] * 10))


def write_hero_stars():
    def star_row(row):
        star = row - 1
        return [star, FIRST_STAR_LEVEL + (star - 1) * BREAK_EVERY if star else 1, 20 * star_up_fragments(star)]

    columns = {"ID": "row", "Star": "star-ups taken", "UnLockLevel": "hero level", "Diamond": "worth in diamonds"}
    write("UpStar", columns, numbered(16, star_row))


def write_awakenings():
    rows = [
        [f"A_{hero['ID'][1:]}_{stage}", stage, level, fragments]
        for hero in HEROES
        for stage, (level, fragments) in enumerate(zip(AWAKENING_LEVELS, AWAKENING_FRAGMENTS[int(hero["Quality"])]), 1)
    ]
    columns = {"ID": "hero and stage", "Stage": "stage", "UnlockLevel": "hero level needed", "Debris": "fragments"}
    write("HeroStage", columns, rows)


def write_skill_prices():
    def row(skill):
        stone, counts = SKILL_STONES[int(skill["SkillID"]) % 10]
        coins = [250 * (int(skill["Quality"]) + 1) * steps**2 for steps in range(10)]
        if stone == SKILL_STONES[0][0]:
            coins[1] = GUIDED_SKILL_COINS
        return [skill["ID"], stone, 0, *counts, *coins]

    columns = {
        "ID": "skill",
        "ItemID": "stone",
        **{f"ItemNum{level}": f"stones to reach level {level}" for level in range(1, 11)},
        **{f"CoinsNum{level}": f"coins to reach level {level}" for level in range(1, 11)},
    }
    write("SkillLevel", columns, [row(skill) for skill in curves.read_table("HeroSkill") if skill["Index"] in "12"])


def write_equipment_prices():
    rows = [
        [piece["ID"], *(1 + level // LEVELS_PER_EXTRA_COPY[int(piece["Quality"])] for level in range(20))]
        for piece in curves.read_table("ConfigEquip")[:OBTAINABLE_EQUIPMENT]
    ]
    columns = {"ID": "equipment id", **{f"level{level}": f"copies to reach level {level}" for level in range(1, 21)}}
    write("EquipLevel", columns, rows)


def spawn_weights(level):
    """Only open kinds spawn in a match, where the five places stand for kinds 0, 1, 3, 2 and 2.

    The home panel names kind j for place j when at most three are used, so the cook alone takes both of his.
    """
    by_open_kinds = {2: [50, 50, 0, 0, 0], 3: [36, 36, 0, 14, 14], 4: [27, 27, 23, 23, 0], 5: [25, 25, 22, 16, 12]}
    return by_open_kinds[len(curves.open_kinds(level))]


def match_set_up(level):
    progress = (level - 1) / (MAX_PLAYER_LEVEL - 1)
    help_share = curves.beginner_help(level)
    boldness = lerp(2, 8, progress**0.6)
    return [
        curves.stars_by_place(level),
        [LINE_UPS_PER_LEVEL * (level - 1) + 1, LINE_UPS_PER_LEVEL * level],
        [0.15 * help_share, 0.1 * help_share],
        [round(lerp(*ends, progress)) for ends in [(80, 20), (20, 40), (0, 40)]],
        5,
        round(lerp(120, 130, progress)),
        [4, 7],
        spawn_weights(level),
        [max(1, round(boldness + team % 5 - 2)) for team in range(OPPONENT_COUNT)],
        curves.base_coin(level),
        [round(lerp(*ends, progress)) for ends in [(95, 40), (5, 20), (0, 15), (0, 10), (0, 7), (0, 4), (0, 4)]],
    ]


def write_match_set_ups():
    columns = {
        "ID": "player level",
        "SortScores": "stars by place",
        "AITeamID": "first and last AI_Team row",
        "Buff": "player's damage bonus and damage cut",
        "ViceGeneralProb": "weights of vice-general quality",
        "SoldierInterval": "seconds between waves of free units",
        "SoldierNum": "size of the first wave",
        "RandomSoldierNum": "size of later waves (upper end excluded)",
        "SoldierProportion": "weights of the free units' kinds",
        "AIProportion": "AI_A row of teams 2 to 12",
        "BaseCoin": "gold for second place",
        "TitleProportion": "weights of the opponents' titles",
    }
    write("ConfigLevel", columns, numbered(MAX_PLAYER_LEVEL, match_set_up))


def write_match_line_ups():
    career = curves.reference_career()
    dice = random.Random(2)

    def row(number):
        index, offset = divmod(number - 1, LINE_UPS_PER_LEVEL)
        level = index + 1
        pressure = curves.opponent_pressure(level) * lerp(0.95, 1.05, offset / (LINE_UPS_PER_LEVEL - 1))
        follower_level = max(1, round(career[level].follower_level * pressure))
        heroes = dice.choices(OPPONENT_HEROES[: 3 + level // 2], k=OPPONENT_COUNT)
        hero_levels = [max(1, round(career[level].hero_level * pressure * dice.uniform(0.8, 1.1))) for _ in heroes]
        return [heroes, hero_levels, [opponent_kind_level(kind, level, follower_level) for kind in FOLLOWERS]]

    columns = {
        "ID": "line-up",
        "HeroID": "hero numbers minus 4",
        "HeroLevel": "their levels",
        "SoldierLevel": "level of each follower kind",
    }
    write("AI_Team", columns, numbered(MAX_PLAYER_LEVEL * LINE_UPS_PER_LEVEL, row))


def opponent_kind_level(kind, player_level, follower_level):
    """A kind that has just opened starts at level 1 for the opponents too, and catches up over four levels."""
    return round(lerp(1, follower_level, (player_level - int(kind["UnLockLevel"])) / 4))


def duel_hero_level(duel_level, size, even):
    """From the first duel level, where the even opponent matches a new arena player, up to the strongest heroes.

    Below it lie only the easy opponents of that level, whose one hero stands for the two that the player brings.
    """
    if duel_level < FIRST_DUEL_LEVEL:
        share = lerp(0.6, 1, (duel_level - 1) / (FIRST_DUEL_LEVEL - 1))
        return curves.computer_hero_level(2 / size * even * share)
    first = curves.computer_hero_level(even)
    return lerp(first, MAX_HERO_LEVEL, ((duel_level - FIRST_DUEL_LEVEL) / (DUEL_LEVELS - FIRST_DUEL_LEVEL)) ** 1.6)


def write_duels():
    line_up_count = DUEL_LEVELS * LINE_UPS_PER_DUEL_LEVEL
    dice = random.Random(3)
    even = curves.even_duel_strength()

    def line_up(number):
        duel_level = (number - 1) // LINE_UPS_PER_DUEL_LEVEL + 1
        size = 1 + sum(duel_level >= first for first in [5, 11, 21, 36])
        level = duel_hero_level(1 + (number - 1) / LINE_UPS_PER_DUEL_LEVEL, size, even)
        heroes = dice.sample(OPPONENT_HEROES[: 3 + duel_level // 3], size)
        return [heroes, [max(1, round(level * (1 - 0.05 * place))) for place in range(size)]]

    def line_up_range(duel_level):
        return [[LINE_UPS_PER_DUEL_LEVEL * (duel_level - 1) + 1, LINE_UPS_PER_DUEL_LEVEL * duel_level]]

    columns = {"ID": "duel level", "Difficulty": "first and last BattleTeam row"}
    write("BattleLevel", columns, numbered(DUEL_LEVELS, line_up_range))
    columns = {"ID": "line-up", "HeroID": "hero numbers minus 4", "HeroLevel": "their levels"}
    write("BattleTeam", columns, numbered(line_up_count, line_up))


def defence_teams(stage):
    """A mob, a captain whose defeat wins his followers over, and from stage 3 an elite guard."""
    offset = round(lerp(-4, 10, (stage - 1) / (DEFENCE_STAGES - 1)))
    mob = [0, 0, 1 + stage, offset]
    captain = [1, stage // 8, stage, offset]
    elite = [1, min(2, 1 + stage // 10), stage * 2 // 3, offset + 2]
    return [mob, captain, elite] if stage >= 3 else [mob, captain]


def write_defence_teams():
    rows = [
        [f"A{stage}{number}", *team]
        for stage in range(1, DEFENCE_STAGES + 1)
        for number, team in enumerate(defence_teams(stage), 1)
    ]
    columns = {
        "ID": "stage and team",
        "HeroNum": "1 when led by a hero",
        "ViceNum": "vice generals",
        "SoldierNum": "followers",
        "DifficultyN": "added to the player's level",
    }
    write("DefenceTeam", columns, rows)


def write_names():
    names = nicknames(NAME_COUNT)
    write("ConfigName", {"ID": "row", "Name1": "nickname"}, numbered(NAME_COUNT, lambda row: [names[row - 1]]))


def main():
    write_unit_stats()
    write_follower_prices()
    write_hero_steps()
    write_hero_stars()
    write_awakenings()
    write_skill_prices()
    write_equipment_prices()
    write_match_set_ups()
    write_match_line_ups()
    write_duels()
    write_defence_teams()
    write_names()


if __name__ == "__main__":
    main()
