"""Pieces of the reward screens: the glow behind the lucky ball's prize and the burst behind a boost.

Drawn in the panel's palette (hazard yellow and orange on the dark steel of the overlay panel), so
the prize pictures in front of them stay the brightest thing on the overlay.
"""
from panel_art import ORANGE, YELLOW
from svgkit import Svg, polar, star_points


def lucky_rays():
    """Behind the lucky ball's prize: alternating warm rays fading out from a soft yellow glow."""
    svg = Svg(200, 200, 400, 400)
    c = 100
    svg.circle(c, c, 98, svg.radial(c, c, 98, [(0, "#fff3c4", 0.85), (0.45, YELLOW, 0.35), (1, ORANGE, 0.0)]))
    fade = svg.radial(c, c, 96, [(0, "#ffe27a", 0.9), (1, ORANGE, 0.0)])
    for k in range(16):
        a = k * 22.5
        svg.poly([(c, c), polar(c, c, 96, a - 6), polar(c, c, 96, a + 6)], fade)
    for degrees, r, size in ((-50, 70, 9), (35, 78, 7), (150, 72, 8), (-140, 80, 6), (95, 84, 5)):
        p = polar(c, c, r, degrees)
        svg.poly(star_points(p[0], p[1], size, size * 0.35, 4, 0), "#fffbe6")
    return svg


def boost_burst():
    """Behind a granted boost: a jagged orange burst with a yellow core, like a stamp of approval."""
    svg = Svg(170, 170, 340, 340)
    c = 85
    svg.circle(c, c, 84, svg.radial(c, c, 84, [(0, YELLOW, 0.55), (1, ORANGE, 0.0)]))
    svg.poly(star_points(c, c, 74, 58, 18, -90), svg.linear(0, 10, 0, 160, [(0, "#ffb43c"), (1, "#e06a00")]),
             stroke="#7a3d00", stroke_width=2.5)
    svg.circle(c, c, 54, svg.radial(c, c, 54, [(0, "#fff0b0"), (1, YELLOW)]), stroke="#a85a00", stroke_width=2)
    return svg


# Pieces below "Sprites/UI/", named as the scene content names them.
PIECES = [
    ("LuckyRays", lucky_rays),
    ("BoostBurst", boost_burst),
]
