"""The goods that the economy tables hand out, and what they are worth."""

from typing import NamedTuple

from battle_curves import base_coin, read_table

ITEM, EQUIPMENT, HERO = range(3)

DIAMONDS_PER_YUAN = 10
COINS_PER_DIAMOND = 100
# In diamonds, by quality.
EQUIPMENT_WORTH = [10, 40, 100, 400]
# In diamonds, for the items that no shop sells singly.
UNSOLD_ITEM_WORTH = {"A1001": 1 / COINS_PER_DIAMOND, "A1002": 1, "A1005": 12, "A1009": 0.5, "A1013": 20, "A1014": 150}

TABLES = {
    kind: {row["ID"]: row for row in read_table(name)}
    for kind, name in [(ITEM, "Item"), (EQUIPMENT, "ConfigEquip"), (HERO, "HeroConfig")]
}

DIAN_WEI, LV_BU, DIAO_CHAN, ZHAO_YUN, ZHU_GE_LIANG, CAO_CAO, SI_MA_YI, XIAO_QIAO, GUAN_YU, ZHOU_YU = range(5, 15)
GOD_GUAN_YU = 15
RARE_HEROES = [DIAN_WEI, DIAO_CHAN, XIAO_QIAO]
EPIC_HEROES = [LV_BU, SI_MA_YI, ZHOU_YU]
LEGENDARY_HEROES = [ZHAO_YUN, ZHU_GE_LIANG, CAO_CAO, GUAN_YU]

# Equipment ids, by slot: weapon, helmet, armour, bracer.
RARE_GEAR = [2, 13, 19, 25]
EPIC_GEAR = [3, 14, 20, 26]
DRAGON_SUIT = [15, 21, 27]
TIGER_SUIT = [16, 22, 28]
PHOENIX_SUIT = [17, 23, 29]


class Reward(NamedTuple):
    """In the order of most tables' three reward cells."""

    key: str
    kind: int
    count: int

    @property
    def row(self):
        return TABLES[self.kind][self.key]

    @property
    def quality(self):
        return int(self.row["Quality"])

    @property
    def description(self):
        name = self.row["Item" if self.kind == EQUIPMENT else "Name"]
        return f"{name}{'碎片' if self.kind == HERO else ''}x{self.count}"

    @property
    def kind_first(self):
        return [self.kind, self.key, self.count]

    @property
    def worth(self):
        """In diamonds."""
        if self.kind == EQUIPMENT:
            return self.count * EQUIPMENT_WORTH[self.quality]
        unsold = UNSOLD_ITEM_WORTH.get(self.key) if self.kind == ITEM else None
        return self.count * (unsold or int(self.row["Price"]))


NOTHING = Reward("0", 0, 0)


def item(key):
    return lambda count=1: Reward(key, ITEM, count)


coins = item("A1001")
diamonds = item("A1002")
violet_chests = item("A1003")
basic_bags = item("A1004")
lanterns = item("A1005")
gold_chests = item("A1006")
superior_bags = item("A1007")
life = item("A1009")
small_stones = item("A1010")
middle_stones = item("A1011")
large_stones = item("A1012")
double_coin_cards = item("A1013")
star_lanterns = item("A1014")


def gear(equipment_id, count=1):
    return Reward(f"A{equipment_id}", EQUIPMENT, count)


def fragments(hero, count=1):
    return Reward(f"A{hero}", HERO, count)


def weapon_of(hero, count=1):
    key = next(key for key, row in TABLES[EQUIPMENT].items() if row["ExclusiveID"] == str(hero))
    return Reward(key, EQUIPMENT, count)


def purse(player_level, matches=1):
    """The gold of so many matches at that level, to two significant digits."""
    return coins(int(float(f"{base_coin(player_level) * matches:.2g}")))


def in_turn(choices, turn):
    return choices[turn % len(choices)]


def as_lists(rewards):
    """The three parallel list cells: keys, kinds and counts."""
    return [list(column) for column in zip(*rewards)]
