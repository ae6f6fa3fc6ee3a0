"""A mock of the bottom of the factory, laid out with the game's sizes, to judge the pieces together.

Produces a scene manifest for sprite_preview: world units are converted to pixels with the
factory 32 units wide; y grows downwards on the canvas.
"""
import math
import os

GAME_WIDTH = 32.0
WORLD_HEIGHT = GAME_WIDTH * 11.3
SCALE = 13.5  # pixels per world unit
TOP = -228.0  # world y at the top edge of the mock
BOTTOM = -WORLD_HEIGHT - 2.0
LARGE, MEDIUM = GAME_WIDTH * 0.09, GAME_WIDTH * 0.09 / 2.1
SMALL = MEDIUM / 2.3
BOX_W, BOX_H = GAME_WIDTH * 0.81 * 0.09 * 2, GAME_WIDTH * 1.5 * 0.09 * 2
RAMP_W, RAMP_H = GAME_WIDTH * 0.55, GAME_WIDTH * 0.05
HAMMER_W, HAMMER_H = 16.0, GAME_WIDTH * 0.05


def generator_y(gid):
    return (GAME_WIDTH * 2.7 - WORLD_HEIGHT) + BOX_H / 2 + (gid + 0.5) * GAME_WIDTH * 0.7


class Mock:
    def __init__(self, sprites):
        self.sprites = sprites
        self.lines = [f"{round(GAME_WIDTH * SCALE)} {round((TOP - BOTTOM) * SCALE)} 323232"]

    def put(self, name, x, y, w, h, angle=0.0, tint="ffffff", flip=False):
        """Centre (x, y) and size in world units; angle in degrees counter-clockwise (world y up)."""
        path = os.path.join(self.sprites, name + ".svg")
        self.lines.append(
            f"{x * SCALE:.1f} {(TOP - y) * SCALE:.1f} {w * SCALE:.1f} {h * SCALE:.1f} "
            f"{-angle:.1f} {tint} {1 if flip else 0} {path}"
        )

    def ball(self, image, x, y, r, tint="ffffff"):
        self.put("BallThemes/" + image, x, y, 2 * r, 2 * r, 0, tint)


def _backdrop(m):
    tile = 8.0
    y = TOP - tile / 2
    while y > BOTTOM - tile:
        for k in range(4):
            m.put("Factory/BackgroundTile", tile / 2 + k * tile, y, tile, tile)
        y -= tile
    m.put("Factory/BackgroundShade", GAME_WIDTH / 2, (TOP + BOTTOM) / 2, GAME_WIDTH, TOP - BOTTOM)
    wall_w, wall_h = 0.9, 3.6
    y = TOP - wall_h / 2
    while y > BOTTOM - wall_h:
        m.put("Factory/Wall", wall_w / 2, y, wall_w, wall_h)
        m.put("Factory/Wall", GAME_WIDTH - wall_w / 2, y, wall_w, wall_h, flip=True)
        y -= wall_h


def _generators(m):
    for gid in range(0, 3):
        y = generator_y(gid)
        left = gid % 2 == 0
        x = BOX_W / 2 if left else GAME_WIDTH - BOX_W / 2
        m.put("Factory/Pipe", x, y, BOX_W, BOX_H, flip=not left)
        if gid:
            rx = RAMP_W / 2 - 0.5 if left else GAME_WIDTH - RAMP_W / 2 + 0.5
            m.put("Factory/Ramp", rx, y - BOX_H * 4.5, RAMP_W, RAMP_H, -9.000001 if left else 9.000001)
    upper = generator_y(0) - GAME_WIDTH * 0.7 * 1.12
    m.put("Factory/OverflowOn", GAME_WIDTH / 2, upper, GAME_WIDTH, GAME_WIDTH * 0.04415)


def _hammers(m):
    y = HAMMER_H / 2 + GAME_WIDTH * 1.2 - WORLD_HEIGHT
    closed = GAME_WIDTH / 2 - (0.8 * LARGE + 0.09 * HAMMER_H) - HAMMER_W / 2
    x = closed - GAME_WIDTH * 0.65 * 0.5 * 0.35
    m.put("Factory/Hammer", x, y, HAMMER_W, HAMMER_H)
    m.put("Factory/Hammer", GAME_WIDTH - x, y, HAMMER_W, HAMMER_H, flip=True)
    g = (GAME_WIDTH - 6 * GAME_WIDTH * 0.09 * 1.5) / 7
    q = GAME_WIDTH * 0.09 * 1.5
    fx = g / 2
    while fx < GAME_WIDTH:
        m.put("Factory/Filter", fx, y - (g / 2 + HAMMER_H / 2), g, g)
        fx += q + g
    m.put(
        "Factory/OverflowOff",
        GAME_WIDTH / 2,
        y - HAMMER_H / 2 - GAME_WIDTH * 0.08,
        GAME_WIDTH,
        GAME_WIDTH * 0.04415,
    )
    return y


def _grinders(m):
    h = GAME_WIDTH * 0.042
    d = 0.84 * h
    py = GAME_WIDTH * 0.53 - WORLD_HEIGHT
    c = GAME_WIDTH * 0.5 - GAME_WIDTH * 0.03 - h * 0.5
    tooth_w = GAME_WIDTH * 0.014
    for side, px in ((0, c), (1, GAME_WIDTH - c)):
        outward = -1 if side == 0 else 1
        run = GAME_WIDTH / 2 - 0.5
        m.put("Factory/ConveyorBlock", px + outward * run / 2, py, run, h * 0.75)
        thickness = h * 0.045
        for row in (1, -1):
            m.put(
                "Factory/ConveyorBlock",
                px + outward * d * math.pi * 0.125,
                py + row * (h * 0.375 + thickness / 2),
                d * math.pi * 0.25,
                thickness,
            )
        m.put("Factory/Grinder", px, py, d, d, 20 * side)
        rho = h / 2
        for k in range(5):
            tx = px + outward * (1.2 + k * 2.6)
            m.put("Factory/Tooth", tx, py + rho, tooth_w, tooth_w * 1.5, -90)
        angle = -90 if side == 0 else 90
        m.put("Factory/Tooth", px - outward * rho, py, tooth_w, tooth_w * 1.5, angle + 90)
    return py


def _balls(m, hammer_y, grinder_y):
    m.ball("Emoji/Emoji8", 9.5, generator_y(2) - BOX_H * 4.5 + 2.6, LARGE)
    m.ball("Circle/Circle", 20, generator_y(1) - BOX_H * 4.5 + 4, LARGE, "ff992c")
    m.ball("Planets/Earth", 14, -268, LARGE)
    m.ball("Sports/Football", 19, -290, LARGE)
    m.ball("Food/Hamburger", 12.5, -298, LARGE)
    m.ball("Gems/Gem_9", 17, -304.5, LARGE)
    m.ball("Flags/japan", 14.5, hammer_y + LARGE + 0.9, LARGE)
    m.ball("Candy/Mint", 20.4, hammer_y + LARGE + 1.4, LARGE)
    for x, y, image in (
        (10, -330, "Candy/Mint"),
        (21, -333, "Food/Pizza"),
        (15.8, grinder_y + 2.2, "Emoji/Emoji4"),
    ):
        m.ball(image, x, y, MEDIUM)
    for x, y in (
        (15.6, grinder_y - 2.5),
        (16.4, grinder_y - 5),
        (15.2, grinder_y - 7.5),
        (16.7, grinder_y - 10),
    ):
        m.ball("Watermelon/Watermelon3_1", x, y, SMALL)


def manifest(sprites):
    m = Mock(sprites)
    _backdrop(m)
    m.put("Factory/Funnel", GAME_WIDTH / 2, -WORLD_HEIGHT, GAME_WIDTH * 0.6, GAME_WIDTH * 1.2)
    _generators(m)
    hammer_y = _hammers(m)
    grinder_y = _grinders(m)
    _balls(m, hammer_y, grinder_y)
    return "\n".join(m.lines) + "\n"
