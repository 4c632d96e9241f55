#!/usr/bin/env python3
"""Writes the shipped catalogue: the configuration tables under Resources/config,
the two text tables under Resources/res-normal-<lang>/config and the SQL source
of the game database, Resources/db/ZorvikDB.sql.

The output is committed beside this script, so the tables stay readable text in
the repository; run it again after changing the lists below:

    python3 tools/catalogue/make_catalogue.py

With --check it writes nothing and fails when a committed file differs from
what the lists give (the test suite runs it so).

Tables are written the way the game's reader expects them: CR LF line ends, no
byte-order mark, a cell holding a comma wrapped in double quotes (a quote
itself can never appear inside a cell).
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generated.output import Output  # noqa: E402

OUT = Output("tools/catalogue/make_catalogue.py", "Resources")

# ---------------------------------------------------------------- the flowers
# (English name, Chinese name, English meaning, Chinese meaning), grouped by
# rarity. The fortune wheel hands out seeds by id range: 2001001-012 (common),
# 2001013-024, 2001025-035 and 2001036-061 (the rarest), so the groups follow
# those ranges.
RARITY_1 = [
    ("Daisy", "雏菊", "innocence", "纯真"),
    ("Sunflower", "向日葵", "loyalty", "忠诚"),
    ("Tulip", "郁金香", "perfect love", "完美的爱"),
    ("Carnation", "康乃馨", "a mother's love", "母爱"),
    ("Pansy", "三色堇", "fond thoughts", "思念"),
    ("Marigold", "万寿菊", "warmth", "温暖"),
    ("Petunia", "矮牵牛", "comfort", "安心"),
    ("Cosmos", "波斯菊", "harmony", "和谐"),
    ("Morning Glory", "牵牛花", "lasting affection", "永固的爱"),
    ("Dandelion", "蒲公英", "wishes", "心愿"),
    ("Zinnia", "百日菊", "old friends", "友谊长存"),
    ("Violet", "紫罗兰", "faithfulness", "永恒的美"),
]
RARITY_2 = [
    ("Rose", "玫瑰", "love", "爱情"),
    ("Lily", "百合", "purity", "纯洁"),
    ("Lavender", "薰衣草", "devotion", "等待爱情"),
    ("Hydrangea", "绣球花", "gratitude", "希望"),
    ("Jasmine", "茉莉", "grace", "忠贞"),
    ("Gardenia", "栀子花", "secret joy", "喜悦"),
    ("Iris", "鸢尾", "good news", "好消息"),
    ("Daffodil", "水仙", "new beginnings", "新的开始"),
    ("Camellia", "山茶花", "admiration", "理想的爱"),
    ("Freesia", "小苍兰", "trust", "信任"),
    ("Hyacinth", "风信子", "playfulness", "快乐"),
    ("Poppy", "虞美人", "remembrance", "安慰"),
]
RARITY_3 = [
    ("Peony", "牡丹", "prosperity", "富贵"),
    ("Orchid", "兰花", "refinement", "高洁"),
    ("Lotus", "荷花", "serenity", "清白"),
    ("Cherry Blossom", "樱花", "spring's beauty", "生命之美"),
    ("Magnolia", "玉兰", "dignity", "高尚"),
    ("Chrysanthemum", "菊花", "long life", "长寿"),
    ("Plum Blossom", "梅花", "courage", "坚强"),
    ("Gerbera", "非洲菊", "cheerfulness", "开朗"),
    ("Bellflower", "桔梗", "unchanging love", "永恒的爱"),
    ("Lily of the Valley", "铃兰", "return of happiness", "幸福归来"),
    ("Wisteria", "紫藤", "welcome", "欢迎"),
]
RARITY_4 = [
    ("Blue Rose", "蓝色妖姬", "the impossible", "奇迹"),
    ("Black Tulip", "黑郁金香", "power", "神秘"),
    ("Snow Lotus", "雪莲", "pure heart", "坚韧"),
    ("Queen of the Night", "昙花", "a fleeting moment", "刹那的美丽"),
    ("Bird of Paradise", "天堂鸟", "freedom", "自由"),
    ("Protea", "帝王花", "daring", "胜利"),
    ("Passion Flower", "西番莲", "faith", "信仰"),
    ("Edelweiss", "雪绒花", "noble courage", "勇敢"),
    ("Ranunculus", "花毛茛", "charm", "魅力"),
    ("Anemone", "银莲花", "anticipation", "期待"),
    ("Sweet Pea", "香豌豆", "farewell", "离别"),
    ("Calla Lily", "马蹄莲", "magnificence", "高雅"),
    ("Hibiscus", "扶桑花", "delicate beauty", "新鲜的恋情"),
    ("Bougainvillea", "三角梅", "passion", "热情"),
    ("Frangipani", "鸡蛋花", "new life", "孕育希望"),
    ("Gentian", "龙胆花", "quiet strength", "正义"),
    ("Forget-me-not", "勿忘我", "true memories", "永恒的回忆"),
    ("Columbine", "耧斗菜", "resolve", "坚定"),
    ("Clematis", "铁线莲", "ingenuity", "高洁的心"),
    ("Dahlia", "大丽花", "elegance", "大吉大利"),
    ("Lisianthus", "洋桔梗", "gratefulness", "真诚"),
    ("Oleander", "夹竹桃", "caution", "深刻的友情"),
    ("Azalea", "杜鹃花", "homesickness", "思乡"),
    ("Begonia", "海棠花", "gentle care", "温和"),
    ("Osmanthus", "桂花", "good fortune", "吉祥"),
    ("Rainbow Rose", "彩虹玫瑰", "every dream come true", "美梦成真"),
]

# Suit themes, given in turn: "<flower> <theme>".
THEMES = [
    ("Picnic", "野餐"), ("Sunshine", "阳光"), ("Waltz", "圆舞曲"), ("Tea Party", "茶会"),
    ("Melody", "旋律"), ("Festival", "庆典"), ("Breeze", "微风"), ("Daydream", "白日梦"),
    ("Dawn", "晨曦"), ("Wish", "心愿"), ("Carnival", "嘉年华"), ("Sonnet", "诗篇"),
    ("Princess", "公主"), ("Moonlight", "月光"), ("Whisper", "私语"), ("Starlight", "星光"),
    ("Ballad", "歌谣"), ("Romance", "浪漫"), ("Dream", "梦境"), ("Empress", "女皇"),
]

# One model girl per suit; completing the suit unlocks her.
GIRLS = [
    ("Alice", "爱丽丝"), ("Bella", "贝拉"), ("Clara", "克拉拉"), ("Emma", "艾玛"),
    ("Fiona", "菲奥娜"), ("Grace", "格蕾丝"), ("Hannah", "汉娜"), ("Ivy", "艾薇"),
    ("Julia", "朱莉娅"), ("Kate", "凯特"), ("Luna", "露娜"), ("Mia", "米娅"),
    ("Nora", "诺拉"), ("Olivia", "奥莉维亚"), ("Penny", "佩妮"), ("Queenie", "奎妮"),
    ("Rosa", "罗莎"), ("Sophie", "苏菲"), ("Tina", "蒂娜"), ("Una", "乌娜"),
    ("Vera", "薇拉"), ("Wendy", "温蒂"), ("Xenia", "克塞妮娅"), ("Yvonne", "伊冯娜"),
    ("Zoe", "佐伊"), ("Amelia", "阿米莉亚"), ("Beatrice", "比阿特丽斯"), ("Chloe", "克洛伊"),
    ("Diana", "戴安娜"), ("Eva", "伊娃"), ("Flora", "芙洛拉"), ("Gemma", "杰玛"),
    ("Helen", "海伦"), ("Isla", "艾拉"), ("Jane", "简"), ("Kelly", "凯莉"),
    ("Lucy", "露西"), ("Maya", "玛雅"), ("Nina", "妮娜"), ("Opal", "欧泊"),
    ("Paula", "宝拉"), ("Ruby", "露比"), ("Sara", "莎拉"), ("Tessa", "泰莎"),
    ("Ursula", "厄休拉"), ("Viola", "维奥拉"), ("Winnie", "温妮"), ("Yuki", "由纪"),
    ("Zara", "扎拉"), ("Alina", "阿莉娜"), ("Bianca", "比安卡"), ("Celia", "西莉亚"),
    ("Dora", "朵拉"), ("Elsa", "艾尔莎"), ("Fay", "菲伊"), ("Gina", "吉娜"),
    ("Heidi", "海蒂"), ("Ingrid", "英格丽"), ("Joy", "乔伊"), ("Lena", "莉娜"),
    ("Molly", "莫莉"),
]
GIRL_TRAITS = [
    ("loves long walks in the garden", "喜欢在花园里散步"),
    ("dreams of opening a flower shop", "梦想开一家花店"),
    ("can name every flower she sees", "认识她见过的每一种花"),
    ("sings while she waters the plants", "浇花时总爱哼歌"),
    ("sketches the clothes she likes", "喜欢画下心仪的衣服"),
    ("never misses a sunrise", "从不错过日出"),
    ("keeps a diary of pressed petals", "有一本夹满花瓣的日记"),
]

# Wardrobe categories in the order of a suit's columns; a suit's item ids are
# consecutive in this order, so the first suit's dress and shoes are 1000007
# and 1000008, the default items the model wears.
CATEGORIES = [
    ("hair_style", "Hairstyle", "发型"), ("makeup", "Makeup", "妆容"),
    ("headwear", "Headwear", "头饰"), ("earring", "Earrings", "耳环"),
    ("necklace", "Necklace", "项链"), ("bracelet", "Bracelet", "手镯"),
    ("dress", "Dress", "连衣裙"), ("shoes", "Shoes", "鞋子"),
    ("handbag", "Handbag", "手提包"),
]
FIRST_ITEM_ID = 1000001
STARTER_ITEMS = {1000007, 1000008}  # worn by the model from the start: owned

# Per rarity: seed price (gold, diamonds), level periods in seconds for levels
# 1 to 4, gold and diamonds paid on reaching levels 2 to 5, summon chances (gold,
# diamonds) in percent and prices, wardrobe item price (gold, diamonds).
RARITY = {
    1: dict(seed=(30, 0), periods=(60, 120, 300, 600), coins=(10, 15, 25, 40), gems=(0, 0, 0, 0),
            summon=(40, 80, 50, 3), item=(300, 0), wheel_next=90),
    2: dict(seed=(120, 0), periods=(300, 600, 1200, 1800), coins=(30, 50, 80, 120), gems=(0, 0, 0, 1),
            summon=(30, 70, 150, 6), item=(600, 0), wheel_next=92),
    3: dict(seed=(360, 0), periods=(600, 1800, 3600, 5400), coins=(80, 120, 200, 300), gems=(0, 0, 1, 3),
            summon=(25, 60, 400, 12), item=(1200, 0), wheel_next=95),
    4: dict(seed=(0, 10), periods=(900, 2700, 5400, 10800), coins=(120, 200, 300, 500), gems=(0, 1, 2, 5),
            summon=(20, 50, 800, 20), item=(0, 20), wheel_next=100),
}

FIRST_FLOWER_ID = 2001001

# ---------------------------------------------------------------- text ids
T_FLOWER_NAME, T_FLOWER_DESC = 101001001, 101002001
T_SEED_NAME, T_SEED_DESC = 102001001, 102002001
T_SUIT_NAME, T_SUIT_WAY = 103001001, 103002001
T_ITEM_NAME = 104000000  # + item id - 1000000
T_GIRL_NAME, T_GIRL_DESC, T_GIRL_WAY, T_GIRL_USAGE = 105001001, 105002001, 105003001, 105004001
T_SCENE_NAME, T_SCENE_DESC, T_SCENE_WAY = 106001001, 106002001, 106003001
T_MISSION = 107001001
T_GUIDE = 108001001

texts = {}  # id -> (zh, en)


def text(tid, zh, en):
    if tid in texts and texts[tid] != (zh, en):
        sys.exit("text id %d given twice" % tid)
    texts[tid] = (zh, en)
    return tid


# ---------------------------------------------------------------- writing
def cell(value):
    s = str(value)
    if '"' in s or "\r" in s or "\n" in s:
        sys.exit("a cell cannot hold a quote or a line end: %r" % s)
    return '"%s"' % s if "," in s else s


def write_table(path, header, rows):
    lines = [",".join(cell(c) for c in header)]
    for row in rows:
        assert len(row) == len(header), (path, row)
        lines.append(",".join(cell(c) for c in row))
    OUT.write(path, ("\r\n".join(lines) + "\r\n").encode("utf-8"))


def sql_text(s):
    return "'" + str(s).replace("'", "''") + "'"


# ---------------------------------------------------------------- build
def build():
    groups = [(1, RARITY_1), (2, RARITY_2), (3, RARITY_3), (4, RARITY_4)]
    flowers = []
    for rarity, names in groups:
        for en, zh, mean_en, mean_zh in names:
            flowers.append(dict(rarity=rarity, en=en, zh=zh, mean_en=mean_en, mean_zh=mean_zh))
    assert len(flowers) == 61 and len(GIRLS) == 61
    by_rarity = {r: [i for i, f in enumerate(flowers) if f["rarity"] == r] for r in RARITY}

    flower_rows, seed_rows, suit_rows, item_rows, girl_rows = [], [], [], [], []
    for k, f in enumerate(flowers):
        fid = FIRST_FLOWER_ID + k
        f["id"] = fid
        r = RARITY[f["rarity"]]
        rank = by_rarity[f["rarity"]].index(k)
        rarity_word_en = {1: "common", 2: "fine", 3: "rare", 4: "legendary"}[f["rarity"]]
        rarity_word_zh = {1: "常见", 2: "精致", 3: "稀有", 4: "传说"}[f["rarity"]]

        # Growth: each flower of a group grows a little slower and pays a little more.
        stretch = 1.0 + 0.05 * (rank % 5)
        periods = [int(round(p * stretch / 10.0)) * 10 for p in r["periods"]]
        coins = [int(math.ceil(c * stretch / 5.0)) * 5 for c in r["coins"]]
        total = sum(periods)
        speed = 5 if total <= 1200 else 4 if total <= 5400 else 3 if total <= 14400 else 2 if total <= 21600 else 1
        f.update(periods=periods, coins=coins, gems=r["gems"])

        # Variation at level 3: mostly stays, sometimes turns into a flower of the next rarity.
        if f["rarity"] < 4:
            nxt = by_rarity[f["rarity"] + 1]
            target = FIRST_FLOWER_ID + nxt[rank % len(nxt)]
            change, weights = [fid, target], [r["wheel_next"], 100 - r["wheel_next"]]
        else:
            change, weights = [fid], [100]

        name_id = text(T_FLOWER_NAME + k, f["zh"], f["en"])
        desc_id = text(T_FLOWER_DESC + k,
                       "%s的%s，花语是%s。长满五级后可以召唤出它的套装。" % (rarity_word_zh, f["zh"], f["mean_zh"]),
                       "A %s flower that stands for %s. Grow it to level 5 to summon pieces of its suit."
                       % (rarity_word_en, f["mean_en"]))
        prob_gold, prob_gem, cost_gold, cost_gem = r["summon"]
        flower_rows.append([fid, k + 1, name_id, speed, ",".join(map(str, change)), ",".join(map(str, weights)),
                            prob_gold, prob_gem, f["rarity"], desc_id, cost_gold, cost_gem])

        write_table("config/level_data/%d.csv" % fid, ["level", "need_water", "period", "coin", "diamond"], [
            [1, 1, periods[0], 0, 0],
            [2, 1, periods[1], coins[0], f["gems"][0]],
            [3, 1, periods[2], coins[1], f["gems"][1]],
            [4, 1, periods[3], coins[2], f["gems"][2]],
            # Level 5 is final: it never runs out and counts as watered.
            [5, 0, 0, coins[3], f["gems"][3]],
        ])

        # Seed.
        gold, gems = r["seed"]
        if gold:
            gold = int(round(gold * stretch / 5.0)) * 5
        if gems:
            gems = gems + 2 * (rank % 6)
        seed_name = text(T_SEED_NAME + k, f["zh"] + "种子", f["en"] + " Seeds")
        seed_desc = text(T_SEED_DESC + k,
                         "种在空地上并按时浇水，就能长出%s。" % f["zh"],
                         "Sow it on an empty plot and water it to grow the %s." % f["en"])
        seed_rows.append([fid, seed_name, seed_desc, gold, gems, 0, k + 1])

        # Suit and its nine items.
        theme_en, theme_zh = THEMES[k % len(THEMES)]
        suit_en, suit_zh = "%s %s" % (f["en"], theme_en), "%s%s" % (f["zh"], theme_zh)
        suit_name = text(T_SUIT_NAME + k, suit_zh, suit_en)
        suit_way = text(T_SUIT_WAY + k,
                        "把%s种到五级，再用金币或钻石召唤出套装的每一件。" % f["zh"],
                        "Grow the %s to level 5, then summon every piece with gold or diamonds." % f["en"])
        girl_id = 3001001 + k
        item_ids = []
        for c, (key, cat_en, cat_zh) in enumerate(CATEGORIES):
            iid = FIRST_ITEM_ID + 9 * k + c
            item_ids.append(iid)
            iname = text(T_ITEM_NAME + iid - 1000000, "%s·%s" % (suit_zh, cat_zh), "%s %s" % (suit_en, cat_en))
            igold, igem = r["item"]
            item_rows.append([iid, fid, iname, key, igold, igem, 1 if iid in STARTER_ITEMS else 0])
        suit_rows.append([fid, suit_name, suit_way] + item_ids + [girl_id])

        # Model girl.
        g_en, g_zh = GIRLS[k]
        trait_en, trait_zh = GIRL_TRAITS[k % len(GIRL_TRAITS)]
        girl_rows.append([
            girl_id,
            text(T_GIRL_NAME + k, g_zh, g_en),
            text(T_GIRL_DESC + k, "%s是%s套装的模特，她%s。" % (g_zh, suit_zh, trait_zh),
                 "%s models the %s suit. She %s." % (g_en, suit_en, trait_en)),
            text(T_GIRL_WAY + k, "集齐%s套装的全部九件即可解锁。" % suit_zh,
                 "Collect all nine pieces of the %s suit to unlock her." % suit_en),
            text(T_GIRL_USAGE, "解锁后可以在衣帽间为她换装并拍照。",
                 "Once unlocked she can be dressed and photographed in the dressing room."),
        ])

    write_table("config/flower_data.csv",
                ["id", "ani_name", "name", "groth_speed", "change_id", "flower_prob", "normal_prob", "magic_prob",
                 "rarity", "description", "normal_coin", "magic_diamond"], flower_rows)
    write_table("config/girl_des_cn.csv", ["girl_id", "name", "description", "way_to_get", "usage"], girl_rows)

    # Backgrounds: 4001004 is the default garden, 4001001 the default dressing room.
    scenes = [
        (4001001, False, 0, 0, "梦幻衣帽间", "Dream Wardrobe", "一间洒满阳光的衣帽间，挂满了心爱的衣裙。",
         "A sunlit dressing room full of favourite dresses."),
        (4001002, False, 2000, 0, "玫瑰阳台", "Rose Balcony", "爬满玫瑰的小阳台，适合拍下美美的照片。",
         "A little balcony covered in roses, made for pretty photos."),
        (4001003, False, 5000, 0, "海边露台", "Seaside Terrace", "微风吹过的海边露台，可以听见海浪的声音。",
         "A breezy terrace by the sea where the waves can be heard."),
        (4001004, True, 0, 0, "阳光花园", "Sunny Garden", "你的第一座花园，阳光正好。",
         "Your very first garden, bathed in sunshine."),
        (4001005, False, 0, 50, "星光舞台", "Starlight Stage", "灯光闪耀的舞台，让每套衣服都成为主角。",
         "A glittering stage that makes every outfit the star."),
        (4001006, False, 0, 100, "皇家舞厅", "Royal Ballroom", "金碧辉煌的舞厅，只为最华丽的礼服准备。",
         "A golden ballroom kept for the grandest gowns."),
        (4001007, True, 3000, 0, "月光花园", "Moonlit Garden", "月光下的花园，花朵在夜里静静开放。",
         "A garden under the moon where flowers open quietly at night."),
        (4001008, True, 0, 80, "樱花谷", "Cherry Valley", "开满樱花的山谷，花瓣随风飘落。",
         "A valley of cherry trees with petals drifting on the wind."),
    ]
    scene_rows = []
    for j, (sid, garden, coin, gem, zh, en, dzh, den) in enumerate(scenes):
        if coin == 0 and gem == 0:
            way = ("初始拥有。", "Yours from the start.")
        elif coin:
            way = ("在场景选择中花费%d金币购买。" % coin, "Buy it for %d gold in the background chooser." % coin)
        else:
            way = ("在场景选择中花费%d钻石购买。" % gem, "Buy it for %d diamonds in the background chooser." % gem)
        scene_rows.append([sid, text(T_SCENE_NAME + j, zh, en), text(T_SCENE_DESC + j, dzh, den),
                           text(T_SCENE_WAY + j, way[0], way[1]), gem, coin, 1 if garden else 0])
    write_table("config/scene_des_cn.csv",
                ["id", "name", "description", "get_way", "diamond_cost", "coin_cost", "garden"], scene_rows)

    # Player levels: row n is level n; experience needed grows with the level.
    level_rows = []
    for lv in range(1, 51):
        level_rows.append([lv, 8 * lv + 2 * lv * lv, 10 + 5 * (lv // 5)])
    write_table("config/playInfo.csv", ["level", "experience", "diamond"], level_rows)

    # Gold exchange packages (ids are the package buttons' custom properties).
    write_table("config/GoldExchange.csv", ["id", "diamond", "coin", "present"], [
        [1, 10, 100, 20], [2, 50, 500, 150], [3, 100, 1000, 400],
        [4, 200, 2000, 1000], [5, 500, 5000, 3000], [6, 1000, 10000, 8000],
    ])

    # Daily missions: data row 1 is a placeholder that the draw never reads;
    # picks 1 to 4 are rows 2 to 5.
    missions = [
        (1, "sow", 5, "播种5颗种子", "Sow 5 seeds"),
        (2, "summon", 1, "召唤出1件服饰", "Summon 1 wardrobe item"),
        (4, "gold", 300, "花费300金币", "Spend 300 gold"),
        (5, "wheel", 1, "转动1次幸运转盘", "Spin the fortune wheel once"),
    ]
    mission_rows = [[0, "placeholder", 0, 0]]
    for i, (mid, mtype, target, zh, en) in enumerate(missions):
        mission_rows.append([mid, mtype, target, text(T_MISSION + i, zh, en)])
    write_table("config/mission_daily.csv", ["mission_id", "mission_type", "target", "mission_desc"], mission_rows)

    # First-run tutorial: rows run in order; row 8 is the seed drag onto plot 4
    # that the garden reports; a tap step from row 5 on marks the tutorial done,
    # so row 5 is a tap (on the gift seed in the tray), and row 4 taps the sow
    # button, which always opens the tray, rather than plot 4.
    guide = [
        ("", "", "", 0, 1.0, "欢迎来到你的花园！我们一起种下第一朵花吧。",
         "Welcome to your garden! Let's grow your first flower together.", "C,C", 1),
        ("", "", "", 0, 3.0, "种花可以赚取金币、钻石和经验，长满的花还能召唤漂亮的服饰。",
         "Flowers earn gold, diamonds and experience, and full-grown flowers summon lovely clothes.", "C,C", 1),
        ("click", "btn_back", "", 1, 3.0, "点这里可以收起种子栏。", "Tap here to fold the seed panel away.", "C,T", 1),
        ("click", "btn_sow", "", 1, 1.0, "点播种按钮，种子栏又会打开。", "Tap the sow button to open the seed panel again.",
         "C,T", 1),
        ("click", "2001001", "", 1, 1.0, "这里放着你拥有的种子，我们送了你一些作为见面礼！点一下雏菊种子。",
         "Your seeds wait in this tray. Here are a few as a welcome gift! Tap the daisy seeds.", "C,C", 1),
        ("", "", "", 0, 3.5, "每朵花会长五级，每升一级都能收获奖励。",
         "Every flower grows through five levels and pays a reward at each one.", "C,C", 0),
        ("", "", "", 0, 3.5, "现在来种下第一颗种子。", "Now let's sow the first seed.", "C,C", 0),
        ("move", "2001001", "farmland_4", 1, 2.0, "把雏菊种子拖到发光的空地上。", "Drag the daisy seeds onto the glowing plot.",
         "C,T", 1),
        ("", "", "", 0, 1.0, "种好了！给它浇水，它就会开始生长。",
         "Well done! Water it and it starts to grow.", "C,C", 1),
        ("click", "btn_task", "", 1, 3.5, "这里是每日任务，完成任务可以领取金币和钻石！",
         "Your daily missions are here. Finish them for gold and diamonds!", "C,C", 1),
    ]
    guide_rows = []
    for i, (event, target, end, stencil, delay, zh, en, layout, ani) in enumerate(guide):
        guide_rows.append([i + 1, event, target, end, stencil, "%.1f" % delay, text(T_GUIDE + i, zh, en), layout, ani])
    write_table("config/guidance_cfg1.csv",
                ["steps", "guidance_event", "target_node_name", "end_node_name", "need_move_stencil", "delay_time",
                 "desc_id", "desc_layout", "show_ani"], guide_rows)

    # Free-store offers; each name is the offer's node in the free-store layout.
    write_table("config/AdsRewardConfig.csv", ["name", "description", "target", "type", "count"], [
        ["free_gold", "Watch 1 video for 200 gold", 1, 1, 200],
        ["free_diamond", "Watch 3 videos for 10 diamonds", 3, 2, 10],
        ["free_seed", "Watch 2 videos for a seed", 2, 4, 1],
        ["free_suit", "Watch 5 videos for a wardrobe item", 5, 3, 1],
    ])

    # Seven-day login bonus, seeds each day; box 7 repeats boxes 1 to 6 and
    # shows their total.
    bonus = [(2001002, 3), (2001004, 3), (2001013, 2), (2001006, 4), (2001016, 2), (2001025, 1)]
    bonus_rows = [[d + 1, 2, sid, qty] for d, (sid, qty) in enumerate(bonus)]
    bonus_rows.append([7, 2, 2001001, sum(q for _, q in bonus)])
    write_table("config/daily_bonus.csv", ["day", "bonus_type", "bonus_id", "bonus_qty"], bonus_rows)

    # Texts the code shows by id.
    text(500100101, "金币不足，去商店用钻石兑换一些金币吧！", "Not enough gold! Visit the store to exchange diamonds for gold.")
    text(500100102, "钻石不足！完成任务和成就可以获得钻石。",
         "Not enough diamonds! Missions and achievements give you more.")
    text(900101014, "获得新场景！", "New background collected!")
    text(900101015, "解锁新模特！", "New model unlocked!")
    text(900101016, "集齐一套套装！", "Suit completed!")
    achievements = [
        ((300, 1000, 3000), "累计花费%d钻石", "Spend %d diamonds in total", "%d diamonds spent"),
        ((50, 600, 2000), "累计种植%d朵花", "Plant %d flowers in total", "%d flowers planted"),
        ((1, 10, 40), "累计集齐%d套套装", "Collect %d suits in total", "%d suits collected"),
    ]
    grades_zh, grades_en = ("铜牌", "银牌", "金牌"), ("Bronze", "Silver", "Gold")
    for t, (steps, cond_zh, cond_en, done_en) in enumerate(achievements):
        for g, need in enumerate(steps):
            i = 3 * t + g
            done = (done_en % need).replace("1 suits", "1 suit")
            text(800101000 + i, cond_zh % need, (cond_en % need).replace("1 suits", "1 suit"))
            text(900101017 + i, "达成%s成就：%s！" % (grades_zh[g], cond_zh % need),
                 "%s achievement: %s!" % (grades_en[g], done))

    suit_cols = ["suit_id", "name", "way_to_get"] + [c[0] for c in CATEGORIES] + ["reference_girl_id"]
    write_sql(seed_rows, suit_cols, suit_rows, item_rows)
    write_strings()


def write_strings():
    for lang, idx in (("zh", 0), ("en", 1)):
        rows = [[tid, texts[tid][idx]] for tid in sorted(texts)]
        write_table("res-normal-%s/config/strings.csv" % lang, ["id", "info"], rows)


def write_sql(seed_rows, suit_cols, suit_rows, item_rows):
    cats = ", ".join(sql_text(c[0]) for c in CATEGORIES)
    out = [
        "-- The packaged game database. The build turns this file into ZorvikDB.db;",
        "-- tools/catalogue/make_catalogue.py writes it. Text columns hold localization ids.",
        "-- The game reads every column by name, except that the migration of an older",
        "-- database takes the first column of SeedInfo and SuitComponent as the id.",
        "PRAGMA foreign_keys = ON;",
        "BEGIN TRANSACTION;",
        "",
        "CREATE TABLE SeedInfo (",
        "    id          INTEGER NOT NULL PRIMARY KEY,",
        "    name        TEXT    NOT NULL,",
        "    description TEXT    NOT NULL,",
        "    coin        INTEGER NOT NULL CHECK (coin >= 0),",
        "    diamond     INTEGER NOT NULL CHECK (diamond >= 0),",
        "    seedcount   INTEGER NOT NULL DEFAULT 0 CHECK (seedcount >= 0),",
        '    "index"     INTEGER NOT NULL',
        ");",
        "",
        "CREATE TABLE SuitInfo (",
        "    suit_id           INTEGER NOT NULL PRIMARY KEY,",
        "    name              TEXT    NOT NULL,",
        "    way_to_get        TEXT    NOT NULL,",
    ]
    for key, _, _ in CATEGORIES:
        out.append("    %-17s INTEGER NOT NULL," % key)
    out += [
        "    reference_girl_id INTEGER NOT NULL",
        ");",
        "",
        "CREATE TABLE SuitComponent (",
        "    id      INTEGER NOT NULL PRIMARY KEY,",
        "    suit_id INTEGER NOT NULL REFERENCES SuitInfo (suit_id),",
        "    name    TEXT    NOT NULL,",
        "    type    TEXT    NOT NULL CHECK (type IN (%s))," % cats,
        "    gold    INTEGER NOT NULL CHECK (gold >= 0),",
        "    diamond INTEGER NOT NULL CHECK (diamond >= 0),",
        "    unlock  INTEGER NOT NULL DEFAULT 0 CHECK (unlock IN (0, 1))",
        ");",
        "",
    ]
    for r in seed_rows:
        out.append('INSERT INTO SeedInfo (id, name, description, coin, diamond, seedcount, "index") '
                   "VALUES (%d, %s, %s, %d, %d, %d, %d);" % (r[0], sql_text(r[1]), sql_text(r[2]), r[3], r[4], r[5], r[6]))
    out.append("")
    for r in suit_rows:
        vals = [str(r[0]), sql_text(r[1]), sql_text(r[2])] + [str(v) for v in r[3:]]
        out.append("INSERT INTO SuitInfo (%s) VALUES (%s);" % (", ".join(suit_cols), ", ".join(vals)))
    out.append("")
    for r in item_rows:
        out.append("INSERT INTO SuitComponent (id, suit_id, name, type, gold, diamond, unlock) "
                   "VALUES (%d, %d, %s, %s, %d, %d, %d);" % (r[0], r[1], sql_text(r[2]), sql_text(r[3]), r[4], r[5], r[6]))
    out += ["", "COMMIT;", ""]
    OUT.write("db/ZorvikDB.sql", "\n".join(out))


if __name__ == "__main__":
    build()
    OUT.orphans("config/level_data", "belongs to no flower")
    sys.exit(OUT.finish())
