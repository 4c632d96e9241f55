"""The dressing room's placeholder pictures: the wardrobe panel and its tabs,
the worn mark and suit mark of the grid, the long-press card with its rarity
pictures, the back button of tall screens, the naming popup's field, the
photo screen with its watermark and reward mark, and the particle file of the
saved-outfit burst."""

import garden_pictures

FIXED = [
    ("ui/dress/tab.png", 48, 48, (230, 200, 210, 255)),
    ("ui/dress/tab_on.png", 48, 48, (250, 140, 170, 255)),
    ("ui/dress/table_bg.png", 150, 450, (250, 240, 245, 230)),
    ("ui/dress/btn_done.png", 90, 64, (120, 200, 140, 255)),
    ("ui/dress/btn_pre.png", 90, 64, (140, 170, 230, 255)),
    ("ui/dress/intro_bg.png", 200, 110, (255, 250, 235, 240)),
    ("ui/dress/star_off.png", 30, 30, (190, 190, 190, 255)),
    ("ui/dress/star_on.png", 30, 30, (250, 210, 60, 255)),
    ("ui/dress/name_bg.png", 320, 44, (150, 110, 130, 255)),  # dark under the edit box's white text
    ("ui/public/icon_select.png", 80, 80, (255, 170, 60, 255)),
    ("dress/btn_suit.png", 28, 28, (200, 90, 220, 255)),
    ("ui/store/C.png", 40, 40, (150, 200, 150, 255)),
    ("ui/store/s.png", 40, 40, (240, 90, 90, 255)),
    ("ui/public/btn/btn_plant.png", 90, 90, (120, 190, 90, 255)),
    ("ui/public/photos/frame.png", 500, 620, (255, 255, 255, 255)),
    ("ui/public/photos/photo.png", 480, 600, (200, 200, 200, 255)),
    ("ui/public/photos/logo.png", 120, 48, (250, 90, 150, 255)),
    ("ui/public/photos/btn_save.png", 160, 64, (110, 160, 220, 255)),
    ("ui/public/photos/btn_share.png", 160, 64, (120, 200, 200, 255)),
    ("ui/public/photos/share_gold.png", 48, 48, (250, 200, 40, 255)),
    ("particles/particle.png", 8, 8, (255, 230, 250, 255)),
]


def build(out, png):
    for path, width, height, colour in FIXED:
        out.write(path, png(width, height, colour))
    out.write("particles/customSuit.plist", garden_pictures.particles(40, 1.0, 120, (1, 0.6, 0.9, 1), 0.4))
