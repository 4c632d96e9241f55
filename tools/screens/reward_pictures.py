"""The placeholder pictures of the reward screens: the fortune wheel with its
button and odds popup, the daily missions, the free store with its button, the
login-bonus board and the rating prompt."""

FIXED = [
    ("ui/plant/raffle/btn_raffle.png", 100, 100, (240, 150, 60, 255)),
    ("ui/plant/raffle/free.png", 50, 30, (230, 60, 60, 255)),
    ("ui/plant/raffle/disc.png", 420, 420, (250, 220, 160, 255)),
    ("ui/plant/raffle/segment.png", 90, 90, (250, 190, 120, 255)),
    ("ui/plant/raffle/pointer.png", 40, 70, (200, 60, 60, 255)),
    ("ui/plant/raffle/btn_start.png", 160, 80, (100, 190, 100, 255)),
    ("ui/plant/raffle/hint.png", 240, 40, (90, 60, 40, 200)),
    ("ui/plant/raffle/odds.png", 420, 480, (250, 240, 220, 255)),
    ("bg/btn_help.png", 60, 60, (90, 160, 220, 255)),
    ("ui/plant/task/task_bg.png", 560, 760, (250, 240, 220, 255)),
    ("ui/plant/task/row.png", 520, 150, (245, 225, 200, 255)),
    ("ui/plant/task/btn_get.png", 120, 56, (100, 190, 100, 255)),
    ("ui/plant/task/btn_gonow.png", 120, 56, (90, 160, 220, 255)),
    ("ui/plant/task/done.png", 80, 80, (230, 80, 80, 200)),
    ("ui/plant/task/row_done.png", 520, 150, (120, 120, 120, 90)),
    ("ui/plant/task/bar.png", 140, 20, (240, 200, 60, 255)),
    ("ui/plant/task/btn_diamond.png", 120, 56, (80, 200, 250, 255)),
    ("ui/plant/freestore/freestore_bg.png", 600, 860, (250, 240, 225, 255)),
    ("ui/plant/freestore/row.png", 540, 170, (245, 225, 200, 255)),
    ("ui/plant/freestore/btn_watch.png", 130, 56, (90, 160, 220, 255)),
    ("ui/plant/freestore/btn_get.png", 130, 56, (100, 190, 100, 255)),
    ("ui/plant/freestore/bar.png", 260, 20, (240, 200, 60, 255)),
    ("ui/plant/freestore/icon.png", 90, 90, (200, 170, 230, 255)),
    ("ui/plant/freestore/btn_freestore.png", 100, 100, (120, 200, 160, 255)),
    ("ui/plant/daily/daily_bg.png", 580, 640, (250, 235, 215, 255)),
    ("ui/plant/daily/box.png", 120, 150, (245, 220, 180, 255)),
    ("ui/plant/daily/box7.png", 260, 150, (250, 200, 120, 255)),
    ("ui/plant/daily/claimed.png", 120, 150, (60, 60, 60, 140)),
    ("ui/plant/daily/today.png", 120, 24, (230, 80, 80, 255)),
    ("ui/plant/reputation/reputation_bg.png", 480, 360, (250, 235, 215, 255)),
    ("ui/plant/reputation/btn_reputation.png", 200, 70, (240, 170, 60, 255)),
]


def build(out, png):
    for path, width, height, colour in FIXED:
        out.write(path, png(width, height, colour))
