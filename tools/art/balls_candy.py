"""Twelve sweets."""
import math
import random

from ballkit import C, R, new_ball, body, cap_above, finish, soft_spot
from svgkit import darken, lighten, num, polar, poly_d, rect_points, rotate_points, sector_d, shape_d


def candy_corn():
    svg = new_ball()
    body(svg, "#ffc72c", "#ffe680", "#e89a00")
    cap_above(svg, 78, 10, "#ff7a1a")
    cap_above(svg, 40, 8, "#fff6e0")
    finish(svg, "#b86a00", 0.28, 0.6)
    return svg


def carmel_squares():
    svg = new_ball()
    body(svg, "#c9782b", "#eaa95a", "#8a4a12")
    square = rotate_points(rect_points(30, 30, 68, 68), C, C, 12)
    svg.poly(square, "#7a3f10", transform="translate(2 4)", opacity=0.5)
    svg.poly(
        square,
        svg.linear(30, 30, 98, 98, [(0, "#f2b46a"), (1, "#d48a3a")]),
        stroke="#a65e1e",
        stroke_width=3,
        stroke_linejoin="round",
    )
    inner = rotate_points(rect_points(40, 40, 48, 48), C, C, 12)
    svg.poly(inner, "none", stroke="#f7cd92", stroke_width=2, opacity=0.8, stroke_linejoin="round")
    svg.stroke("M14 40Q34 30 50 40T86 38T118 44", "#f7d59e", 4, opacity=0.7)
    finish(svg, "#6e3808", 0.3, 0.55)
    return svg


def chocolate_kiss():
    svg = new_ball()
    body(svg, "#ff8fb1", "#ffc2d4", "#d9477a")
    for i in range(12):
        svg.path(sector_d(C, C, 62, i * 30, i * 30 + 15), "#ffffff", opacity=0.12)
    outline = "M64 14Q70 30 86 50Q110 76 100 98Q90 114 64 114Q38 114 28 98Q18 76 42 50Q58 30 64 14Z"
    svg.path(outline, "#6b2a43", transform="translate(3 4)", opacity=0.35)
    svg.path(
        outline,
        svg.linear(28, 0, 100, 0, [(0, "#8d97a4"), (0.35, "#ffffff"), (0.6, "#cfd6de"), (1, "#7d8794")]),
        stroke="#5f6975",
        stroke_width=2.5,
        stroke_linejoin="round",
    )
    for x0, x1, y1 in (
        (64, 40, 108),
        (64, 54, 112),
        (64, 74, 112),
        (64, 90, 106),
        (64, 100, 92),
        (64, 28, 92),
    ):
        svg.stroke(f"M{x0} 18Q{(x0 + x1) / 2:.0f} 64 {x1} {y1}", "#7d8794", 1.4, opacity=0.6)
    svg.stroke("M34 100Q64 108 94 100", "#6b7582", 2.5, opacity=0.6)
    svg.stroke("M64 14L60 4M64 14L70 6", "#9aa4b0", 3)
    finish(svg, "#a8285a", 0.25, 0.5)
    return svg


def cotton_candy():
    svg = new_ball()
    body(svg, "#ff9ed2", "#ffd3ec", "#e9689f")
    puffs = [
        (34, 40, 24, "#ffc2e2"),
        (86, 32, 22, "#a8dcff"),
        (52, 80, 26, "#ffb0d9"),
        (96, 80, 22, "#ffd0ea"),
        (64, 54, 20, "#c6e8ff"),
        (30, 92, 16, "#9ed4ff"),
        (80, 108, 14, "#ffc2e2"),
        (104, 54, 14, "#ffb8de"),
    ]
    for x, y, r, colour in puffs:
        r = min(r, R - math.hypot(x - C, y - C) - 1)
        if r > 4:
            svg.circle(
                x,
                y,
                r,
                svg.radial(
                    x - r * 0.3,
                    y - r * 0.35,
                    r * 1.1,
                    [(0, lighten(colour, 0.6)), (0.7, colour), (1, darken(colour, 0.08))],
                ),
            )
    finish(svg, "#d45c96", 0.22, 0.5)
    return svg


def gum_ball():
    svg = new_ball()
    body(svg, "#f0202f", "#ff7a7f", "#9e0712")
    soft_spot(svg, 44, 38, 28, 18, -35, "#ffffff", 0.85)
    svg.ellipse(40, 34, 9, 5, "#ffffff", transform="rotate(-35 40 34)")
    soft_spot(svg, 92, 98, 16, 8, -35, "#ffb0b5", 0.6)
    finish(svg, "#7d0610", 0.3, 0.2)
    return svg


def gum_drop():
    svg = new_ball()
    body(svg, "#33c24d", "#8cf09a", "#148a2a")
    rng = random.Random(12)
    for _ in range(34):
        r, a = 60 * math.sqrt(rng.random()), rng.uniform(0, 360)
        x, y = polar(C, C, r, a)
        s = rng.uniform(1.6, 3.2)
        svg.poly(
            rotate_points(rect_points(x - s, y - s, 2 * s, 2 * s), x, y, rng.uniform(0, 90)),
            "#ffffff",
            opacity=f"{rng.uniform(0.55, 0.95):.2f}",
        )
    finish(svg, "#0e6b20", 0.28, 0.5)
    return svg


def gummy_bear():
    svg = new_ball()
    body(svg, "#ff5a2c", "#ffa36b", "#c42e0c")
    bear = "#ffb07a"
    svg.circle(46, 30, 9, bear)
    svg.circle(82, 30, 9, bear)
    svg.ellipse(C, 44, 22, 19, bear)
    svg.ellipse(C, 84, 25, 28, bear)
    for x, y, a in ((36, 70, 35), (92, 70, -35), (46, 108, -15), (82, 108, 15)):
        svg.ellipse(x, y, 9, 14, bear, transform=f"rotate({a} {x} {y})")
    svg.ellipse(C, 48, 9, 7, "#ffc9a0")
    svg.circle(56, 40, 2.6, "#c42e0c")
    svg.circle(72, 40, 2.6, "#c42e0c")
    svg.ellipse(C, 84, 14, 17, "#ffc9a0", opacity=0.7)
    finish(svg, "#a12708", 0.25, 0.7)
    return svg


def jelly_bean():
    svg = new_ball()
    body(svg, "#fff3dd", "#ffffff", "#e0cfb0")
    bean = [
        ("M", [(-1, -0.2)]),
        ("C", [(-1, -0.9), (-0.2, -0.8), (0, -0.55)]),
        ("C", [(0.2, -0.8), (1, -0.9), (1, -0.2)]),
        ("C", [(1, 0.7), (-1, 0.7), (-1, -0.2)]),
        ("Z", []),
    ]
    beans = [
        (40, 34, -20, "#ff4d6d"),
        (84, 30, 25, "#ffd23f"),
        (28, 66, 80, "#7bd389"),
        (64, 60, 5, "#a06cd5"),
        (100, 62, -60, "#ff8c42"),
        (44, 96, 30, "#4cc9f0"),
        (84, 96, -15, "#f72585"),
        (64, 20, 90, "#90e0ef"),
        (64, 116, 0, "#f9c74f"),
    ]
    for x, y, a, colour in beans:
        svg.path(shape_d(bean, x, y, a, 16, 12), colour, stroke=darken(colour, 0.3), stroke_width=1.5)
        hx, hy = polar(x, y, 5, a - 60)
        soft_spot(svg, hx, hy, 6, 2.5, a, "#ffffff", 0.9)
    finish(svg, "#b9a581", 0.22, 0.4)
    return svg


def lollipop():
    svg = new_ball()
    svg.circle(C, C, R, "#fffaf2")
    colours = ["#ff3b5c", "#ffb703", "#3ac47d", "#3a86ff", "#9b5de5"]
    for k, colour in enumerate(colours):
        pts = []
        for i in range(0, 73):
            t = i / 72
            a = t * 720 + k * 72
            r = 4 + t * 54
            pts.append(polar(C, C, r, a))
        svg.stroke(poly_d(pts, close=False), colour, 9)
    finish(svg, "#c23a55", 0.28, 0.7)
    return svg


def marshmallow():
    svg = new_ball()
    body(svg, "#b9e3ff", "#e3f4ff", "#7fb8e6")
    side = "M20 46L20 86A44 18 0 0 0 108 86L108 46Z"
    svg.path(side, "#5e93c2", transform="translate(3 5)", opacity=0.35)
    svg.path(side, svg.linear(20, 0, 108, 0, [(0, "#f5d6e4"), (0.35, "#fff8fb"), (1, "#efbcd2")]))
    svg.ellipse(
        C,
        46,
        44,
        18,
        svg.radial(C - 12, 40, 46, [(0, "#ffffff"), (1, "#fbe7f0")]),
        stroke="#f3c9db",
        stroke_width=2,
    )
    for x, y in ((34, 70), (84, 80), (58, 94), (96, 60), (46, 46), (78, 40)):
        svg.circle(x, y, 1.4, "#ffffff", opacity=0.9)
    finish(svg, "#5a8fc0", 0.22, 0.5)
    return svg


def mint():
    svg = new_ball()
    svg.circle(C, C, R, "#ffffff")
    for i in range(8):
        a = i * 45
        inner0, inner1 = polar(C, C, 8, a), polar(C, C, 8, a + 18)
        outer0, outer1 = polar(C, C, 60, a + 22), polar(C, C, 60, a + 44)
        mid0, mid1 = polar(C, C, 36, a + 2), polar(C, C, 36, a + 28)
        d = (
            f"M{num(inner0[0])} {num(inner0[1])}"
            f"Q{num(mid0[0])} {num(mid0[1])} {num(outer0[0])} {num(outer0[1])}"
            f"A60 60 0 0 1 {num(outer1[0])} {num(outer1[1])}"
            f"Q{num(mid1[0])} {num(mid1[1])} {num(inner1[0])} {num(inner1[1])}Z"
        )
        svg.path(d, "#e8213a")
    svg.circle(C, C, 9, "#ffffff")
    svg.circle(C, C, 62, "none", stroke="#f2f2f2", stroke_width=3, opacity=0.7)
    finish(svg, "#b51127", 0.25, 0.75)
    return svg


def white_chocolate():
    svg = new_ball()
    body(svg, "#f6ecd6", "#fffaf0", "#d6c19a")
    zig = []
    for i in range(11):
        zig.append((8 + i * 11, 34 if i % 2 else 50))
    svg.stroke(poly_d(zig, close=False), "#6b3b1e", 5)
    zig2 = [(x, y + 36) for x, y in zig]
    svg.stroke(poly_d(zig2, close=False), "#6b3b1e", 5)
    svg.stroke(poly_d([(40 + i * 8, 104 if i % 2 else 114) for i in range(7)], close=False), "#6b3b1e", 5)
    for x, y in ((30, 58), (72, 62), (100, 96), (50, 104), (90, 22)):
        svg.ellipse(x, y, 3, 1.6, "#b07a4a", opacity=0.8)
    finish(svg, "#a8906a", 0.25, 0.6)
    return svg
