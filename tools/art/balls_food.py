"""Twelve foods."""
import math
import random

from ballkit import C, R, new_ball, below_curve, body, clipped, finish
from svgkit import (
    TEARDROP,
    clip_convex_to_circle,
    clip_segment_to_convex,
    darken,
    ellipse_d,
    lighten,
    num,
    polar,
    poly_d,
    rect_points,
    ring_d,
    rotate_points,
    shape_d,
    wave_points,
)


def _backdrop(svg, colour):
    body(svg, colour, lighten(colour, 0.45), darken(colour, 0.12))


def _plate(svg, colour="#dff1ff"):
    _backdrop(svg, colour)
    svg.circle(C, C, 50, "none", stroke=darken(colour, 0.08), stroke_width=2, opacity=0.8)


def _wobbly(cx, cy, r, rng, corners=18, roughness=0.12):
    pts = []
    for k in range(corners):
        a = 360 * k / corners
        pts.append(polar(cx, cy, r * (1 + roughness * (2 * rng.random() - 1)), a))
    d = f"M{num((pts[-1][0] + pts[0][0]) / 2)} {num((pts[-1][1] + pts[0][1]) / 2)}"
    for i, p in enumerate(pts):
        q = pts[(i + 1) % len(pts)]
        d += f"Q{num(p[0])} {num(p[1])} {num((p[0] + q[0]) / 2)} {num((p[1] + q[1]) / 2)}"
    return d + "Z"


def egg():
    svg = new_ball()
    body(svg, "#3c4250", "#5d6577", "#1d2029")
    rng = random.Random(4)
    white = _wobbly(C, C + 2, 52, rng, 16, 0.1)
    svg.path(white, "#11141a", transform="translate(2 3)", opacity=0.35)
    svg.path(white, svg.radial(C - 10, C - 10, 60, [(0, "#ffffff"), (0.8, "#f7f3ea"), (1, "#e6dccb")]))
    svg.circle(C + 6, C + 4, 21, "#f0a800", opacity=0.5)
    svg.circle(
        C + 4, C + 2, 20, svg.radial(C - 2, C - 5, 24, [(0, "#ffe066"), (0.7, "#ffb300"), (1, "#f29100")])
    )
    svg.ellipse(C - 3, C - 6, 6, 4, "#fff6c8", opacity=0.9, transform="rotate(-30 61 58)")
    finish(svg, "#15171d", 0.2, 0.25)
    return svg


def pancakes():
    svg = new_ball()
    _backdrop(svg, "#bfe3ff")
    svg.ellipse(C, 104, 54, 12, "#ffffff", stroke="#a8cbe6", stroke_width=2)
    for k in range(4):
        y = 92 - k * 13
        svg.path(f"M16 {y - 7}L16 {y}A48 13 0 0 0 112 {y}L112 {y - 7}Z", "#c77a2e")
        svg.stroke(f"M16 {y - 2}A48 13 0 0 0 112 {y - 2}", "#e9a75b", 2.5, opacity=0.8)
    top = 92 - 3 * 13 - 7
    svg.ellipse(C, top, 48, 13, svg.radial(C - 10, top - 4, 50, [(0, "#f7c77f"), (1, "#dc9446")]))
    syrup = (
        f"M26 {top - 2}Q40 {top - 12} 64 {top - 10}Q92 {top - 12} 102 {top + 1}"
        f"Q104 {top + 10} 100 {top + 22}Q97 {top + 26} 94 {top + 21}L92 {top + 8}"
        f"Q74 {top + 14} 58 {top + 12}L56 {top + 30}Q53 {top + 35} 50 {top + 30}L48 {top + 10}"
        f"Q32 {top + 8} 26 {top - 2}Z"
    )
    svg.path(syrup, "#8a3d0e", opacity=0.92)
    svg.stroke(f"M40 {top - 6}Q54 {top - 9} 66 {top - 8}", "#d07a3a", 2.5, opacity=0.8)
    svg.poly(
        [(56, top - 14), (74, top - 16), (78, top - 8), (60, top - 6)],
        "#fff2a6",
        stroke="#e8cf6a",
        stroke_width=1.5,
        stroke_linejoin="round",
    )
    finish(svg, "#5f91bd", 0.2, 0.5)
    return svg


def hamburger():
    svg = new_ball()
    svg.circle(C, C, R, svg.radial(C - 12, 30, 60, [(0, "#f7b35b"), (0.7, "#e08a2e"), (1, "#b4611a")]))
    seeds = "".join(
        ellipse_d(x, y, 3.2, 1.7, a)
        for x, y, a in (
            (40, 26, -20),
            (60, 18, 10),
            (82, 24, 30),
            (30, 42, -40),
            (52, 36, 0),
            (74, 38, 20),
            (96, 40, 40),
            (64, 50, -10),
        )
    )
    svg.path(seeds, "#fff3d6")
    below_curve(svg, wave_points(-20, 148, 62, 3.5, 7), "#4cbf3a")
    below_curve(svg, [(-20, 68), (148, 68)], "#e8382f")
    drips = [(x, 74 + (9 if i % 2 else 0)) for i, x in enumerate(range(-20, 149, 14))]
    below_curve(svg, [(-20, 74)] + drips, "#ffc928")
    below_curve(
        svg, [(x, 80 + (7 if i % 2 == 0 else 0)) for i, x in enumerate(range(-20, 149, 14))], "#6b3416"
    )
    svg.stroke("M20 90Q64 96 108 90", "#4a220b", 2, opacity=0.6)
    below_curve(svg, [(-20, 98), (148, 98)], svg.linear(0, 98, 0, 128, [(0, "#e9a04a"), (1, "#b4611a")]))
    finish(svg, "#7c3f0d", 0.25, 0.55)
    return svg


def fries():
    svg = new_ball()
    _backdrop(svg, "#ffe9a8")
    rng = random.Random(7)
    for k in range(9):
        x = 30 + k * 8.5
        h = rng.uniform(44, 62)
        a = rng.uniform(-12, 12)
        stick = rotate_points(rect_points(x - 4.5, 80 - h, 9, h + 10), x, 86, a)
        svg.poly(stick, "#ffd23f", stroke="#e0a000", stroke_width=1.5, stroke_linejoin="round")
    box = [(22, 66), (106, 66), (96, 130), (32, 130)]
    clipped(svg, box, "#2a9d8f")
    clipped(svg, [(22, 66), (106, 66), (104, 74), (24, 74)], "#1f7a6f")
    svg.stroke("M30 100Q47 90 64 100T98 100", "#ffffff", 4)
    svg.stroke("M32 112Q48 102 64 112T96 112", "#ffffff", 2.5, opacity=0.7)
    finish(svg, "#c08a16", 0.22, 0.5)
    return svg


def chicken():
    svg = new_ball()
    _plate(svg, "#cdeccf")
    with svg.group("rotate(-35 64 64)"):
        svg.rect(58, 66, 12, 38, "#f3ecdf", rx=5, stroke="#c9bda8", stroke_width=1.5)
        for dx in (-6, 6):
            svg.circle(C + dx, 106, 7, "#f3ecdf", stroke="#c9bda8", stroke_width=1.5)
        svg.rect(57, 98, 14, 10, "#f3ecdf")
        meat = "M64 14Q96 16 98 44Q98 66 74 74Q64 78 54 74Q30 66 30 44Q32 16 64 14Z"
        svg.path(meat, "#7a3b12", transform="translate(2 3)", opacity=0.35)
        svg.path(
            meat,
            svg.radial(52, 32, 56, [(0, "#f2a64a"), (0.6, "#cf6f1f"), (1, "#94430f")]),
            stroke="#7a3b12",
            stroke_width=2,
        )
        bumps = "".join(
            ellipse_d(x, y, 4, 2.5, a)
            for x, y, a in (
                (48, 30, -30),
                (70, 26, 20),
                (58, 46, 0),
                (80, 48, 40),
                (44, 56, -20),
                (66, 62, 10),
            )
        )
        svg.path(bumps, "#f7c27a", opacity=0.7)
    finish(svg, "#7fae83", 0.2, 0.5)
    return svg


def pizza():
    svg = new_ball()
    svg.circle(C, C, R, svg.radial(C - 10, C - 10, 70, [(0, "#f2be6b"), (1, "#c9822f")]))
    svg.circle(C, C, 52, "#d9472b")
    svg.circle(C, C, 49, svg.radial(C - 8, C - 8, 52, [(0, "#ffe48a"), (1, "#ffc83d")]))
    pep = ""
    for x, y in ((48, 40), (82, 44), (40, 72), (66, 66), (90, 78), (60, 94), (74, 28), (30, 52)):
        pep += ellipse_d(x, y, 7.5, 7.5, 0)
    svg.path(pep, "#c0392b", stroke="#8e2318", stroke_width=1.2)
    svg.path(
        "".join(
            ellipse_d(x + 2, y - 2, 1.4, 1.4, 0)
            for x, y in ((48, 40), (82, 44), (40, 72), (66, 66), (90, 78), (60, 94), (74, 28), (30, 52))
        ),
        "#f2806f",
    )
    for x, y, a in ((56, 56, 30), (84, 62, -40), (48, 86, 70), (36, 36, 10), (78, 92, -20)):
        svg.path(shape_d(TEARDROP, x, y, a, 3, 5), "#2f9e44")
    svg.stroke(
        "".join(poly_d([polar(C, C, 4, a), polar(C, C, 50, a)], close=False) for a in range(0, 360, 60)),
        "#f6d9a0",
        1.6,
        opacity=0.9,
    )
    finish(svg, "#8e5318", 0.22, 0.45)
    return svg


def popcorn():
    svg = new_ball()
    _backdrop(svg, "#cfe2ff")
    rng = random.Random(9)
    puffs = ""
    kernels = []
    for _ in range(26):
        x, y = rng.uniform(26, 102), rng.uniform(20, 66)
        if math.hypot(x - C, y - C) < 54:
            kernels.append((x, y, rng.uniform(7, 10)))
    for x, y, r in kernels:
        puffs += ellipse_d(x, y, r, r * 0.85, rng.uniform(0, 180))
    svg.path(puffs, "#fff6dc", stroke="#e8c98a", stroke_width=1.2, stroke_opacity=0.7)
    svg.path("".join(ellipse_d(x + 2, y + 2, 2.2, 1.6, 20) for x, y, _ in kernels[::3]), "#f2b83a")
    box = [(24, 62), (104, 62), (94, 130), (34, 130)]
    clipped(svg, box, "#ffffff")
    for k in range(4):
        x0 = 24 + k * 20 + 5
        stripe = [
            (x0, 62),
            (x0 + 10, 62),
            (x0 + 10 - 2.5 + (k - 1.5) * -1.2, 130),
            (x0 - 2.5 + (k - 1.5) * -1.2, 130),
        ]
        clipped(svg, stripe, "#e0262f")
    clipped(svg, [(22, 58), (106, 58), (105, 66), (23, 66)], "#c41a22")
    finish(svg, "#7d9ac6", 0.22, 0.5)
    return svg


def soda():
    svg = new_ball()
    _backdrop(svg, "#ffd6e0")
    straw = [(70, 4), (78, 6), (72, 30), (64, 28)]
    clipped(svg, straw, "#ffffff")
    for k in range(3):
        t0, t1 = k / 3 + 0.05, k / 3 + 0.2
        seg = [
            (70 - 6 * t0, 4 + 24 * t0),
            (78 - 6 * t0, 6 + 24 * t0),
            (78 - 6 * t1, 6 + 24 * t1),
            (70 - 6 * t1, 4 + 24 * t1),
        ]
        svg.poly(seg, "#e3262f")
    svg.poly(
        [(30, 38), (98, 38), (88, 122), (40, 122)],
        svg.linear(30, 0, 98, 0, [(0, "#c81d2a"), (0.4, "#f23a44"), (1, "#a3121d")]),
    )
    svg.path("M34 72Q64 60 95 72L92 92Q64 80 37 92Z", "#ffffff", opacity=0.95)
    svg.rect(26, 28, 76, 12, "#f4f4f4", rx=5, stroke="#c8c8c8", stroke_width=1.5)
    svg.rect(36, 22, 56, 8, "#e6e6e6", rx=4, stroke="#c8c8c8", stroke_width=1.5)
    finish(svg, "#c07f90", 0.22, 0.5)
    return svg


def cookie():
    svg = new_ball()
    rng = random.Random(12)
    body(svg, "#d9a05b", "#f0c889", "#9c6428")
    svg.path(_wobbly(C, C, 58, rng, 20, 0.04), "none", stroke="#b57a38", stroke_width=3, opacity=0.6)
    chips = ""
    for x, y in (
        (40, 36),
        (76, 30),
        (96, 56),
        (56, 60),
        (30, 70),
        (74, 82),
        (50, 96),
        (90, 94),
        (62, 18),
        (20, 50),
        (104, 78),
        (64, 112),
    ):
        pts = [polar(x, y, rng.uniform(4, 7), a + rng.uniform(-15, 15)) for a in range(0, 360, 72)]
        chips += poly_d(pts)
    svg.path(chips, "#4a2511", stroke="#2e1608", stroke_width=1, stroke_linejoin="round")
    svg.path(
        "".join(ellipse_d(x, y, 1.6, 1.2, 0) for x, y in ((48, 48), (86, 44), (66, 96), (36, 84), (82, 66))),
        "#b27733",
    )
    finish(svg, "#7a4714", 0.25, 0.45)
    return svg


def ice_cream():
    svg = new_ball()
    _backdrop(svg, "#c9f2e7")
    cone = [(40, 62), (88, 62), (64, 124)]
    svg.poly(
        cone,
        svg.linear(40, 0, 88, 0, [(0, "#e3a857"), (1, "#c9852f")]),
        stroke="#a8671f",
        stroke_width=2,
        stroke_linejoin="round",
    )
    hatch = ""
    for k in range(-5, 6):
        x = 64 + k * 9
        for p, q in (((x - 20, 52), (x + 20, 132)), ((x + 20, 52), (x - 20, 132))):
            inside = clip_segment_to_convex(p, q, cone)
            if inside:
                hatch += poly_d(list(inside), close=False)
    svg.stroke(hatch, "#a8671f", 1.4, opacity=0.7)
    svg.path(
        "M30 60Q28 34 50 26Q64 12 80 24Q100 30 98 58Q90 70 82 62Q78 74 70 64Q62 76 56 64Q48 74 42 62"
        "Q36 70 30 60Z",
        svg.radial(52, 30, 60, [(0, "#ffd3e3"), (0.7, "#ff8fb8"), (1, "#e8679b")]),
        stroke="#d4548a",
        stroke_width=1.5,
        stroke_linejoin="round",
    )
    svg.circle(70, 18, 7, "#e01b3c", stroke="#a3102a", stroke_width=1.2)
    svg.stroke("M72 12Q76 4 84 4", "#4a7a2a", 2)
    svg.path(
        "".join(
            poly_d(rotate_points(rect_points(x - 3, y - 1, 6, 2), x, y, a))
            for x, y, a in (
                (44, 42, 30),
                (58, 34, -20),
                (80, 40, 60),
                (88, 52, -40),
                (50, 54, 80),
                (68, 50, 10),
            )
        ),
        "#4c6ef5",
    )
    finish(svg, "#6fb3a1", 0.2, 0.5)
    return svg


def pie():
    svg = new_ball()
    scallops = "".join(ellipse_d(*polar(C, C, 57, a), 7, 7, 0) for a in range(0, 360, 20))
    svg.circle(C, C, R, "#c9822f")
    svg.path(scallops, "#e8a856")
    svg.circle(C, C, 50, svg.radial(C - 8, C - 8, 54, [(0, "#e8354a"), (1, "#9e1426")]))
    for x, y in ((48, 44), (80, 40), (44, 80), (84, 84), (64, 62), (30, 60), (98, 62)):
        svg.circle(x, y, 5, "#c41d35", opacity=0.9)
        svg.circle(x - 1.5, y - 1.5, 1.6, "#ff8a96")
    strips = []
    for k in range(-2, 3):
        strips.append(rect_points(C + k * 19 - 5, -10, 10, 148))
    for pts in strips:
        svg.path(_clip_circle(pts, 50), "#f2bb6b", stroke="#c9822f", stroke_width=1.2)
    for pts in strips:
        pts = rotate_points(pts, C, C, 90)
        svg.path(_clip_circle(pts, 50), "#f5c77e", stroke="#c9822f", stroke_width=1.2)
    finish(svg, "#8a5418", 0.22, 0.5)
    return svg


def _clip_circle(points, r):
    return clip_convex_to_circle(points, C, C, r)


def doughnut():
    svg = new_ball()
    _plate(svg, "#d8ecff")
    svg.circle(C + 2, C + 3, 58, "#000000", opacity=0.15)
    svg.path(
        ring_d(C, C, 58, 18),
        svg.radial(C - 10, C - 10, 70, [(0, "#f2b66b"), (1, "#b86f28")]),
        fill_rule="evenodd",
    )
    rng = random.Random(6)
    icing = []
    for k in range(24):
        a = k * 15
        icing.append(polar(C, C, 50 + rng.uniform(-4, 4), a))
    inner = [polar(C, C, 24 + rng.uniform(-1.5, 1.5), a) for a in range(0, 360, 20)]
    svg.path(
        poly_d(icing) + poly_d(inner[::-1]),
        svg.radial(C - 12, C - 14, 64, [(0, "#ffc2dc"), (1, "#f06aa4")]),
        fill_rule="evenodd",
    )
    colours = ["#ffffff", "#ffd23f", "#4cc9f0", "#7bd389", "#9b5de5"]
    for i in range(30):
        r, a = rng.uniform(29, 46), rng.uniform(0, 360)
        x, y = polar(C, C, r, a)
        sprinkle = rotate_points(rect_points(x - 3, y - 1, 6, 2.2), x, y, rng.uniform(0, 180))
        svg.poly(sprinkle, colours[i % len(colours)])
    svg.circle(C, C, 18, "none", stroke="#8f5219", stroke_width=2, opacity=0.5)
    finish(svg, "#8fb0cf", 0.18, 0.5)
    return svg
