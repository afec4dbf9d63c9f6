"""The tables of things for sale: products, the limited sale, the funds and the recharge tasks."""

from battle import write
from battle_curves import read_table
from economy_goods import *

YUAN, DIAMOND_PRICED = 1, 2
LEVEL_RAISE = 3

# (yuan, diamonds, name): larger packs add up to a fifth.
GEM_PACKS = [(6, 60, "一把"), (30, 320, "一袋"), (68, 750, "一罐"), (128, 1450, "一箱"), (328, 3800, "一车"), (648, 7800, "一座")]
GOLD_PACKS = [
    (YUAN, 6, 8000, "一把"), (YUAN, 30, 45000, "一罐"), (YUAN, 98, 160000, "一车"),
    (DIAMOND_PRICED, 60, 6000, "一叠"), (DIAMOND_PRICED, 300, 33000, "一袋"), (DIAMOND_PRICED, 1000, 120000, "一箱"),
]
STAGE_GIFT_PRICES = [6] * 3 + [12] * 3 + [18] * 3 + [30] * 4 + [68] * 4 + [98] * 4
GOD_LEVEL_PRICES = [0, 30, 68, 128, 198, 328]
GOD_LEVEL_STEP = 50
# (product mark, name, hero whose level is raised, hero whose fragments are sold, hero whose weapon is sold).
# Only god Guan Yu is on the roster, so the other three gods' packs serve their mortal selves.
GODS = [
    ("LB", "吕布", 16, LV_BU, LV_BU), ("GY", "神·关羽", 15, GOD_GUAN_YU, GUAN_YU),
    ("ZY", "赵云", 17, ZHAO_YUN, ZHAO_YUN), ("ZG", "诸葛亮", 18, ZHU_GE_LIANG, ZHU_GE_LIANG),
]
FUND_LEVELS = [2, 5, 8, 11, 14, 17, 21, 25, 30, 35, 41, 46, 51, 56, 61, 68, 75, 82, 91, 100]


def bonus(price, rewards):
    """How much more the rewards are worth than their price in plain diamonds, rounded down to 10 %."""
    if price == 0:
        return "好礼"
    percent = sum(reward.worth for reward in rewards) * 100 / (price * DIAMONDS_PER_YUAN) - 100
    if percent < 10:
        raise ValueError(f"{rewards} are no bargain at {price} yuan")
    return f"{int(percent // 10) * 10}%"


def product(key, price, name, family, note, gems=0, gold=0, extras=NOTHING, currency=YUAN):
    return [key, currency, price, gems, gold, *extras, name, family, note]


def gift(key, price, name, family, *rewards):
    """Gift windows show the reward list alone, so a gift's coins and diamonds go in it too."""
    return product(key, price, name, family, bonus(price, rewards), extras=as_lists(rewards))


def gifts(stem, family, offers):
    return [gift(f"{stem}{n}", price, name, family, *rewards) for n, (price, name, *rewards) in enumerate(offers, 1)]


def gem_packs():
    return [
        product(f"BuyGem{n}", price, f"{size}钻石", "钻石", "首充双倍", gems=gems, extras=diamonds(gems))
        for n, (price, gems, size) in enumerate(GEM_PACKS, 1)
    ]


def gold_packs():
    return [
        product(f"BuyGold{n}", price, f"{size}金币", "金币", "首充双倍" if currency == YUAN else "钻石兑换", gold=gold,
                extras=coins(gold) if currency == YUAN else NOTHING, currency=currency)
        for n, (currency, price, gold, size) in enumerate(GOLD_PACKS, 1)
    ]


def growth_gifts():
    return gifts("BuyGrow", "成长礼包", [
        (18, "成长礼包", diamonds(180), superior_bags(3), gold_chests(3), coins(12000)),
        (18, "进阶礼包", diamonds(180), superior_bags(3), middle_stones(4), coins(15000)),
        (30, "精英礼包", diamonds(300), superior_bags(5), violet_chests(2), coins(25000)),
        (68, "豪杰礼包", diamonds(680), superior_bags(10), violet_chests(4), coins(50000)),
        (128, "名将礼包", diamonds(1280), fragments(CAO_CAO, 10), weapon_of(CAO_CAO), violet_chests(10)),
        (198, "霸业礼包", diamonds(1980), fragments(GUAN_YU, 20), weapon_of(GUAN_YU, 2), large_stones(8)),
    ])


def first_gifts():
    """One payment for the first row gives all three, a day apart."""
    return gifts("BuyFirst", "首充礼包", [
        (6, "首充礼包", fragments(ZHAO_YUN, 1), diamonds(60), coins(5000)),
        (6, "首充次日礼", weapon_of(ZHAO_YUN), diamonds(60), small_stones(10)),
        (6, "首充三日礼", fragments(ZHAO_YUN, 3), diamonds(60), violet_chests(1)),
    ])


def starter_gifts():
    return gifts("BuyXinshou", "新手礼包", [
        (6, "新手礼包", diamonds(60), gear(RARE_GEAR[0]), superior_bags(2), coins(5000)),
        (6, "启程礼包", diamonds(60), gear(EPIC_GEAR[1]), superior_bags(1), coins(8000)),
        (12, "追赶礼包", diamonds(120), gear(EPIC_GEAR[0]), superior_bags(3), coins(15000)),
    ])


def stage_gifts():
    """Twice the price in diamonds, and the gold of ten matches at the level that offers it."""
    rows = []
    for n, (row, price) in enumerate(zip(read_table("StageGift"), STAGE_GIFT_PRICES, strict=True), 1):
        gems, gold = diamonds(2 * price * DIAMONDS_PER_YUAN), purse(int(row["Level"]), 10)
        rows.append(product(f"BuyStage{n}", price, f"粮草补充·{row['Level']}级", "段位礼包", bonus(price, [gems, gold]),
                            gems=gems.count, gold=gold.count))
    return rows


def funds():
    gem, coin, hero = (rewards for _, rewards in fund_ladders())
    offers = [
        ("BuyGrowGem", 68, "钻石基金", gem), ("BuyGrowCoin", 68, "金币基金", coin), ("BuyGrowHero", 98, "武将基金", hero),
        ("BuyGrowGift1", 168, "基金特惠合集", gem + coin + hero), ("BuyGrowGift2", 198, "基金优惠合集", gem + coin + hero),
        ("BuyGrowGift3", 228, "基金合集", gem + coin + hero),
    ]
    return [
        product(key, price, name, "成长基金", bonus(price, [reward for _, rewards in steps for reward in rewards]))
        for key, price, name, steps in offers
    ]


def daily_gifts():
    return [
        gift("BuyDayGift", 0, "每日免费礼", "每日特惠", diamonds(10), coins(1000), life(10)),
        gift("BuyDayGift3", 3, "3元特惠", "每日特惠", diamonds(30), gold_chests(1), small_stones(2)),
        gift("BuyDayGift6", 6, "6元特惠", "每日特惠", diamonds(60), superior_bags(1), middle_stones(1)),
        gift("BuyDayGift12", 12, "12元特惠", "每日特惠", diamonds(120), violet_chests(1), superior_bags(2)),
        *gifts("BuyDayGiftzy", "每日礼包", [
            (6, "每日小礼包", diamonds(60), superior_bags(1), coins(4000)),
            (18, "每日中礼包", diamonds(180), superior_bags(3), gold_chests(2), coins(8000)),
            (30, "每日大礼包", diamonds(300), superior_bags(5), violet_chests(2), coins(10000)),
            (68, "每日豪华礼包", diamonds(680), superior_bags(10), violet_chests(5), large_stones(2)),
        ]),
        gift("Buy7DayGift", 30, "七日庆典礼包", "7日礼包", diamonds(300), fragments(ZHU_GE_LIANG, 3), weapon_of(ZHU_GE_LIANG)),
    ]


def timed_gifts():
    return [
        *gifts("BuyHeroGift", "武将礼包", [
            (6, "吕布来投", fragments(LV_BU, 4), coins(5000)),
            (18, "周瑜来投", fragments(ZHOU_YU, 4), weapon_of(ZHOU_YU), small_stones(10)),
            (30, "关羽来投", fragments(GUAN_YU, 6), middle_stones(5), coins(20000)),
        ]),
        *gifts("BuyOptionalGift", "专属礼包", [
            (30, f"{name}专属礼包", fragments(hero, 5), weapon_of(hero))
            for hero, name in [(ZHAO_YUN, "赵云"), (ZHU_GE_LIANG, "诸葛亮"), (CAO_CAO, "曹操")]
        ]),
    ]


def god_offers(mark, name, raised, hero, armed):
    def worth_of(gems):
        return fragments(hero, gems // fragments(hero).worth)

    packs = [
        (30, "相逢", worth_of(600), weapon_of(armed)), (68, "结义", worth_of(1000), middle_stones(10)),
        (128, "同袍", worth_of(2000), weapon_of(armed, 2)), (328, "并肩", worth_of(5600), large_stones(12)),
        (648, "无双", worth_of(12000), weapon_of(armed, 8)),
    ]
    rows = [
        gift(f"BuyGod{mark}{n}", price, "神将礼包", f"{name}{title}礼包", *rewards)
        for n, (price, title, *rewards) in enumerate(packs, 1)
    ]
    for n, price in enumerate(GOD_LEVEL_PRICES, 1):
        level = GOD_LEVEL_STEP * n
        rows.append(product(f"BuyGod{mark}Level{n}", price, "神将直升", f"直升{level}级", "立即生效",
                            extras=[f"A{raised}", LEVEL_RAISE, level]))
    return rows


def merge_gifts():
    """The buyer picks the legendary hero whose fragments come with the diamonds."""
    packs = [(0, 20, 0), (6, 60, 1), (18, 180, 3), (30, 300, 6), (68, 680, 14), (128, 1280, 28)]
    names = [row["Title"] for row in read_table("ActivityMerge") if row["ID"].startswith("G")]
    return [
        product(f"BuyMergeGift{n}", price, name, "合服礼包", bonus(price, [diamonds(gems), fragments(ZHAO_YUN, count)]),
                gems=gems, extras=["0", HERO, count])
        for n, (name, (price, gems, count)) in enumerate(zip(names, packs, strict=True), 1)
    ]


def write_products():
    columns = {
        "ID": "product", "Currency": "1 yuan 2 diamonds", "Price": "price", "GemNum": "diamonds", "CoinNum": "coins",
        "ExtraID": "rewards (diamond and gold packs: the first purchase's bonus)",
        "ExtraType": "0 item 1 equipment 2 hero; 3 raises a hero to a level", "ExtraNum": "counts or that level",
        "Name": "title", "Type": "family (god offers: the row's title)", "Information": "worth above the price",
    }
    write("ShopItem", columns, [
        product("None", 0, "无", "无", "无"),
        *gem_packs(),
        *growth_gifts(),
        product("BuyForage1", 12, "钻石周卡", "粮草礼包", "每天60钻石", gems=120),
        product("BuyForage2", 68, "钻石终身卡", "粮草礼包", "每天120钻石", gems=680),
        *gold_packs(),
        *first_gifts(),
        *starter_gifts(),
        product("BuyZhuHouLing", 30, "诸侯令", "战令", "80级进阶奖励"),
        product("BuyBaiWuZhanLing", 30, "百武战令", "战令", "60级进阶奖励"),
        *stage_gifts(),
        product("BuyAdVIP", 30, "免广告特权", "特权", "永久有效"),
        gift("BuyEquip", 12, "精钢装备礼包", "装备礼包", *map(gear, EPIC_GEAR)),
        *funds(),
        *daily_gifts(),
        *timed_gifts(),
        *(row for god in GODS for row in god_offers(*god)),
        *merge_gifts(),
    ])


def fund_ladders():
    """Each fund's row letter and its (player level, rewards) steps."""
    hero_steps = zip([7, 21, 41, 61], LEGENDARY_HEROES, [4, 6, 8, 12])
    return [
        ("A", [(level, [diamonds(100 + 10 * step)]) for step, level in enumerate(FUND_LEVELS)]),
        ("B", [(level, [purse(level, 3)]) for level in FUND_LEVELS]),
        ("C", [(level, [fragments(hero, count), weapon_of(hero)]) for level, hero, count in hero_steps]),
    ]


def write_funds():
    columns = {
        "ID": "step", "GiftType": "0 diamond 1 coin 2 hero fund", "Level": "player level that opens it",
        "RewardID": "rewards", "RewardType": "0 item 1 equipment 2 hero", "RewardNum": "counts",
    }
    write("ShopGrowGift", columns, [
        [f"{letter}{n}", fund, level, *as_lists(rewards)]
        for fund, (letter, steps) in enumerate(fund_ladders())
        for n, (level, rewards) in enumerate(steps, 1)
    ])


def write_limited_sale():
    """Offers are (reward, limit); those for diamonds cost 70 % of their worth."""
    free = [(coins(2000), 3), (diamonds(15), 2), (small_stones(2), 3), (gold_chests(), 1), (life(15), 2), (lanterns(2), 2)]
    sold = [
        (superior_bags(), 3), (violet_chests(), 2), (gold_chests(2), 3), (basic_bags(), 3), (middle_stones(2), 3),
        (large_stones(), 2), (double_coin_cards(2), 3), (coins(10000), 2),
        *((fragments(hero, 3), 3) for hero in RARE_HEROES), *((fragments(hero, 2), 2) for hero in EPIC_HEROES),
        (gear(EPIC_GEAR[0]), 2), (gear(EPIC_GEAR[2]), 2),
    ]
    offers = [[1, limit, 0, *reward] for reward, limit in free]
    offers += [[2, limit, round(reward.worth * 0.7), *reward] for reward, limit in sold]
    columns = {
        "ID": "offer", "BuyType": "1 for an ad 2 for diamonds", "LimitCount": "times it can be taken", "Price": "diamonds",
        "RewardID": "reward", "RewardType": "0 item 1 equipment 2 hero", "RewardNum": "count",
    }
    write("ShopLimitSale", columns, [[f"A{n}", *offer] for n, offer in enumerate(offers, 1)])


def recharge_rewards(amount, step, share):
    """Gold, diamonds, an item and from 30 yuan fragments: each worth `share` of the amount paid."""
    worth = amount * DIAMONDS_PER_YUAN * share
    goods = in_turn([small_stones, gold_chests, superior_bags, violet_chests, large_stones], step)
    hero = in_turn(LEGENDARY_HEROES if amount >= 128 else EPIC_HEROES, step)

    def count_of(reward):
        return max(1, round(worth / reward.worth))

    heroes = fragments(hero, count_of(fragments(hero))) if amount >= 30 else NOTHING
    return coins(round(worth) * COINS_PER_DIAMOND), diamonds(round(worth)), goods(count_of(goods())), heroes


def ad_rewards(views, step):
    goods = in_turn([lanterns(), small_stones(2), life(10), gold_chests()], step) if views < 40 else star_lanterns()
    heroes = fragments(in_turn(RARE_HEROES, step // 4)) if step % 4 == 3 else NOTHING
    return coins(400 + 100 * step), diamonds(5 if step % 2 else 0), goods, heroes


def write_recharge_tasks():
    tabs = [
        ("A", "单笔充值{}元", [6, 30, 68, 128, 328], lambda amount, step: recharge_rewards(amount, step, 0.1)),
        ("B", "今日累计充值{}元", [12, 30, 68, 128, 328, 648], lambda amount, step: recharge_rewards(amount, step, 0.1)),
        ("C", "累计充值{}元", [6, 30, 60, 100, 150, 200, 300, 450, 600, 800, 1000, 1200, 1600, 2000],
         lambda amount, step: recharge_rewards(amount, step, 0.05)),
        ("D", "今日观看广告{}次", [1, 2, 3, 5, 7, 9, 11, 13, 15, 18, 21, 24, 27, 30, 35, 40], ad_rewards),
    ]
    rows = []
    for kind, (letter, title, amounts, rewards) in enumerate(tabs):
        for step, amount in enumerate(amounts):
            gold, gems, goods, heroes = rewards(amount, step)
            rows.append([f"{letter}{step + 1}", amount, title.format(amount), kind, gold.count, gems.count,
                         goods.key, goods.count, heroes.key, heroes.count])
    columns = {
        "ID": "task", "RechargeAmount": "yuan or ad views", "RechargeTitle": "text",
        "ActivityType": "0 one payment 1 today's total 2 lifetime total 3 today's ads", "CoinsNum": "coins (0: none)",
        "GemNum": "diamonds", "ItemId": "item", "ItemNum": "its count", "HeroId": "hero", "HeroNum": "fragments",
    }
    write("RechargeActivity", columns, rows)


def write_shop_tables():
    write_products()
    write_funds()
    write_limited_sale()
    write_recharge_tasks()
