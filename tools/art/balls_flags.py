"""Twelve flags as round badges."""
import math

from ballkit import C, R, new_ball, clipped, gloss, hband, shade, vband
from svgkit import clip_convex_to_circle, poly_d, rect_points, regular_polygon, rotate_points, star_points


def _badge(svg):
    shade(svg, 0.22)
    gloss(svg, 0.5)
    svg.circle(C, C, 61.5, "none", stroke="#ffffff", stroke_width=3, opacity=0.75)
    svg.circle(C, C, 63.4, "none", stroke="#3a3a3a", stroke_width=1.2, opacity=0.6)
    return svg


def _bands(colours, vertical=False):
    svg = new_ball()
    step = 128 / len(colours)
    for i, colour in enumerate(colours):
        (vband if vertical else hband)(
            svg,
            i * step - (10 if i == 0 else 0),
            (i + 1) * step + (10 if i == len(colours) - 1 else 0.4),
            colour,
        )
    return svg


def united_states():
    svg = new_ball()
    stripe = 128 / 13
    for i in range(13):
        hband(
            svg,
            i * stripe - (10 if i == 0 else 0),
            (i + 1) * stripe + (10 if i == 12 else 0.4),
            "#b22234" if i % 2 == 0 else "#ffffff",
        )
    clipped(svg, rect_points(-10, -10, 74, 7 * stripe + 10), "#3c3b6e")
    stars = []
    for row in range(5):
        y = 16 + row * 11.5
        for col in range(4 if row % 2 == 0 else 3):
            x = (12 if row % 2 == 0 else 19) + col * 14
            if math.hypot(x - C, y - C) < R - 5:
                stars.append(poly_d(star_points(x, y, 4.6, 1.9)))
    svg.path("".join(stars), "#ffffff")
    return _badge(svg)


def germany():
    return _badge(_bands(["#1a1a1a", "#dd0000", "#ffce00"]))


def united_kingdom():
    svg = new_ball()
    svg.circle(C, C, R, "#012169")
    for angle in (45, -45):
        clipped(svg, rotate_points(rect_points(-40, C - 13, 208, 26), C, C, angle), "#ffffff")
    for angle in (45, -45):
        clipped(svg, rotate_points(rect_points(-40, C - 4.5, 208, 9), C, C, angle), "#c8102e")
    clipped(svg, rect_points(C - 21, -10, 42, 148), "#ffffff")
    clipped(svg, rect_points(-10, C - 21, 148, 42), "#ffffff")
    clipped(svg, rect_points(C - 12.5, -10, 25, 148), "#c8102e")
    clipped(svg, rect_points(-10, C - 12.5, 148, 25), "#c8102e")
    return _badge(svg)


def france():
    return _badge(_bands(["#0055a4", "#ffffff", "#ef4135"], vertical=True))


def italy():
    return _badge(_bands(["#009246", "#ffffff", "#ce2b37"], vertical=True))


def china():
    svg = new_ball()
    svg.circle(C, C, R, "#de2910")
    big = (40, 44)
    stars = [poly_d(star_points(big[0], big[1], 19, 7.3))]
    for x, y in ((66, 22), (78, 35), (78, 52), (66, 64)):
        towards = math.degrees(math.atan2(big[0] - x, -(big[1] - y)))
        stars.append(poly_d(star_points(x, y, 6.5, 2.5, 5, towards)))
    svg.path("".join(stars), "#ffde00")
    return _badge(svg)


def japan():
    svg = new_ball()
    svg.circle(C, C, R, "#ffffff")
    svg.circle(C, C, 36, "#bc002d")
    return _badge(svg)


def brazil():
    svg = new_ball()
    svg.circle(C, C, R, "#009c3b")
    clipped(svg, [(4, C), (C, 14), (124, C), (C, 114)], "#ffdf00")
    globe = (C, C, 29)
    svg.circle(*globe, "#002776")
    outer = regular_polygon(48, 138, 84, 90)
    inner = regular_polygon(48, 138, 77, 90)
    svg.path(clip_convex_to_circle(outer, *globe), "#ffffff")
    svg.path(clip_convex_to_circle(inner, *globe), "#002776")
    dots = []
    for x, y, r in ((52, 76, 1.8), (60, 82, 1.5), (70, 78, 1.8), (76, 86, 1.3), (64, 88, 1.5), (80, 72, 1.2)):
        dots.append(poly_d(star_points(x, y, r * 1.4, r * 0.6)))
    svg.path("".join(dots), "#ffffff")
    return _badge(svg)


MAPLE_HALF = [
    (0, -1.0),
    (0.13, -0.74),
    (0.28, -0.82),
    (0.22, -0.4),
    (0.46, -0.66),
    (0.44, -0.5),
    (0.82, -0.58),
    (0.72, -0.36),
    (0.88, -0.26),
    (0.52, 0.02),
    (0.58, 0.16),
    (0.07, 0.1),
    (0.07, 0.5),
]


def canada():
    svg = _bands(["#d52b1e", "#ffffff", "#ffffff", "#d52b1e"], vertical=True)
    leaf = MAPLE_HALF + [(-x, y) for x, y in reversed(MAPLE_HALF[1:])]
    svg.poly([(C + x * 34, C + 4 + y * 37) for x, y in leaf], "#d52b1e")
    return _badge(svg)


def russia():
    return _badge(_bands(["#ffffff", "#0039a6", "#d52b1e"]))


def switzerland():
    svg = new_ball()
    svg.circle(C, C, R, "#da291c")
    svg.path(
        poly_d(rect_points(C - 12, C - 38, 24, 76)) + poly_d(rect_points(C - 38, C - 12, 76, 24)), "#ffffff"
    )
    return _badge(svg)


def north_korea():
    svg = new_ball()
    svg.circle(C, C, R, "#024fa2")
    hband(svg, 22, 106, "#ffffff")
    hband(svg, 27, 101, "#ed1c27")
    svg.circle(48, C, 21, "#ffffff")
    svg.poly(star_points(48, C + 1.5, 20, 7.8), "#ed1c27")
    return _badge(svg)
