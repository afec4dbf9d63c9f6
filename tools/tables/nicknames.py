"""Composes the nicknames of the computer opponents from a few word lists."""

import itertools
import random

MAX_LENGTH = 7

MOODS = """快乐 暴躁 迷路 熬夜 佛系 倔强 低调 路过 无敌 发呆 元气 傲娇 淡定 贪吃 害羞 机智 慢热 追风 摸鱼 躺平
失眠 早起 认真 潇洒 神秘 微醺 奔跑 冬眠 隐身 逆风 幸运 勇敢 温柔 高冷 热血 迷糊""".split()
CREATURES = """橘猫 柴犬 熊猫 企鹅 海豹 仓鼠 刺猬 河豚 锦鲤 咸鱼 鸽子 羊驼 水獭 松鼠 柯基 狐狸 小鹿 考拉 蜗牛 大鹅
兔子 鲸鱼 老虎 浣熊 青蛙 螃蟹 麻雀 树懒""".split()
FOODS = """汤圆 饺子 包子 油条 火锅 烤鸭 年糕 麻花 豆花 凉皮 奶茶 西瓜 芒果 柚子 土豆 番茄 布丁 月饼 粽子 烧卖
米线 锅巴 桃酥 荔枝 山楂 馄饨 烤串 泡面""".split()
PLACES = """常山 江东 西凉 洛阳 长安 荆州 许昌 赤壁 南阳 汉中 巴蜀 塞北 岭南 桃园 隔壁 村口 楼下 巷尾 山顶 湖畔
夜市 胡同 码头 城南""".split()
ROLES = """车神 司机 军师 剑客 书生 掌柜 镖师 游侠 船长 大厨 队长 学霸 票友 铁匠 货郎 县令 先锋 都督 少侠 棋王
门卫 画师 琴师 茶客""".split()
SURNAMES = "赵钱孙李周吴郑王冯陈沈韩杨朱秦许何吕张孔曹金魏陶姜谢苏潘范马方唐罗顾林叶"
ADDRESSES = "师傅 同学 老板 大侠 公子 姑娘 教练 班长 将军 员外 二爷 三妹 大胆 半仙".split()
SCENES = """清风 明月 烟雨 星河 落霞 青山 白露 长亭 孤舟 晚钟 南巷 北城 初雪 半夏 浮云 竹影 松间 江枫 残阳 流萤
春水 秋山""".split()
GESTURES = "听雨 煮酒 入梦 无痕 如故 未央 归客 折柳 踏歌 寻梅 望月 问剑 知秋 映雪 拾光 远行 吹笛 点灯".split()
LATIN = """Ace Leo Max Mia Neo Zoe Kai Sky Fox Rex Ivy Sam Jojo Coco Luna Nova Momo Kiki Echo Toto Yoyo Lulu
Bobo Nana""".split()
NUMBERS = "7 9 11 23 42 66 77 88 99 101 233 520 666 888 999".split()

PATTERNS = [
    (MOODS, ["的"], CREATURES),
    (MOODS, ["小"], FOODS),
    (MOODS, ROLES),
    (PLACES, ROLES),
    (PLACES, ["第一", "最强"], ROLES[:8]),
    (CREATURES, ["爱吃"], FOODS),
    (["别抢我", "再来份", "一口", "加辣", "半个", "冰镇"], FOODS),
    (CREATURES, ["不刹车", "要超车", "在兜风", "想下班", "冲呀", "本尊", "大王", "没睡醒"]),
    (SURNAMES, ADDRESSES),
    (["老", "小", "阿"], SURNAMES, ["来了", "带飞", "别跑", "开车"]),
    (SCENES, GESTURES),
    (LATIN, NUMBERS),
    (FOODS, NUMBERS),
]


def nicknames(count):
    """`count` different nicknames, the same on every run."""
    names = {"".join(words) for pattern in PATTERNS for words in itertools.product(*pattern)}
    fitting = sorted(name for name in names if len(name) <= MAX_LENGTH)
    return random.Random(1).sample(fitting, count)
