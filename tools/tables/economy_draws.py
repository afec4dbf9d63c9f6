"""The odds of card bags and equipment chests, their scripted draws, and the lucky wheel."""

from battle import OBTAINABLE_EQUIPMENT, write
from economy_goods import *

WEIGHT_COLUMNS = {
    "Weight1": "weight at player levels 1-10", "Weight2": "at 11-15", "Weight3": "at 16-25", "Weight4": "from 26",
    "WeightPay": "for the first draw after a purchase",
}
# Each quality's total in each weight column. Heroes keep the shop's posted 70:30 (rare to epic) and 60:40 (epic to
# legendary). The gold chest draws from equipment qualities 0 and 2, the violet chest from 2 and 3.
HERO_TOTALS = {1: [70000] * 4 + [0], 2: [30000] * 5, 3: [20000] * 5}
EQUIPMENT_TOTALS = {0: [80000] * 4 + [40000], 1: [40000] * 5, 2: [20000] * 5, 3: [3500, 4000, 4500, 5000, 20000]}
HERO_BUNDLES = {1: [1, 2, 3, 4, 5, 8], 2: [1, 2, 3, 4, 6], 3: [1, 2, 3, 5]}
EQUIPMENT_BUNDLES = {0: [2, 3, 5], 1: [1, 2, 3], 2: [1, 2, 3], 3: [1, 2, 3]}
# By column: each bundle size is this much as likely as the one before, so bundles grow with the player's level.
BUNDLE_FALLOFF = {1: [0.6, 0.7, 0.8, 0.9, 0.9], 2: [0.3, 0.35, 0.45, 0.55, 0.6], 3: [0.1, 0.12, 0.16, 0.2, 0.3]}
BUNDLE_FALLOFF[0] = BUNDLE_FALLOFF[1]
# A ten-draw's guaranteed card is an even pick among the legendary rows with any weight, so the larger legendary
# bundles have none in the early columns.
LEGENDARY_BUNDLES_OPEN = [1, 2, 2, 3, 4]
GOD_SHARE = [0, 0, 0, 0.1, 0.2]

# The first draws bring a new hero each, and enough of Dian Wei, the starting hero, for his first awakening.
SCRIPTED_DRAWS = {
    "CardA_1": fragments(DIAO_CHAN), "CardA_2": fragments(DIAN_WEI, 5), "CardA_3": fragments(XIAO_QIAO, 2),
    "CardA_4": None, "CardA_5": fragments(SI_MA_YI), "CardA_6": fragments(DIAO_CHAN, 5), "CardA_7": None,
    "CardA_8": fragments(ZHOU_YU, 2),
    "CardB_1": fragments(LV_BU), "CardB_2": fragments(DIAN_WEI, 5), "CardB_8": fragments(CAO_CAO),
    "BoxA_1": gear(EPIC_GEAR[0]), "BoxA_5": gear(EPIC_GEAR[2]), "BoxA_9": gear(EPIC_GEAR[1]),
    "BoxB_1": gear(EPIC_GEAR[3]), "BoxB_5": weapon_of(DIAN_WEI), "BoxB_9": gear(DRAGON_SUIT[1]),
}


def bundles(reward, sizes):
    """Each bundle of a reward, with its share of the reward's odds in each column."""
    for step, size in enumerate(sizes):
        yield reward._replace(count=size), [
            0 if reward.quality == 3 and step >= open_sizes else falloff**step
            for falloff, open_sizes in zip(BUNDLE_FALLOFF[reward.quality], LEGENDARY_BUNDLES_OPEN)
        ]


def write_odds(name, id_column, entries, totals):
    """Scales the shares to each quality's totals, and returns the row key of each bundle."""
    rows = []
    for n, (reward, shares) in enumerate(entries, 1):
        pool = [other_shares for other, other_shares in entries if other.quality == reward.quality]
        weights = [round(total * share / sum(column))
                   for total, share, column in zip(totals[reward.quality], shares, zip(*pool))]
        rows.append([f"A{n}", reward.key, reward.description, reward.count, *weights])
    write(name, {"ID": "row", id_column: "what is drawn", "Desc": "in words", "Count": "how many", **WEIGHT_COLUMNS}, rows)
    return {reward: row[0] for (reward, _), row in zip(entries, rows)}


def write_draw_odds():
    heroes = [fragments(hero) for hero in RARE_HEROES + EPIC_HEROES + LEGENDARY_HEROES]
    cards = [entry for hero in heroes for entry in bundles(hero, HERO_BUNDLES[hero.quality])]
    cards.append((fragments(GOD_GUAN_YU), GOD_SHARE))
    pieces = [gear(n) for n in range(1, OBTAINABLE_EQUIPMENT + 1)]
    loot = [entry for piece in pieces for entry in bundles(piece, EQUIPMENT_BUNDLES[piece.quality])]
    card_rows = write_odds("HeroProbability", "HeroID", cards, HERO_TOTALS)
    loot_rows = write_odds("EquipProbability", "EquipID", loot, EQUIPMENT_TOTALS)

    columns = {
        "ID": "kind of draw and its lifetime count", "EquipProbabilityID": "row of EquipProbability (0: by the odds)",
        "HeroProbabilityID": "row of HeroProbability (0: by the odds)",
    }
    write("ChestProbability", columns, [
        [draw, loot_rows[reward], 0] if draw.startswith("Box") else [draw, 0, card_rows[reward] if reward else 0]
        for draw, reward in SCRIPTED_DRAWS.items()
    ])


def write_lucky_wheel():
    """Three weeks of twelve slots, worth about the 60 diamonds of a spin, and five boxes."""
    rows = []
    for week, (slot_letter, box_letter) in enumerate(["AB", "CD", "EF"]):
        star, suit = LEGENDARY_HEROES[week], [DRAGON_SUIT, TIGER_SUIT, PHOENIX_SUIT][week]
        slots = [
            fragments(star), coins(3000), small_stones(4), gear(RARE_GEAR[week]), diamonds(30), lanterns(3),
            fragments(EPIC_HEROES[week], 2), coins(6000), gold_chests(), gear(EPIC_GEAR[week + 1]),
            double_coin_cards(2), middle_stones(),
        ]
        boxes = [superior_bags(2), violet_chests(2), gear(suit[week]), fragments(star, 8), weapon_of(star, 3)]
        for letter, rewards in [(slot_letter, slots), (box_letter, boxes)]:
            rows += [[f"{letter}{n}", *reward.kind_first, reward.description] for n, reward in enumerate(rewards, 1)]
    columns = {
        "ID": "slots A C E and boxes B D F of weeks 1 to 3", "RewardType": "0 item 1 equipment 2 hero",
        "RewardId": "reward", "Num": "count", "Des": "in words",
    }
    write("ActivityLuckyDraw", columns, rows)


def write_draw_tables():
    write_draw_odds()
    write_lucky_wheel()
