#!/usr/bin/env python3
"""Regenerates the large economy tables in assets/Data/GameData.

This file holds the reward tracks, economy_shop.py what is for sale and economy_draws.py the odds. Amounts follow
`BaseCoin` and the hand-written Item, Menu, StageGift, HeroConfig and ConfigEquip, so run this again after changing
one of those.
"""

from battle import numbered, write
from battle_curves import MAX_PLAYER_LEVEL, level_of_stars, read_table
from economy_draws import write_draw_tables
from economy_goods import *
from economy_shop import write_shop_tables

REWARD_COLUMNS = {"RewardID": "reward", "RewardType": "0 item 1 equipment 2 hero", "RewardNum": "count"}

TIERS = "青铜 白银 黄金 铂金 钻石 星辉 大师 王者 霸主 至尊".split()
MAX_STARS = 580
ANNOUNCED_FUNCTIONS = ["Hero", "Shop", "Activity", "Defence", "BattlePk"]

LIFE_PER_MATCH = 5
# War souls that each milestone costs, but for the last, which repeats.
WAR_SOUL_COSTS = [1] * 3 + [2] * 9 + [3] * 24

# Each day's targets for the counters of NewbieTask; counters never reset.
NEWBIE_DAYS = [
    dict(T12=5, T1=8, T2=8, T3=5, T6=5, T9=1, T7=1, T8=1, T15=1, T14=1),
    dict(T12=15, T1=15, T2=15, T4=10, T6=12, T9=2, T10=5, T13=2, T16=1, T17=3),
    dict(T12=25, T3=22, T4=22, T5=10, T6=20, T7=5, T8=4, T14=3, T15=4, T17=6),
    dict(T12=35, T1=32, T2=32, T5=25, T6=28, T9=4, T10=15, T13=8, T16=3, T17=10),
    dict(T12=45, T3=40, T4=40, T6=36, T7=12, T8=8, T13=12, T14=6, T15=8, T10=25),
    dict(T12=55, T1=50, T2=50, T5=45, T6=44, T9=6, T14=8, T15=12, T16=5, T17=18),
    dict(T12=70, T3=60, T4=60, T5=60, T6=55, T7=20, T8=14, T10=40, T13=20, T17=24),
]
NEWBIE_TASK_POINTS = 10


def ladder_reward(level):
    """A tier opens with fragments and closes with a violet chest; its fourth and seventh levels give diamonds alone."""
    tier, step = divmod(level - 1, 10)
    if level <= 2:
        return [purse(1), double_coin_cards()][level - 1]
    return [
        fragments(in_turn(EPIC_HEROES, tier) if tier < 3 else in_turn(LEGENDARY_HEROES, tier), 2 + tier // 2),
        purse(level, 2),
        gold_chests(1 + tier // 2),
        NOTHING,
        gear(in_turn(EPIC_GEAR, tier) if tier < 4 else in_turn(DRAGON_SUIT, tier)),
        small_stones(4 + 2 * tier),
        NOTHING,
        superior_bags(1 + tier // 2),
        double_coin_cards(2),
        violet_chests(1 + tier // 3),
    ][step]


def write_ladder():
    functions = {int(row["UnLockLevel"]): row for row in read_table("Menu") if row["ID"] in ANNOUNCED_FUNCTIONS}

    def row(level):
        tier, step = divmod(level - 1, 10)
        first_star = next(stars for stars in range(1, MAX_STARS + 1) if level_of_stars(stars) == level)
        gems = (20 + 5 * tier) * (3 if step == 0 and tier > 0 else 1)
        function = functions.get(level)
        # A reward would take the place of the function's picture.
        extra = [*NOTHING, function["Name"], function["Icon"]] if function else [*ladder_reward(level), "", ""]
        return [level, step + 1, first_star, TIERS[tier], tier + 1, gems, *extra]

    columns = {
        "id": "row", "level": "player level", "RealLevel": "level within the tier", "Score": "stars at which it begins",
        "Rank": "tier", "LevelIcon": "number of the tier's emblem", "GemNum": "diamonds",
        "ItemID": "second reward (0: none)", "Type": "0 item 1 equipment 2 hero", "Num": "count",
        "FunName": "function that opens here", "FunIcon": "its sprite path",
    }
    write("ConfigLevelG", columns, numbered(MAX_PLAYER_LEVEL, row))


def write_war_souls():
    """A match earns one soul, and every third milestone returns the life spent on the three: play never runs dry."""
    prizes = [
        purse, basic_bags(), gold_chests(), diamonds(20), small_stones(3), superior_bags(), purse, violet_chests(),
        double_coin_cards(), diamonds(30), basic_bags(), gold_chests(),
    ]
    rows = []
    for index, cost in enumerate(WAR_SOUL_COSTS):
        group, step = divmod(index, 3)
        if step == 2:
            reward = life(LIFE_PER_MATCH * sum(WAR_SOUL_COSTS[index - 2:index + 1]))
        else:
            prize = in_turn(prizes, 2 * group + step)
            reward = prize(1 + sum(WAR_SOUL_COSTS[:index]) // 2) if callable(prize) else prize
        rows.append([cost, reward.key, reward.count])
    rows.append([1, life().key, 2 * LIFE_PER_MATCH])
    columns = {"ID": "milestone (the last repeats)", "District": "war souls it costs", "RewardId": "item",
               "RewardNum": "count (chests and bags open once)"}
    write("ZhanHun", columns, numbered(len(rows), lambda n: rows[n - 1]))


def write_pass(name, levels, rewards):
    columns = {
        "ID": "row", "Level": "pass level", "RewardType": "free reward: 0 item 1 equipment 2 hero", "RewardId": "its key",
        "RewardNum": "its count", "RewardUpType": "paid reward's kind", "RewardUpId": "its key", "RewardUpNum": "its count",
    }
    write(name, columns, numbered(levels, lambda level: [level, *(cell for r in rewards(level) for cell in r.kind_first)]))


def season_pass_rewards(level):
    """Free and paid. The season pass is about heroes; a level takes about four matches."""
    decade, step = divmod(level - 1, 10)
    last = fragments(GOD_GUAN_YU, 5) if level == 80 else fragments(GUAN_YU, 3)
    return [
        (purse(level + 4, 0.5), fragments(GUAN_YU)),
        (small_stones(2), diamonds(50)),
        (life(15), purse(level + 4, 2)),
        (diamonds(20), middle_stones(2)),
        (basic_bags(), superior_bags(2)),
        (purse(level + 4, 0.5), diamonds(50)),
        (lanterns(2), double_coin_cards(3)),
        (gold_chests(), violet_chests()),
        (diamonds(20), large_stones()),
        (fragments(LV_BU, 2) if decade % 2 == 0 else superior_bags(2), last),
    ][step]


def arena_pass_rewards(level):
    """Free and paid. The arena pass is about equipment."""
    decade, step = divmod(level - 1, 10)
    return [
        (gold_chests(), violet_chests()),
        (purse(level + 6, 0.5), diamonds(50)),
        (diamonds(15), gold_chests(3)),
        (small_stones(2), purse(level + 6, 2)),
        (gear(in_turn(RARE_GEAR, decade), 2), gear(in_turn(EPIC_GEAR, decade), 2)),
        (purse(level + 6, 0.5), diamonds(50)),
        (lanterns(2), middle_stones(2)),
        (diamonds(15), violet_chests()),
        (double_coin_cards(), star_lanterns()),
        (violet_chests(), gear(in_turn(TIGER_SUIT, decade))),
    ][step]


def write_sign_in():
    """The button's captions promise Lu Bu on day 2 and Zhuge Liang on day 7. Diamonds alone can be doubled by an ad."""
    def week(n):
        return [
            [diamonds(50 + 10 * n)],
            [fragments(in_turn(EPIC_HEROES, n), 2)],
            [purse(10 + 10 * n, 3)],
            [gear(EPIC_GEAR[n])] if n < 3 else [violet_chests()],
            [diamonds(80 + 10 * n)],
            [middle_stones(2 + n)],
            [fragments(in_turn(LEGENDARY_HEROES, n + 1), 2), superior_bags(2), lanterns(5)],
        ]

    days = [rewards for n in range(4) for rewards in week(n)]
    columns = {"ID": "row", "Day": "sign-in day (the fourth week repeats)", **REWARD_COLUMNS}
    write("ConfigSignin", columns, numbered(len(days), lambda day: [day, *as_lists(days[day - 1])]))


def write_newbie_tasks():
    def reward(counter, day):
        return {
            "T12": diamonds(20 + 10 * day), "T6": small_stones(2 + day), "T7": gear(in_turn(RARE_GEAR, day), 2),
            "T8": middle_stones(1 + day // 3), "T9": fragments(in_turn(RARE_HEROES, day - 1), 4 + day), "T10": life(20),
            "T13": double_coin_cards(2), "T14": gold_chests(1 + day // 3), "T15": superior_bags(),
            "T16": violet_chests(), "T17": diamonds(30),
        }.get(counter) or purse(5 * day, 0.5)

    rows = [
        [day, counter, target, NEWBIE_TASK_POINTS, *reward(counter, day)]
        for day, targets in enumerate(NEWBIE_DAYS, 1) for counter, target in targets.items()
    ]
    columns = {"ID": "task", "Day": "login day that opens it", "TaskId": "counter in NewbieTask", "TargetNum": "target",
               "Score": "points", **REWARD_COLUMNS}
    write("NewbieGrowth", columns, numbered(len(rows), lambda n: rows[n - 1]))


def main():
    write_ladder()
    write_war_souls()
    write_pass("ZhuHouLing", 80, season_pass_rewards)
    write_pass("ArenaReward", 60, arena_pass_rewards)
    write_sign_in()
    write_newbie_tasks()
    write_shop_tables()
    write_draw_tables()


if __name__ == "__main__":
    main()
